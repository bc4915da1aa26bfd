#pragma once
// The names shown by the game: the venue of each chapter, the race name of each level, and the list
// the player's random user name is drawn from. All invented for this game.
#include <string>
#include <vector>

namespace content {

const std::string& ChapterVenue(int chapter);
const std::string& LevelName(int level);
// At least 200 distinct names, none empty, plain ASCII letters and digits.
std::vector<std::string> UserNames();

} // namespace content
