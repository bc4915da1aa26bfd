/*
 * Loads just the chosen sky's path in Start and sets it on the renderer's shared material, so
 * other renderers with that material show it too.
 */
#include "scenery/CUpdateSkyTexture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Textures.hpp"

void CUpdateSkyTexture::Start() {
    if (m_sIndexSky < 0 || m_sIndexSky >= static_cast<int>(arrTextureSky.size())) return;
    eng::Renderer* r = gameObject().GetComponent<eng::Renderer>();
    if (r && r->sharedMaterial())
        r->sharedMaterial()->mainTexture =
            eng::Textures::Load(arrTextureSky[static_cast<size_t>(m_sIndexSky)]);
}
