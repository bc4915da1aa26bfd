#pragma once
// The codes of a course table as the content tool uses them, with the classification that the
// course builder and the difficulty summary share.
//
// Codes: 1 horizontal bar, 2 vertical bar, 3 cross bar, 4 long fence, 5 water, 6 sand, 7 wooden
// wall, 8 long water; 11..16 a coin, power, speed, shield, auto-jump or magnet pickup on the ground;
// 21 a coin and 22..26 a power .. magnet pickup floating at jump height; 10 t + u (t = 3..6) a
// horizontal bar, cross bar, water or sand with pickup u floating above it. The codes that place
// nothing (9, 10, 17..20, 27..29, ...) are never written.
#include <array>

namespace content {

enum Code : int {
    kEmpty = 0,
    kBar = 1,
    kVertical = 2,
    kCross = 3,
    kLongFence = 4,
    kWater = 5,
    kSand = 6,
    kWoodWall = 7,
    kLongWater = 8,
};

// Pickup kinds, numbered as the last digit of a pickup code.
enum Pickup : int {
    kCoin = 1,
    kPower = 2,
    kSpeed = 3,
    kShield = 4,
    kAutoJump = 5,
    kMagnet = 6,
};

constexpr int GroundPickup(int pickup) {
    return 10 + pickup;
}
constexpr int HighPickup(int pickup) {
    return 20 + pickup;
}

// The obstacles that can carry a pickup above them, by tens digit 3..6.
constexpr std::array<int, 4> kCarriers = {kBar, kCross, kWater, kSand};

// 10 t + u for a carrier obstacle; 0 when the obstacle cannot carry one.
constexpr int WithPickupAbove(int obstacle, int pickup) {
    for (int t = 0; t < 4; ++t)
        if (kCarriers[t] == obstacle) return 10 * (t + 3) + pickup;
    return kEmpty;
}

struct CodeInfo {
    int obstacle = kEmpty; // obstacle code 1..8 or 0
    int pickup = 0;        // pickup kind 1..6 or 0
    bool valid = false;    // a code the tool writes
};

constexpr CodeInfo Classify(int code) {
    if (code >= 1 && code <= 8) return {code, 0, true};
    if (code >= 11 && code <= 16) return {kEmpty, code - 10, true};
    if (code >= 21 && code <= 26) return {kEmpty, code - 20, true};
    const int t = code / 10, u = code % 10;
    if (code > 0 && t >= 3 && t <= 6 && u >= 1 && u <= 6) return {kCarriers[t - 3], u, true};
    return {};
}

constexpr bool IsJumpable(int obstacle) {
    return obstacle == kBar || obstacle == kCross || obstacle == kLongFence || obstacle == kWater ||
           obstacle == kSand || obstacle == kLongWater;
}
// Vertical bars and wooden walls are steered round, never jumped.
constexpr bool IsBlocking(int obstacle) {
    return obstacle == kVertical || obstacle == kWoodWall;
}

} // namespace content
