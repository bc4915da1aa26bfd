#include "engine/render/StaticBatch.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <memory>
#include <unordered_map>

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

// A renderer's place in root's space from the local matrices between them, not from the world
// matrices: two copies of one layout under roots far apart then get the same bits, where undoing a
// root's world matrix would leave each copy rounded its own way.
Matrix4 ToRoot(const Transform& t, const Transform& root) {
    Matrix4 m(1.0f);
    for (const Transform* at = &t; at && at != &root; at = at->parent())
        m = at->localMatrix() * m;
    return m;
}

// Combined meshes alive, by content. Batches that fold the same parts in the same places (the
// straight track's recycled segments, each a copy of one layout) share one mesh, so that the
// renderer draws the copies as instances of it, one draw for all, and the GPU holds it once.
class BuiltMeshes {
public:
    MeshPtr Share(MeshPtr built) {
        const uint64_t h = Hash(*built);
        auto [from, to] = m_meshes.equal_range(h);
        for (auto it = from; it != to;) {
            MeshPtr alive = it->second.lock();
            if (!alive) {
                it = m_meshes.erase(it);
                continue;
            }
            if (alive->indices == built->indices && SameVertices(*alive, *built)) return alive;
            ++it;
        }
        m_meshes.emplace(h, built);
        return built;
    }

private:
    static uint64_t Hash(const Mesh& m) {
        uint64_t h = 1469598103934665603ull; // FNV-1a
        auto add = [&h](const void* data, size_t bytes) {
            const auto* b = static_cast<const unsigned char*>(data);
            for (size_t i = 0; i < bytes; ++i)
                h = (h ^ b[i]) * 1099511628211ull;
        };
        for (const Vertex& v : m.vertices) {
            add(&v.position, sizeof v.position);
            add(&v.uv, sizeof v.uv);
        }
        add(m.indices.data(), m.indices.size() * sizeof(uint32_t));
        return h;
    }
    static bool SameVertices(const Mesh& a, const Mesh& b) {
        return a.vertices.size() == b.vertices.size() &&
               std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(),
                          [](const Vertex& x, const Vertex& y) {
                              return x.position == y.position && x.normal == y.normal && x.uv == y.uv;
                          });
    }

    std::unordered_multimap<uint64_t, std::weak_ptr<Mesh>> m_meshes;
};

BuiltMeshes& Built() {
    static BuiltMeshes built;
    return built;
}

} // namespace

int StaticBatch::Combine(GameObject& root, float cellSize) {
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
        const Matrix4 toRoot = ToRoot(r->transform(), root.transform());
        const Bounds inRoot = r->mesh()->bounds().Transformed(toRoot);
        const GroupKey key{r->sharedMaterial().get(), CellOf(inRoot, cellSize)};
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
        batch->m_reach.Encapsulate(inRoot);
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
    // Always a new mesh: the one drawn now may be shared with another batch that still shows it.
    auto out = std::make_shared<Mesh>("Combined Mesh");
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
    SetMesh(Built().Share(std::move(out)));
}

Bounds StaticBatch::bounds() const {
    return m_reach.Transformed(transform().localToWorldMatrix());
}

void StaticBatch::OnDetach() {
    for (Source& s : m_sources)
        if (MeshRenderer* r = s.renderer.get(); r && r->m_batch == this) r->m_batch = nullptr;
    m_sources.clear();
    MeshRenderer::OnDetach();
}

} // namespace eng
