#include "engine/resources/JsonResource.hpp"

#include "engine/resources/Resources.hpp"

#include <filesystem>

namespace eng {

std::string JsonResourcePath(const std::string& path) {
    return std::filesystem::path(path).has_extension() ? path : path + ".json";
}

TextPosition PositionOfByte(const std::string& text, size_t byteOffset) {
    const size_t end = std::min(byteOffset, text.size());
    TextPosition pos{1, 1};
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else {
            ++pos.column;
        }
    }
    return pos;
}

nlohmann::json ParseJsonText(const std::string& text, const std::string& what) {
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` is 1-based: the character at which parsing failed.
        TextPosition p = PositionOfByte(text, e.byte > 0 ? e.byte - 1 : 0);
        std::string reason = e.what();
        // nlohmann prefixes its own "[json.exception.parse_error.101] parse error at line L, column C: ".
        if (size_t colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        throw ResourceError(what + ": line " + std::to_string(p.line) + ", column " +
                            std::to_string(p.column) + ": " + reason);
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double is refused by the parser with out_of_range, not parse_error;
        // it carries no position, but its message quotes the number.
        std::string reason = e.what();
        if (size_t bracket = reason.find("] "); bracket != std::string::npos)
            reason = reason.substr(bracket + 2);
        throw ResourceError(what + ": " + reason);
    }
}

nlohmann::json LoadJsonResource(const std::string& path) {
    const std::string file = JsonResourcePath(path);
    return ParseJsonText(Resources::LoadText(file), file);
}

} // namespace eng
