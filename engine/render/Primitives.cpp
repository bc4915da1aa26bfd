#include "engine/render/Primitives.hpp"

#include "engine/render/PrimitiveLod.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace eng {
namespace {

using math::kPi;

struct CacheEntry {
    PrimitiveDesc desc;
    MeshPtr mesh;
    std::shared_ptr<const PrimitiveLod> lod; // once asked for (null: none)
    bool lodBuilt = false;
};
std::vector<CacheEntry>& Cache() {
    static std::vector<CacheEntry> cache;
    return cache;
}

struct NamedType {
    const char* name;
    PrimitiveType type;
};
constexpr NamedType kNames[] = {
    {"box", PrimitiveType::Box},           {"sphere", PrimitiveType::Sphere},
    {"cylinder", PrimitiveType::Cylinder}, {"capsule", PrimitiveType::Capsule},
    {"plane", PrimitiveType::Plane},       {"quad", PrimitiveType::Quad},
    {"ring", PrimitiveType::Ring},
};

void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.AddTriangle(a, b, c);
    m.AddTriangle(a, c, d);
}

void BuildBox(Mesh& m) {
    // Each face: its normal and two axes spanning it.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        const Vector3 n = f[0], u = f[1], v = f[2];
        uint32_t base = static_cast<uint32_t>(m.vertices.size());
        const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Vector2& c : corners)
            m.AddVertex(n * 0.5f + u * (c.x - 0.5f) + v * (c.y - 0.5f), n, c);
        AddQuad(m, base, base + 1, base + 2, base + 3);
    }
}

// Latitude rings of a sphere of radius r centred at (0, yOffset, 0), from `lat0` to `lat1` radians
// (-pi/2 at the bottom). Adds vertices and the triangles between rings.
void AddSphereBand(Mesh& m, float r, float yOffset, float lat0, float lat1, int rings, int segs, float v0,
                   float v1) {
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= rings; ++i) {
        float lat = lat0 + (lat1 - lat0) * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j <= segs; ++j) {
            float lon = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segs);
            Vector3 n(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
            float v = v0 + (v1 - v0) * static_cast<float>(i) / static_cast<float>(rings);
            m.AddVertex(n * r + Vector3(0, yOffset, 0), n,
                        {static_cast<float>(j) / static_cast<float>(segs), v});
        }
    }
    const uint32_t row = static_cast<uint32_t>(segs + 1);
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segs; ++j) {
            uint32_t a = base + static_cast<uint32_t>(i) * row + static_cast<uint32_t>(j);
            uint32_t b = a + row;
            // Triangles that collapse at a pole are dropped.
            if (glm::length(m.vertices[a].position - m.vertices[a + 1].position) > 1e-6f)
                m.AddTriangle(a, a + 1, b + 1);
            if (glm::length(m.vertices[b].position - m.vertices[b + 1].position) > 1e-6f)
                m.AddTriangle(a, b + 1, b);
        }
}

// Open tube of radius r between y0 and y1.
void AddTube(Mesh& m, float r, float y0, float y1, int segs, float v0, float v1) {
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j <= segs; ++j) {
        float lon = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segs);
        Vector3 n(std::sin(lon), 0, std::cos(lon));
        float u = static_cast<float>(j) / static_cast<float>(segs);
        m.AddVertex(n * r + Vector3(0, y0, 0), n, {u, v0});
        m.AddVertex(n * r + Vector3(0, y1, 0), n, {u, v1});
    }
    for (int j = 0; j < segs; ++j) {
        uint32_t a = base + static_cast<uint32_t>(j) * 2;
        AddQuad(m, a, a + 2, a + 3, a + 1);
    }
}

// A flat cap: a fan from its first rim point, with no centre point. Position, normal and uv are all
// linear across a flat face, so the centre would only add triangles.
void AddDisc(Mesh& m, float r, float y, const Vector3& n, int segs) {
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j < segs; ++j) {
        float lon = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segs);
        Vector2 d(std::sin(lon), std::cos(lon));
        m.AddVertex({d.x * r, y, d.y * r}, n, {0.5f + d.x * 0.5f, 0.5f + d.y * 0.5f});
    }
    for (int j = 1; j + 1 < segs; ++j)
        m.AddTriangle(first, first + static_cast<uint32_t>(j), first + static_cast<uint32_t>(j) + 1);
}

// One quad: the shaders light, fog and texture every pixel from values that are linear across a flat
// face, so a grid of cells would draw the same picture with more vertices.
void BuildPlane(Mesh& m) {
    const Vector3 n(0, 1, 0);
    m.AddVertex({-5, 0, -5}, n, {0, 0});
    m.AddVertex({5, 0, -5}, n, {1, 0});
    m.AddVertex({5, 0, 5}, n, {1, 1});
    m.AddVertex({-5, 0, 5}, n, {0, 1});
    AddQuad(m, 0, 1, 2, 3);
}

void BuildQuad(Mesh& m) {
    const Vector3 n(0, 0, -1);
    m.AddVertex({-0.5f, -0.5f, 0}, n, {0, 0});
    m.AddVertex({0.5f, -0.5f, 0}, n, {1, 0});
    m.AddVertex({0.5f, 0.5f, 0}, n, {1, 1});
    m.AddVertex({-0.5f, 0.5f, 0}, n, {0, 1});
    AddQuad(m, 0, 1, 2, 3);
}

// One cross-section of the strip: the centre of its curve (the strip's points lie at centre + outward *
// radius) and the outward direction, both in (x, z). Sections run up the right straight (+x side,
// towards +z), round the far curve, down the left straight and round the near curve.
struct StripFrame {
    Vector2 centre;
    Vector2 outward; // unit
};

