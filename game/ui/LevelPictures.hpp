#pragma once
// Which picture shows a level: the levels 1..60 are grouped into twenty pictures, each named after
// the levels it shows joined by '_'. The tile icon lies under "Texture/SmallIcon/", the information
// panel's picture under "Texture/BigIcon/".
#include <array>
#include <string>

namespace level_pictures {

constexpr int kGroupCount = 20;
constexpr const char* kSmallIconFolder = "Texture/SmallIcon/";
constexpr const char* kBigIconFolder = "Texture/BigIcon/";

// Every group name, in the art's order (the interface art generator draws one picture for each).
const std::array<const char*, kGroupCount>& Groups();

// The group name of level n (1..60); "" for a number outside the table.
std::string GroupOf(int levelNumber);
std::string SmallIcon(int levelNumber);
std::string BigIcon(int levelNumber);

} // namespace level_pictures
