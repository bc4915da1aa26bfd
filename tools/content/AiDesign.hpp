#pragma once
// The computer horses of every level. Each level gets exactly as many as it races against (its horse
// count minus one), led by its strongest; they are built relative to the horse a player is expected
// to own in that chapter, and get faster, steadier and surer jumpers chapter by chapter. Bonus races
// bring a softer field.
#include "tools/content/LevelDesign.hpp"

#include <string>
#include <vector>

namespace content {

struct AiSpec {
    int level = 1; // one-based level number
    int index = 0; // AI horse id within the level
    int chapter = 0;
    double speedLimit = 0;
    double staminaLimit = 0;
    double power = 0;
    double speed = 0;
    double stamina = 0; // recovery coefficient
    double normalShare = 0;
    double sprintShare = 0;
    double jumpProbability = 0;
};

std::vector<AiSpec> PlanAi(const std::vector<LevelPlan>& levels);
// "Data/AiData".
std::string AiTableText(const std::vector<AiSpec>& horses);

} // namespace content