void BuildRing(Mesh& m, const PrimitiveDesc& d, int segs) {
    const float inner = std::max(0.0f, std::min(d.innerRadius, d.outerRadius));
    const float outer = std::max(d.innerRadius, d.outerRadius);
    const float half = std::max(0.0f, d.straightLength) * 0.5f;
    const float uvLen = d.uvLength > 0.0f ? d.uvLength : 1.0f;
    const float midR = (inner + outer) * 0.5f;
    // Sample points along the centre line: straights need only their ends, curves `segs` steps each.
    std::vector<StripFrame> frames;
    auto addCurve = [&](float zc, float a0) {
        for (int i = 0; i <= segs; ++i) {
            float a = a0 + kPi * static_cast<float>(i) / static_cast<float>(segs);
            frames.push_back({{0, zc}, {std::cos(a), std::sin(a)}});
        }
    };
    if (half > 0.0f) {
        frames.push_back({{0, -half}, {1, 0}}); // right straight, from the near end
        addCurve(half, 0.0f);                   // far curve, from +x round to -x
        addCurve(-half, kPi);                   // near curve, from -x round to +x
    } else {
        for (int i = 0; i <= segs * 2; ++i) {
            float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segs * 2);
            frames.push_back({{0, 0}, {std::cos(a), std::sin(a)}});
        }
    }
    float along = 0.0f;
    Vector2 prev{};
    for (size_t i = 0; i < frames.size(); ++i) {
        const StripFrame& f = frames[i];
        Vector2 mid = f.centre + f.outward * midR;
        if (i > 0) along += glm::length(mid - prev);
        prev = mid;
        Vector2 pi = f.centre + f.outward * inner, po = f.centre + f.outward * outer;
        m.AddVertex({pi.x, 0, pi.y}, {0, 1, 0}, {0, along / uvLen});
        m.AddVertex({po.x, 0, po.y}, {0, 1, 0}, {1, along / uvLen});
        if (i > 0) {
            uint32_t a = static_cast<uint32_t>(i - 1) * 2;
            AddQuad(m, a, a + 1, a + 3, a + 2);
        }
    }
}

int DefaultSegments(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Ring:
        return 48;
    case PrimitiveType::Sphere:
    case PrimitiveType::Capsule:
        return 20;
    default:
        return 24;
    }
}

} // namespace

MeshPtr Primitives::Build(const PrimitiveDesc& d) {
    auto mesh = std::make_shared<Mesh>(Name(d.type));
    Mesh& m = *mesh;
    const int segs = Segments(d);
    switch (d.type) {
    case PrimitiveType::Box:
        BuildBox(m);
        break;
    case PrimitiveType::Sphere:
        AddSphereBand(m, 0.5f, 0.0f, -kPi / 2, kPi / 2, segs / 2, segs, 0.0f, 1.0f);
        break;
    case PrimitiveType::Cylinder:
        AddTube(m, 0.5f, -1.0f, 1.0f, segs, 0.0f, 1.0f);
        AddDisc(m, 0.5f, 1.0f, {0, 1, 0}, segs);
        AddDisc(m, 0.5f, -1.0f, {0, -1, 0}, segs);
        break;
    case PrimitiveType::Capsule:
        AddTube(m, 0.5f, -0.5f, 0.5f, segs, 0.25f, 0.75f);
        AddSphereBand(m, 0.5f, 0.5f, 0.0f, kPi / 2, segs / 4, segs, 0.75f, 1.0f);
        AddSphereBand(m, 0.5f, -0.5f, -kPi / 2, 0.0f, segs / 4, segs, 0.0f, 0.25f);
        break;
    case PrimitiveType::Plane:
        BuildPlane(m);
        break;
    case PrimitiveType::Quad:
        BuildQuad(m);
        break;
    case PrimitiveType::Ring:
        BuildRing(m, d, segs);
        break;
    }
    m.MarkChanged();
    return mesh;
}

int Primitives::Segments(const PrimitiveDesc& d) {
    return std::clamp(d.segments > 0 ? d.segments : DefaultSegments(d.type), 3, 512);
}

MeshPtr Primitives::Get(const PrimitiveDesc& desc) {
    for (const CacheEntry& e : Cache())
        if (e.desc == desc) return e.mesh;
    MeshPtr mesh = Build(desc);
    Cache().push_back({desc, mesh, nullptr, false});
    return mesh;
}

std::shared_ptr<const PrimitiveLod> Primitives::Levels(const PrimitiveDesc& desc) {
    Get(desc);
    auto find = [&] {
        return std::find_if(Cache().begin(), Cache().end(),
                            [&](const CacheEntry& e) { return e.desc == desc; });
    };
    if (find()->lodBuilt) return find()->lod;
    // Building the levels adds their meshes to the cache, so the entry is looked up again after.
    std::shared_ptr<const PrimitiveLod> lod = PrimitiveLod::Build(desc);
    auto it = find();
    it->lod = lod;
    it->lodBuilt = true;
    return lod;
}

std::optional<PrimitiveType> Primitives::TypeFromName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const NamedType& n : kNames)
        if (lower == n.name) return n.type;
    return std::nullopt;
}

const char* Primitives::Name(PrimitiveType type) {
    for (const NamedType& n : kNames)
        if (n.type == type) return n.name;
    return "?";
}

// A full mesh's levels hold the coarser meshes, so freeing it can free them on the next sweep.
size_t Primitives::UnloadUnused() {
    size_t total = 0;
    for (size_t gone = 1; gone > 0; total += gone)
        gone = std::erase_if(Cache(), [](const CacheEntry& e) {
            return e.mesh.use_count() == 1 && (!e.lod || e.lod.use_count() == 1);
        });
    return total;
}

size_t Primitives::cachedCount() {
    return Cache().size();
}

void Primitives::Reset() {
    Cache().clear();
}

} // namespace eng
