#pragma once
// Reading JSON assets (prefabs, layouts, clips) with errors that point at the file and line.
//
// Design: asset files are written by hand, so they may carry // and /* */ comments. A syntax error is
// reported as "<resource>: line N, column C: <reason>"; nlohmann's parse_error gives a byte offset,
// which we turn into a line and column of the text we read.
#include <nlohmann/json.hpp>

#include <string>

namespace eng {

// "Tool/ObstacleHorizon" -> "Tool/ObstacleHorizon.json"; a path with an extension stays as it is.
std::string JsonResourcePath(const std::string& path);

// Parses `text`; `what` names the source in the error (a resource path). Throws ResourceError.
nlohmann::json ParseJsonText(const std::string& text, const std::string& what);

// Reads and parses "<assets>/<path>.json". Throws ResourceError naming the path when the file is
// missing, unreadable or malformed (with the line).
nlohmann::json LoadJsonResource(const std::string& path);

// 1-based line and column of a byte offset in `text` (offsets past the end count as the end).
struct TextPosition {
    size_t line;
    size_t column;
};
TextPosition PositionOfByte(const std::string& text, size_t byteOffset);

} // namespace eng
