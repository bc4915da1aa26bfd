/*
 * Reads a texture element's prefab fields and lets an installed callback veto the texture name.
 */
#include "engine/gui/GUITexture.hpp"

#include "engine/resources/JsonFields.hpp"

#include <stdexcept>

namespace eng {
namespace {

// A function-local static is built on first use, so the order of static initialisation does not
// matter.
GUITexture::TextureCheck& Check() {
    static GUITexture::TextureCheck check;
    return check;
}

} // namespace

void GUITexture::SetTextureCheck(TextureCheck check) {
    Check() = std::move(check);
}

void GUITexture::ReadFields(const nlohmann::json& fields) {
    JsonFields f(fields, "GUITexture");
    m_texture = f.String("texture", m_texture);
    // An empty std::function throws when called, hence the test.
    if (!m_texture.empty() && Check()) {
        const std::string why = Check()(m_texture);
        if (!why.empty()) throw std::runtime_error("field \"texture\": " + why);
    }
    ReadCommonFields(f);
    f.RejectUnknown();
}

} // namespace eng
