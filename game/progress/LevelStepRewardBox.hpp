#pragma once
// The three step reward boxes of each chapter: the chapter stars at which each opens and its coins.
//
// One of the long-lived services (game::Services().levelStepRewardBox).
#include <cstdint>
#include <string_view>
#include <vector>

class LevelStepRewardBox {
public:
    static constexpr int totalStep = 3;
    static constexpr int CHAPTER_COUNT = 10;
    static constexpr const char* RESOURCE = "Data/stepBox";

    // Entry chapter * totalStep + step. Filled on the first use, never reloaded.
    std::vector<int32_t> listStarChapterStep;
    std::vector<int32_t> listRewardChapterStep;

    void EnsureLoaded();
    // Loads from text instead of the resource (tests, tools).
    void LoadFromText(std::string_view text, std::string_view file = RESOURCE);
    bool IsLoaded() const { return m_loaded; }

    // Coins of a box; 0 outside chapter 0..9, step 0..2, or past the end of the table.
    int GetRewardOfCurStep(int chapter, int step);
    // Star threshold of a box, with the same bounds (the third step's also sizes the progress bar).
    int GetStarOfCurStep(int chapter, int step);

private:
    int Entry(const std::vector<int32_t>& list, int chapter, int step);
    bool m_loaded = false;
};
