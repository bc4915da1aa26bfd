#pragma once
// The three step reward boxes of each chapter: the chapter stars at which each opens and its coins.
#include <cstdint>
#include <string_view>
#include <vector>

class LevelStepRewardBox {
public:
    static constexpr int totalStep = 3;
    static constexpr int CHAPTER_COUNT = 10;
    static constexpr const char* RESOURCE = "Data/stepBox";

    // Entry chapter * totalStep + step. Filled on the first use of the class, never reloaded.
    static std::vector<int32_t> listStarChapterStep;
    static std::vector<int32_t> listRewardChapterStep;

    static void EnsureLoaded();
    // Loads from text instead of the resource (tests, tools).
    static void LoadFromText(std::string_view text, std::string_view file = RESOURCE);
    static bool IsLoaded() { return s_loaded; }

    // Coins of a box; 0 outside chapter 0..9, step 0..2, or past the end of the table.
    static int GetRewardOfCurStep(int chapter, int step);
    // Star threshold of a box, with the same bounds (the third step's also sizes the progress bar).
    static int GetStarOfCurStep(int chapter, int step);

    static void Reset();

private:
    static int Entry(const std::vector<int32_t>& list, int chapter, int step);
    static inline bool s_loaded = false;
};
