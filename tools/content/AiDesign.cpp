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
    // Base speed as a share of the expected horse's: 0.70 in the first chapter, 0.925 in the last,
    // a little more through a chapter, less for each horse behind the leader, less in bonus races.
    const double share = 0.70 + 0.025 * c + 0.004 * l.position - 0.03 * i - (l.bonus ? 0.05 : 0.0);
    a.speed = Round(ref.speed * std::max(0.5, share), 0.1);
    a.speedLimit = Round(2 * a.speed, 0.1);
    a.power = Round(ref.power * (0.8 + 0.02 * c), 0.1);
    a.staminaLimit = 80 + 10 * c;
    a.stamina = 3 + l.chapter / 3;
    // Pushing up to normalShare x top speed keeps a horse at or below 1.5 x its base speed, where
    // stamina never drains; the sprint share of the last 200 units goes past it.
    a.normalShare = Round(0.62 + 0.01 * c - 0.005 * i, 0.005);
    a.sprintShare = Round(0.80 + 0.015 * c, 0.005);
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
