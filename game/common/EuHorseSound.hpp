#pragma once
// Which hoof sound a horse's legs ask for, and the ground under them: the animation asks, the sound
// player answers, so both read it from here.
enum class EuHorseSound : int {
    enum_horse_walk = 0,
    enum_horse_run = 1,
    enum_horse_jump = 2,
    enum_horse_easy = 3,
    enum_horse_jogging = 4,
    enum_horse_default = 5,
};

enum class EuHorseGround : int {
    enum_ground_grass = 0,
    enum_ground_sand = 1,
    enum_ground_water = 2,
};
