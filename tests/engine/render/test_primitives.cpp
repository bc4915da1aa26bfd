// Primitive meshes: sizes by convention, faces wound outwards, the track strip's shape, the cache.
#include "RenderModelFixture.hpp"

#include "engine/render/Primitives.hpp"

#include <cmath>

using namespace eng;
using trv_test::ExpectVec;

namespace {

// Measures meshes from Primitives::Build against the sizes, normals and radii their descriptions
// call for, then checks how Primitives::Get shares them and how shape names parse. The geometry
// tests fill in a description, build it and walk the vertices and indices, with
// ExpectWoundAlongNormals as the common winding check. The cache test depends on its order of
// calls, since a Get for a new description adds an entry that the later counts include.
class PrimitiveTest : public trv_test::RenderModel {};

// Every triangle faces along its vertices' normals (so the renderer's front-face rule holds).
void ExpectWoundAlongNormals(const Mesh& m) {
    int bad = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &c = m.vertices[m.indices[i + 2]];
        Vector3 n = glm::cross(b.position - a.position, c.position - a.position);
        // The summed normals stand for the whole face, as on a curved shape each corner's normal
        // leans its own way. A triangle of no area has a zero cross product and counts as bad.
        // With a = (0,0,0), b = (0,0,1), c = (1,0,0) the product is (0,1,0), so that order faces
        // up.
        if (glm::dot(n, a.normal + b.normal + c.normal) <= 0.0f) ++bad;
    }
    EXPECT_EQ(bad, 0) << m.name;
}

} // namespace

TEST_F(PrimitiveTest, SizesFollowTheConventions) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {1, 1, 1}},      {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Primitives::Name(c.type));
        MeshPtr m = Primitives::Build(PrimitiveDesc{c.type});
        ExpectVec(m->bounds().size(), c.size, 1e-3f);
        ExpectVec(m->bounds().center, {0, 0, 0}, 1e-3f);
        ExpectWoundAlongNormals(*m);
        EXPECT_EQ(m->indices.size() % 3, 0u);
        for (uint32_t i : m->indices)
            ASSERT_LT(i, m->vertices.size());
    }
}

TEST_F(PrimitiveTest, ClosedShapesFaceOutwards) {
    for (PrimitiveType t :
         {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
        MeshPtr m = Primitives::Build(PrimitiveDesc{t});
        // Holds because these shapes are convex and centred on the origin, so an outward normal
        // cannot point back towards it.
        for (const Vertex& v : m->vertices)
            ASSERT_GE(glm::dot(v.normal, v.position), -1e-4f) << Primitives::Name(t);
    }
    // Plane and quad face up and towards -z.
    MeshPtr plane = Primitives::Build(PrimitiveDesc{PrimitiveType::Plane});
    for (const Vertex& v : plane->vertices)
        ExpectVec(v.normal, {0, 1, 0});
    MeshPtr quad = Primitives::Build(PrimitiveDesc{PrimitiveType::Quad});
    for (const Vertex& v : quad->vertices)
        ExpectVec(v.normal, {0, 0, -1});
}

TEST_F(PrimitiveTest, RingStripLiesBetweenItsRadiiAndCloses) {
    PrimitiveDesc d{PrimitiveType::Ring};
    d.innerRadius = 113;
    d.outerRadius = 130;
    d.straightLength = 260;
    d.uvLength = 10;
    MeshPtr m = Primitives::Build(d);
    // z reaches half the straight plus the outer radius: 260 / 2 + 130 = 260.
    ExpectVec(m->bounds().min(), {-130, 0, -260}, 1e-2f);
    ExpectVec(m->bounds().max(), {130, 0, 260}, 1e-2f);
    ExpectWoundAlongNormals(*m);
    for (const Vertex& v : m->vertices) {
        // Distance from the nearest point of the axis segment x = 0, z in [-130, 130].
        float dz = std::max(0.0f, std::fabs(v.position.z) - 130.0f);
        float r = std::sqrt(v.position.x * v.position.x + dz * dz);
        // uv.x names the edge a vertex is on: 0 is the inner one, any other value must lie on the
        // outer.
        EXPECT_NEAR(r, v.uv.x == 0.0f ? 113.0f : 130.0f, 1e-2f);
    }
    // The last pair of vertices repeats the first instead of sharing its indices, so v can run on
    // to a full lap rather than fall back to 0.
    ExpectVec(m->vertices.front().position, m->vertices[m->vertices.size() - 2].position, 1e-3f);
    // v counts the strip's length: one lap of the middle line is 2 * 260 + 2 * pi * 121.5 long.
    const float lap = 520.0f + 2.0f * math::kPi * 121.5f;
    EXPECT_NEAR(m->vertices.back().uv.y * d.uvLength, lap, lap * 0.01f);

    d.straightLength = 0; // an annulus
    MeshPtr annulus = Primitives::Build(d);
    ExpectVec(annulus->bounds().size(), {260, 0, 260}, 1e-2f);
}

TEST_F(PrimitiveTest, MeshesAreSharedByDescriptionAndFreedWhenUnused) {
    MeshPtr a = Primitives::Get(PrimitiveType::Box);
    EXPECT_EQ(Primitives::Get(PrimitiveType::Box), a);
    PrimitiveDesc fine{PrimitiveType::Sphere};
    fine.segments = 40;
    MeshPtr b = Primitives::Get(fine);
    // Nobody holds the plain sphere made here, yet it stays cached and is the third entry counted
    // below.
    EXPECT_NE(Primitives::Get(PrimitiveType::Sphere), b);
    EXPECT_EQ(Primitives::cachedCount(), 3u);
    b.reset();
    EXPECT_EQ(Primitives::UnloadUnused(), 2u); // the fine sphere and the plain sphere; the box is held
    EXPECT_EQ(Primitives::Get(PrimitiveType::Box), a);
}

TEST_F(PrimitiveTest, NamesParseCaseInsensitively) {
    EXPECT_EQ(Primitives::TypeFromName("Capsule"), PrimitiveType::Capsule);
    EXPECT_EQ(Primitives::TypeFromName("RING"), PrimitiveType::Ring);
    // An unknown or empty name gives an empty optional, not a default shape.
    EXPECT_FALSE(Primitives::TypeFromName("cube").has_value());
    EXPECT_FALSE(Primitives::TypeFromName("").has_value());
}
