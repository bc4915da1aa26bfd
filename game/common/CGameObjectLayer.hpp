#pragma once
// Physics layer numbers of horses and course objects. A horse reacts to a contact by the other body's
// layer, so every template and every reaction reads its numbers from here.

class CGameObjectLayer {
public:
    static constexpr int GAME_LAYER_DEFAULT = 0;
    static constexpr int GAME_LAYER_LAP_AVOID_WALL = 11;
    static constexpr int GAME_LAYER_LAP_COUNT_IN_RING = 12;
    static constexpr int GAME_LAYER_PERFECT_JUMP_FALG = 13;
    static constexpr int GAME_LAYER_VECTORY = 14;
    static constexpr int GAME_LAYER_OBS_WOOD_WALL = 15;
    static constexpr int GAME_LAYER_OBSTACLE_OTHER = 16;
    static constexpr int GAME_LAYER_SET_JUMP = 17;
    static constexpr int GAME_LAYER_GAME_TOOL = 18;
    static constexpr int GAME_LAYER_FIELD_GUARDBAR = 19;
    static constexpr int GAME_LAYER_PLAYER_HORSE = 21;
    static constexpr int GAME_LAYER_JUMP_BEGIN = 23;
    static constexpr int GAME_LAYER_WATER_TRIGGER_RANGE = 24;
    static constexpr int GAME_LAYER_SAND_TRIGGER_RANGE = 25;
    static constexpr int GAME_LAYER_AI_HORSE = 26;
    static constexpr int GAME_LAYER_LIGHT_UI = 28;
};
