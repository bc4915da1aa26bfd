#pragma once
// Which picture shows a level: the levels 1..60 are grouped into twenty pictures, each named after
// the levels it shows joined by '_'. The tile icon lies under "Texture/SmallIcon/", the information
// panel's picture under "Texture/BigIcon/".
#include <string>

namespace level_pictures {

// The group name of level n (1..60); "" for a number outside the table.
std::string GroupOf(int levelNumber);
std::string SmallIcon(int levelNumber);
std::string BigIcon(int levelNumber);

} // namespace level_pictures
