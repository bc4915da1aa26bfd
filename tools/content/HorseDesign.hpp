#pragma once
// The six horses the player can own and their four pieces of equipment.
//
// Progression: each horse is faster, stronger and tougher than the one before it, costs more, opens
// later, and its saddle and whip gain more per level; even fully equipped a horse stays below the next
// horse's base speed, so buying the next horse is always the bigger step. Every gain has one decimal, so the
// rounded gain shown right after an upgrade equals the gain rebuilt at the next start. Fully equipped,
// the best horse still fits the stat bars (shown value at most 250).
#include <array>
#include <string>

namespace content {

constexpr int kHorseCount = 6;
constexpr int kEquipPieces = 4; // rein, saddle, shoe, whip
constexpr int kEquipLevels = 5;

struct HorseSpec {
    double speed = 0;        // fInitSpeed
    double power = 0;        // fInitPower
    double maxStamina = 0;   // fMaxStamina
    int staminaRecovery = 0; // fInitStamina: recovery coefficient
    int stars = 0;
    int price = 0;
    int unlockLevels = 0;
    std::string name;
};

struct EquipSpec {
    double power = 0;
    double speed = 0;
    double stamina = 0;
    std::array<int, kEquipLevels> prices{};
};

const std::array<HorseSpec, kHorseCount>& Horses();
EquipSpec Equipment(int horse, int piece);

// The horse a player is expected to ride in a chapter: the tasks' time targets are set for it.
int ExpectedHorse(int chapter);

// "Data/unlockHorseInfo" and "Data/equipData".
std::string HorseTableText();
std::string EquipTableText();

} // namespace content
