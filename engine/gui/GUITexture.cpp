#include "engine/gui/GUITexture.hpp"

#include "engine/resources/JsonFields.hpp"

namespace eng {

void GUITexture::ReadFields(const nlohmann::json& fields) {
    JsonFields f(fields, "GUITexture");
    m_texture = f.String("texture", m_texture);
    ReadCommonFields(f);
    f.RejectUnknown();
}

} // namespace eng
