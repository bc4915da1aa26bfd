/*
 * Holds the figures for horses and equipment and writes both as resource texts. Equipment derives
 * each piece's gains and prices from the small tables, and EquipTableText lists its results. Horse
 * and piece numbers index those tables directly, so they must stay below kHorseCount and
 * kEquipPieces.
 */
#include "tools/content/HorseDesign.hpp"

#include "tools/content/TextFormat.hpp"

#include "progress/ExpectedHorse.hpp"

#include <algorithm>
#include <cmath>

namespace content {

const std::array<HorseSpec, kHorseCount>& Horses() {
    static const std::array<HorseSpec, kHorseCount> horses = {{
        {12.0, 4.0, 100, 4, 1, 0, 1, "Bramble"},
        {14.0, 4.4, 112, 4, 2, 1800, 7, "Copper Fox"},
        {16.0, 4.8, 124, 5, 2, 4500, 14, "Misty Dawn"},
        {18.0, 5.2, 136, 5, 3, 8000, 24, "Thunder Oak"},
        {20.0, 5.6, 148, 6, 4, 12000, 36, "Silver Comet"},
        {22.0, 6.0, 160, 6, 5, 18000, 48, "Starlit Crown"},
    }};
    return horses;
}

namespace {

// Per-level gains of each piece by horse, in tenths.
struct Gains {
    int power, speed, stamina;
};
Gains PieceGains(int horse, int piece) {
    const int step = horse / 2; // 0, 0, 1, 1, 2, 2
    switch (piece) {
    case 0:
        return {0, 2, 0}; // rein: speed
    case 1:
        return {0, 0, 20 + 10 * step}; // saddle: stamina
    case 2:
        return {1, 1, 10}; // shoe: a little of everything
    default:
        return {1 + step, 0, 0}; // whip: power
    }
}

constexpr std::array<double, kEquipLevels> kPriceSteps = {1.0, 2.0, 3.5, 5.5, 8.0};
constexpr std::array<int, kHorseCount> kPriceBase = {80, 120, 170, 230, 300, 380};
constexpr std::array<double, kEquipPieces> kPieceWeight = {1.0, 0.9, 1.1, 1.0};

int RoundTo10(double v) {
    return static_cast<int>(std::lround(v / 10.0)) * 10;
}

} // namespace

EquipSpec Equipment(int horse, int piece) {
    const Gains g = PieceGains(horse, piece);
    EquipSpec e;
    e.power = g.power / 10.0;
    e.speed = g.speed / 10.0;
    e.stamina = g.stamina / 10.0;
    // Horse 1's shoe at the third level costs 120 * 1.1 * 3.5 = 462, rounded to 460.
    for (int l = 0; l < kEquipLevels; ++l)
        e.prices[l] = RoundTo10(kPriceBase[horse] * kPieceWeight[piece] * kPriceSteps[l]);
    return e;
}

// The build stops if the two horse counts differ, since the result is used to index Horses().
int ExpectedHorse(int chapter) {
    static_assert(kExpectedHorseCount == kHorseCount);
    return ExpectedHorseOfChapter(chapter);
}

std::string HorseTableText() {
    std::string text;
    for (const HorseSpec& h : Horses()) {
        // fMaxSpeed is listed as twice the speed, which is the top speed the race gives every horse.
        text += Decimal(2 * h.speed) + "," + Decimal(h.maxStamina) + "," + Decimal(h.power) + "," +
                Decimal(h.speed) + "," + std::to_string(h.staminaRecovery) + "," + std::to_string(h.stars) +
                "," + std::to_string(h.price) + "," + std::to_string(h.unlockLevels) + "," + h.name + "|";
    }
    return text;
}

// Records run horse by horse with four pieces each, so piece p of horse h is record 4 * h + p,
// counted from 0.
std::string EquipTableText() {
    std::string text;
    for (int h = 0; h < kHorseCount; ++h) {
        for (int piece = 0; piece < kEquipPieces; ++piece) {
            const EquipSpec e = Equipment(h, piece);
            text += Decimal(e.power) + "," + Decimal(e.speed) + "," + Decimal(e.stamina);
            for (int price : e.prices) {
                text += ',';
                text += std::to_string(price);
            }
            text += "|";
        }
    }
    return text;
}

} // namespace content
