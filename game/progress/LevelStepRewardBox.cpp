/*
 * Loads the step box table on first use and serves single entries from two parallel lists, one for
 * stars and one for coins, through one shared bounds-checked lookup.
 */
#include "progress/LevelStepRewardBox.hpp"

#include "progress/StepBoxFormat.hpp"

#include "engine/resources/Resources.hpp"

#include <string>

void LevelStepRewardBox::EnsureLoaded() {
    if (m_loaded) return;
    const std::string text = eng::Resources::LoadText(RESOURCE);
    LoadFromText(text, RESOURCE);
}

void LevelStepRewardBox::LoadFromText(std::string_view text, std::string_view file) {
    StepBoxTable table = StepBoxFormat::Parse(text, file);
    listStarChapterStep = std::move(table.stars);
    listRewardChapterStep = std::move(table.rewards);
    // Set last, so a parse that throws leaves the table marked as not loaded and the next lookup
    // tries again.
    m_loaded = true;
}

// `list` is a reference to a member, so it sees the entries that EnsureLoaded fills in after the
// call began. Chapter 2, step 1 is entry 2 * 3 + 1 = 7.
int LevelStepRewardBox::Entry(const std::vector<int32_t>& list, int chapter, int step) {
    if (chapter < 0 || chapter >= CHAPTER_COUNT || step < 0 || step >= totalStep) return 0;
    EnsureLoaded();
    const std::size_t i = static_cast<std::size_t>(chapter * totalStep + step);
    return i < list.size() ? list[i] : 0;
}

int LevelStepRewardBox::GetRewardOfCurStep(int chapter, int step) {
    return Entry(listRewardChapterStep, chapter, step);
}

int LevelStepRewardBox::GetStarOfCurStep(int chapter, int step) {
    return Entry(listStarChapterStep, chapter, step);
}
