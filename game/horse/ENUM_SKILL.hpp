#pragma once
// The effect a pickup or booster hands to a horse's skill queue; also the index into CHorseSkill::m_arrFun.
#include <cstdint>

enum class ENUM_SKILL : int32_t {
    enum_Coin = 0,
    enum_Stamina = 1,
    enum_Speed = 2,
    enum_Magnet = 3,
    enum_Shield = 4,
    enum_AutoJump = 5,
    enum_default = 6, // no skill
};

inline constexpr int SKILL_COUNT = static_cast<int>(ENUM_SKILL::enum_default);
