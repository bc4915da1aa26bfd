/*
 * Loads the level's ground textures and sky and writes them onto shared materials, so other
 * renderers using such a material change too. Awake loads the set first because the hierarchy walk
 * paints ring parts as it meets them, and applies the sky after the walk, which finds its
 * renderer. An empty arrTextureScence tells the later steps that no set was loaded.
 */
#include "scenery/CFieldTexture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Textures.hpp"
#include "scenery/CDirectFarmRender.hpp"
#include "scenery/SceneryRules.hpp"

namespace {
constexpr size_t kSetDigit = 5; // "S01_0d": the renderer's place is d - 1
constexpr std::string_view kRingPrefix = "S01";

void SetTexture(eng::Renderer* r, const eng::TexturePtr& t) {
    if (r && r->sharedMaterial()) r->sharedMaterial()->mainTexture = t;
}
} // namespace

void CFieldTexture::Awake() {
    LoadScenceSet();
    FindRingRenderers(transform()); // the sky on both kinds, the "S01" parts on the ring
    ApplySky();
    // The race's guard bars are the track's running rails: they wear the set's rail paint too.
    if (!arrTextureScence.empty() && eng::Materials::Exists(GUARD_BAR_MATERIAL))
        eng::Materials::Shared(GUARD_BAR_MATERIAL)->mainTexture = arrTextureScence[scenery::TEX_RAIL];
}

void CFieldTexture::LoadScenceSet() {
    const int set = m_inputs.sIndexScence;
    if (!scenery::IsScenceIndex(set)) return;
    for (int k = 0; k < nTextureCount; ++k) {
        eng::TexturePtr t = eng::Textures::TryLoad(scenery::ScenceTexturePath(set, k));
        // Pushing the fallback for a missing texture keeps texture k in slot k, which the fixed
        // indices used elsewhere rely on.
        arrTextureScence.push_back(t ? t : eng::Textures::Load(scenery::FALLBACK_SCENCE_TEXTURE));
    }
}

void CFieldTexture::FindRingRenderers(eng::Transform& t) {
    const bool ring = m_inputs.euSite == EuSiteType::enum_sitetype_ring;
    for (eng::Transform* c : t.children()) {
        const std::string& name = c->name();
        eng::Renderer* r = c->gameObject().GetComponent<eng::Renderer>();
        if (name == "Sky") {
            renderSky = eng::Handle<eng::Renderer>(r);
        } else if (ring && name.rfind(kRingPrefix, 0) == 0 && name.size() > kSetDigit) {
            // For "S01_03" the character is '3', so d is 3 and the part takes slot 2; "S01_08"
            // gives 8, above nTextureCount, and is left alone.
            const int d = name[kSetDigit] - '0';
            if (r && d >= 1 && d <= nTextureCount) {
                render[static_cast<size_t>(d - 1)] = eng::Handle<eng::Renderer>(r);
                if (!arrTextureScence.empty()) SetTexture(r, arrTextureScence[static_cast<size_t>(d - 1)]);
            }
        }
        FindRingRenderers(*c);
    }
}

void CFieldTexture::ApplySky() {
    SetTexture(renderSky.get(), eng::Textures::Load(scenery::SkyTexturePath(m_inputs.sIndexSky)));
}

void CFieldTexture::Start() {
    // Segments are painted here and not in Awake because CTrackScenery fills arrDirectFarmRender
    // only after adding this component.
    if (!m_inputs.IsStraight() || arrTextureScence.empty()) return;
    for (auto& farm : arrDirectFarmRender)
        if (CDirectFarmRender* f = farm.get()) f->ChangeTexture(arrTextureScence);
}
