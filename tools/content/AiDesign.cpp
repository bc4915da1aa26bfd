#include "tools/content/AiDesign.hpp"

#include "tools/content/HorseDesign.hpp"
#include "tools/content/TextFormat.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {

namespace {

double Round(double v, double step) {
    return std::round(v / step) * step;
}

// The leader's cruise (2 x base speed x normal share) in each chapter, as a multiple of the base speed
// of the horse a player is expected to own there. A player's horse cruises at 1.5 x where stamina
// holds, so every leader stays catchable; how far below that it stays was read off the race content
// report (trotvale --autoplay-all), which the bot rides on that same horse: the player's margin over
// the field shrinks chapter by chapter. The later chapters' dense courses cost a rider more than the
// computer horses, so their leaders cruise a little slower than the middle chapters'.
constexpr std::array<double, kChapterCount> kLeaderCruise = {1.233, 1.323, 1.408, 1.441, 1.412,
                                                             1.430, 1.318, 1.346, 1.264, 1.320};

double NormalShare(int chapter, int i) {
    return 0.70 + 0.004 * chapter - 0.005 * i;
}

AiSpec MakeAi(const LevelPlan& l, int i) {
    const HorseSpec& ref = Horses()[ExpectedHorse(l.chapter)];
    const double c = l.chapter;
    AiSpec a;
    a.level = l.index + 1;
    a.index = i;
    a.chapter = l.chapter;
    // The leader's base speed gives the chapter's cruise; a little more through a chapter, less for
    // each horse behind the leader, less in bonus races.
    const double leaderSpeed = kLeaderCruise[l.chapter] * ref.speed / (2 * NormalShare(l.chapter, 0));
    const double scale = 1 + 0.004 * l.position - 0.025 * i - (l.bonus ? 0.05 : 0.0);
    a.speed = Round(leaderSpeed * std::max(0.5, scale), 0.1);
    a.speedLimit = Round(2 * a.speed, 0.1);
    a.power = Round(ref.power * (0.8 + 0.02 * c), 0.1);
    a.staminaLimit = 80 + 10 * c;
    a.stamina = 3 + l.chapter / 3;
    // Pushing up to normalShare x top speed keeps a horse at or below 1.5 x its base speed, where
    // stamina never drains; the sprint share of the last 200 units goes past it.
    a.normalShare = Round(NormalShare(l.chapter, i), 0.005);
    a.sprintShare = Round(std::max(a.normalShare, 0.80 + 0.015 * c), 0.005);
    a.jumpProbability = Round(std::min(0.95, 0.55 + 0.04 * c - 0.02 * i), 0.01);
    return a;
}

} // namespace

std::vector<AiSpec> PlanAi(const std::vector<LevelPlan>& levels) {
    std::vector<AiSpec> out;
    for (const LevelPlan& l : levels)
        for (int i = 0; i + 1 < l.horses; ++i)
            out.push_back(MakeAi(l, i));
    return out;
}

std::string AiTableText(const std::vector<AiSpec>& horses) {
    std::string text;
    for (const AiSpec& a : horses) {
        // Fields 1 and 2 are not read by the game; they keep the table readable.
        text += std::to_string(a.level) + "," + std::to_string(a.index) + "," +
                std::to_string(a.chapter + 1) + ",";
        for (double v :
             {a.speedLimit, a.staminaLimit, a.power, a.speed, a.stamina, a.normalShare, a.sprintShare})
            text += Decimal(v) + ",";
        text += Decimal(a.jumpProbability) + "|";
    }
    return text;
}

} // namespace content
