/*
 * Finds a segment's paintable parts once, in Awake, and repaints them on demand. Collect walks the
 * hierarchy and fills listRender with a handle and a texture index for each name in PartTable.
 * ChangeTexture works from that list, so it has nothing to paint until Awake has run.
 */
#include "scenery/CDirectFarmRender.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Assets.hpp"
#include "scenery/SceneryRules.hpp"

const std::vector<CDirectFarmRender::Part>& CDirectFarmRender::PartTable() {
    using namespace scenery;
    // The ground and the lawn strips share the grass; rails and their posts share the rail paint.
    static const std::vector<Part> table{
        {"Plane01", TEX_GRASS}, {"S01_03", TEX_TRACK}, {"Object02", TEX_RAIL}, {"S01_05", TEX_RAIL},
        {"S01_06", TEX_HEDGE},  {"S01_08", TEX_GRASS}, {"S01_09", TEX_HILLS}};
    return table;
}

void CDirectFarmRender::Awake() {
    if (m_bSmallPhone) {
        for (auto& h : arrHide)
            if (eng::GameObject* o = h.get()) {
                o->SetActive(false);
                eng::GameObject::Destroy(o);
            }
        arrHide.clear();
        eng::Assets::UnloadUnusedAssets();
    }
    Collect(transform());
}

void CDirectFarmRender::Collect(eng::Transform& t) {
    for (eng::Transform* c : t.children()) {
        // Awake only marks the hidden decoration for destruction, so it can still hang in the
        // hierarchy here; it is passed over with its whole subtree.
        if (c->gameObject().destroyPending()) continue;
        for (const Part& p : PartTable())
            if (c->name() == p.name)
                listRender.push_back({eng::Handle<eng::GameObject>(&c->gameObject()), p.sTextureId});
        Collect(*c);
    }
}

void CDirectFarmRender::ChangeTexture(const std::vector<eng::TexturePtr>& arrTexture) {
    for (RenderNode& n : listRender) {
        eng::GameObject* o = n.gameObject.get();
        // A part destroyed since Awake, or an index beyond a shorter texture list, is skipped.
        if (!o || n.sTextureId < 0 || n.sTextureId >= static_cast<int>(arrTexture.size())) continue;
        if (auto* r = o->GetComponent<eng::MeshRenderer>())
            if (r->sharedMaterial())
                r->sharedMaterial()->mainTexture = arrTexture[static_cast<size_t>(n.sTextureId)];
    }
}
