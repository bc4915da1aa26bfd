#include "ai/MatchLength.hpp"

#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

namespace ai_match {

// With no level chosen (a bare test) the race has no end the sprint could be measured from.
float MatchLength() {
    GameServices* s = game::TryServices();
    if (!s) return 0.0f;
    const int n = s->chooseLevel.m_iLevelNum;
    const auto& levels = s->levelInformation.arrLevel;
    if (n < 0 || n >= static_cast<int>(levels.size())) return 0.0f;
    return static_cast<float>(levels[static_cast<size_t>(n)].sMatchLength);
}

} // namespace ai_match
