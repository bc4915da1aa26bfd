#pragma once
// One equipment piece of a horse: what each level adds and what each level costs.
#include <array>
#include <cstdint>

// Equipment index, the same in the tables, the saved keys and the screens.
enum class EQUIP_NAME : int {
    enum_equip_rein = 0,
    enum_equip_saddle = 1,
    enum_equip_shoe = 2,
    enum_equip_whip = 3,
};

constexpr int EQUIP_COUNT = 4;
constexpr int EQUIP_MAX_LEVEL = 5;

struct Equip {
    float ariseSpeedFactor = 0.0f;
    float arisePowerFactor = 0.0f;
    float ariseStaminaFactor = 0.0f;
    // Coins to raise the piece from level L to L + 1, L = 0..4.
    std::array<int32_t, EQUIP_MAX_LEVEL> arisePrice{};
};
