#include "tools/content/AiDesign.hpp"

#include "tools/content/HorseDesign.hpp"
#include "tools/content/TextFormat.hpp"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

double Round(double v, double step) {
    return std::round(v / step) * step;
}

AiSpec MakeAi(const LevelPlan& l, int i) {
    const HorseSpec& ref = Horses()[ExpectedHorse(l.chapter)];
    const double c = l.chapter;
    AiSpec a;
    a.level = l.index + 1;
    a.index = i;
    a.chapter = l.chapter;
    // Base speed as a share of the expected horse's: 0.95 in the first chapter, 1.058 in the last, a
    // little more through a chapter, less for each horse behind the leader, less in bonus races. The
    // race content report (trotvale --autoplay-all) showed that lower shares leave the field a minute
    // behind a player who keeps the horse at the edge of a sprint.
    const double share = 0.95 + 0.012 * c + 0.004 * l.position - 0.025 * i - (l.bonus ? 0.05 : 0.0);
    a.speed = Round(ref.speed * std::max(0.5, share), 0.1);
    a.speedLimit = Round(2 * a.speed, 0.1);
    a.power = Round(ref.power * (0.8 + 0.02 * c), 0.1);
    a.staminaLimit = 80 + 10 * c;
    a.stamina = 3 + l.chapter / 3;
    // Pushing up to normalShare x top speed keeps a horse at or below 1.5 x its base speed, where
    // stamina never drains; the sprint share of the last 200 units goes past it. The cruise
    // (2 x speed x normalShare) stays under kMaxCruise x the expected horse's base speed, so the
    // leader can always be caught by a player cruising at 1.5 x.
    constexpr double kMaxCruise = 1.45;
    const double cruiseShare = kMaxCruise * ref.speed / (2 * a.speed);
    a.normalShare = Round(std::min(0.70 + 0.004 * c - 0.005 * i, cruiseShare - 0.005), 0.005);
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
