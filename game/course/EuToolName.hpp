#pragma once
// The kinds of course objects. A kind's value indexes the template names (CManagerPool::arrToolName)
// and the per-kind pools; templates are the prefabs "Tool/" + template name.
#include <array>
#include <cstdint>
#include <string_view>

enum class EuToolName : int32_t {
    enum_obstHorizon = 0,
    enum_obstVertical = 1,
    enum_obstCross = 2,
    enum_obstLongFence = 3,
    enum_obstWater = 4,
    enum_obstSand = 5,
    enum_skillPower = 6,
    enum_skillSpeed = 7,
    enum_skillCoin = 8,
    enum_shield = 9,
    enum_autoJump = 10,
    enum_magnet = 11,
    enum_obstLongWater = 12,
    enum_obstWoodWall = 13,
    enum_default = 14, // no object
};

inline constexpr int TOOL_KIND_COUNT = static_cast<int>(EuToolName::enum_default);

inline constexpr std::array<std::string_view, TOOL_KIND_COUNT> TOOL_TEMPLATE_NAMES = {
    "ObstacleHorizon", "ObstacleVertical", "ObstacleCross",     "ObstacleLongFence", "ObstacleWater",
    "ObstacleSand",    "addPower",         "addSpeed",          "addCoin",           "shield",
    "autoJump",        "magnet",           "ObstacleLongWater", "ObstacleWoodWall"};

constexpr int ToolIndex(EuToolName kind) {
    return static_cast<int>(kind);
}

// Obstacles are the kinds 0-5, 12 and 13; the others (6-11) are pickups.
constexpr bool IsObstacle(EuToolName kind) {
    const int k = ToolIndex(kind);
    return (k >= 0 && k <= 5) || kind == EuToolName::enum_obstLongWater ||
           kind == EuToolName::enum_obstWoodWall;
}

constexpr bool IsPickup(EuToolName kind) {
    const int k = ToolIndex(kind);
    return k >= ToolIndex(EuToolName::enum_skillPower) && k <= ToolIndex(EuToolName::enum_magnet);
}
