#pragma once
// Setting a bad store file aside: it is renamed, never deleted, so a player's data can still be rescued by
// hand (or by a later version that understands it).
#include <ctime>
#include <optional>
#include <string>

namespace eng {

// "<path>.corrupt-YYYYMMDD-HHMMSS" in local time, with "-1", "-2", ... appended while that name is taken.
std::string SetAsideName(const std::string& path, std::time_t when);

// Renames `path` (and its "-wal" / "-shm" companions, which belong to it) to SetAsideName(path, now).
// Returns the new name, or nothing with `why` filled when the main file could not be renamed.
std::optional<std::string> MoveAside(const std::string& path, std::string& why);

} // namespace eng
