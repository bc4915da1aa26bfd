#include "engine/render/StaticBatch.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

#include <algorithm>

namespace eng {

namespace {

struct GroupKey {
    Material* material;
    glm::ivec3 cell;
    bool operator==(const GroupKey&) const = default;
};

glm::ivec3 CellOf(const Bounds& rootSpaceBounds, float cellSize) {
    if (cellSize <= 0.0f) return glm::ivec3(0);
    return glm::ivec3(glm::floor(rootSpaceBounds.center / cellSize));
}

} // namespace

int StaticBatch::Combine(GameObject& root, float cellSize) {
    const Matrix4 worldToRoot = glm::inverse(root.transform().localToWorldMatrix());
    std::vector<MeshRenderer*> candidates = root.GetComponentsInChildren<MeshRenderer>(true);
    std::vector<std::pair<GroupKey, StaticBatch*>> groups;
    GameObject* holder = nullptr;
    int combined = 0;
    for (MeshRenderer* r : candidates) {
        if (!r->isStatic || r->batch() || !r->mesh() || !r->sharedMaterial() || dynamic_cast<StaticBatch*>(r))
            continue;
        if (!holder) {
            holder = &root.scene().CreateObject("Combined Mesh");
            holder->transform().SetParent(&root.transform(), false);
            holder->SetLayer(root.layer());
        }
        const Matrix4 toRoot = worldToRoot * r->transform().localToWorldMatrix();
        const GroupKey key{r->sharedMaterial().get(),
                           CellOf(r->mesh()->bounds().Transformed(toRoot), cellSize)};
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        StaticBatch* batch = nullptr;
        if (it == groups.end()) {
            batch = &holder->AddComponent<StaticBatch>();
            batch->SetSharedMaterial(r->sharedMaterial());
            groups.emplace_back(key, batch);
        } else {
            batch = it->second;
        }
        batch->m_sources.push_back({Handle<MeshRenderer>(r), toRoot, false});
        r->m_batch = batch;
        ++combined;
    }
    for (auto& g : groups)
        g.second->Rebuild();
    return combined;
}

bool StaticBatch::Shown(const Source& s) const {
    const MeshRenderer* r = s.renderer.get();
    return r && r->isActiveAndEnabled() && r->mesh();
}

size_t StaticBatch::shownCount() const {
    return static_cast<size_t>(
        std::count_if(m_sources.begin(), m_sources.end(), [](const Source& s) { return s.shown; }));
}

bool StaticBatch::RefreshIfChanged() {
    bool changed =
        std::any_of(m_sources.begin(), m_sources.end(), [&](const Source& s) { return Shown(s) != s.shown; });
    if (changed) Rebuild();
    return changed;
}

void StaticBatch::Rebuild() {
    MeshPtr out = mesh();
    if (!out || primitive()) out = std::make_shared<Mesh>("Combined Mesh");
    out->vertices.clear();
    out->indices.clear();
    for (Source& s : m_sources) {
        s.shown = Shown(s);
        if (!s.shown) continue;
        const Mesh& m = *s.renderer->mesh();
        const Matrix4& M = s.toRoot;
        const glm::mat3 N = glm::transpose(glm::inverse(glm::mat3(M)));
        const uint32_t base = static_cast<uint32_t>(out->vertices.size());
        for (const Vertex& v : m.vertices)
            out->vertices.push_back(
                {Vector3(M * Vector4(v.position, 1.0f)), math::Normalized(N * v.normal), v.uv});
        // A mirroring transform flips the winding; swap to keep faces facing out.
        const bool mirrored = glm::determinant(glm::mat3(M)) < 0.0f;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            out->indices.push_back(base + m.indices[i]);
            out->indices.push_back(base + m.indices[mirrored ? i + 2 : i + 1]);
            out->indices.push_back(base + m.indices[mirrored ? i + 1 : i + 2]);
        }
    }
    out->MarkChanged();
    SetMesh(out);
}

void StaticBatch::OnDetach() {
    for (Source& s : m_sources)
        if (MeshRenderer* r = s.renderer.get(); r && r->m_batch == this) r->m_batch = nullptr;
    m_sources.clear();
    MeshRenderer::OnDetach();
}

} // namespace eng
