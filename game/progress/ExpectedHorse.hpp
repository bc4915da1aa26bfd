#pragma once
// The horse a player can be expected to own in a chapter (index in the horse table): the first one
// until the task rewards of two chapters have bought the next, then one more every two chapters. The
// levels' time targets and computer horses are set for it, and the content report rides it, so that
// the report shows what such a player meets; the best horse on sale would make every race look easy.
#include <algorithm>

constexpr int kExpectedHorseCount = 6;

constexpr int ExpectedHorseOfChapter(int chapter) {
    return std::clamp(chapter / 2, 0, kExpectedHorseCount - 1);
}
