#pragma once
// The game's version: recordings of races name it, and a replay of another version is refused.
namespace trotvale {
const char* Version();
}
