/*
 * Turns alignment names into enum values and back, and fills a text element from its prefab
 * fields. A bad alignment name raises an exception before the common fields are read.
 */
#include "engine/gui/GUIText.hpp"

#include "engine/core/Transform.hpp"
#include "engine/resources/JsonFields.hpp"

#include <array>
#include <stdexcept>

namespace eng {
namespace {

// Indexed by the enum's value, so the order must match TextAlignment: index 4 is MiddleCenter in
// both.
constexpr std::array<const char*, 9> kAlignmentNames = {
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight",
};

} // namespace

// The match is exact, case included: "UpperRight" gives index 2, "upperright" gives nullopt.
std::optional<TextAlignment> ParseTextAlignment(std::string_view name) {
    for (size_t i = 0; i < kAlignmentNames.size(); ++i)
        if (name == kAlignmentNames[i]) return static_cast<TextAlignment>(i);
    return std::nullopt;
}

const char* TextAlignmentName(TextAlignment a) {
    return kAlignmentNames[static_cast<size_t>(a)];
}

Vector2 GUIText::drawScale() const {
    const Vector3& s = transform().localScale();
    return {s.x, s.y};
}

void GUIText::ReadFields(const nlohmann::json& fields) {
    JsonFields f(fields, "GUIText");
    m_text = f.String("text", m_text);
    m_font = f.String("font", m_font);
    m_fontSize = f.Int("fontSize", m_fontSize, 1, 1000);
    m_lineSpacing = f.Float("lineSpacing", m_lineSpacing);
    // The name is parsed only when the field is present, so a missing one keeps the current
    // alignment.
    if (f.Has("alignment")) {
        std::string name = f.String("alignment", "");
        auto a = ParseTextAlignment(name);
        if (!a) throw std::runtime_error("field \"alignment\": unknown alignment \"" + name + "\"");
        m_alignment = *a;
    }
    ReadCommonFields(f);
    f.RejectUnknown();
}

} // namespace eng
