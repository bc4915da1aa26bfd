// Coarser levels of round primitives, measured on their meshes: at the largest size a level serves,
// its outline stays within half a pixel of the full shape and never outside it; the levels get
// coarser; the right one is chosen either side of each threshold; they are shared and freed with the
// meshes.
#include "RenderModelFixture.hpp"

#include "engine/render/CameraView.hpp"
#include "engine/render/PrimitiveLod.hpp"

#include <cmath>

using namespace eng;

namespace {

class PrimitiveLodTest : public trv_test::RenderModel {};

// How far the mesh reaches along `dir` (its outline's distance from the centre seen square to `dir`).
float Reach(const Mesh& m, const Vector3& dir) {
    float best = -1e9f;
    for (const Vertex& v : m.vertices)
        best = std::max(best, glm::dot(v.position, dir));
    return best;
}

struct Shape {
    PrimitiveDesc desc;
    float radius;     // of the round part, in mesh units
    bool roundInY;    // a sphere: its outline is round seen from any side
    Vector3 centreUp; // where the round part measured is centred (a capsule's end)
};

std::vector<Shape> Shapes() {
    PrimitiveDesc coin{PrimitiveType::Ring};
    coin.innerRadius = 0.3f;
    coin.outerRadius = 0.5f;
    coin.segments = 32;
    PrimitiveDesc oddSphere{PrimitiveType::Sphere};
    oddSphere.segments = 11;
    return {
        {PrimitiveDesc{PrimitiveType::Cylinder}, 0.5f, false, {0, 0, 0}},
        {PrimitiveDesc{PrimitiveType::Sphere}, 0.5f, true, {0, 0, 0}},
        {oddSphere, 0.5f, true, {0, 0, 0}},
        {PrimitiveDesc{PrimitiveType::Capsule}, 0.5f, false, {0, 0.5f, 0}},
        {coin, 0.5f, false, {0, 0, 0}},
    };
}

// Directions round the axis (and, for a sphere and a capsule's end, over the upper half too).
std::vector<Vector3> Directions(bool overTheTop) {
    std::vector<Vector3> out;
    for (int lat = 0; lat <= (overTheTop ? 12 : 0); ++lat)
        for (int lon = 0; lon < 360; ++lon) {
            const float a = math::kDeg2Rad * static_cast<float>(lon),
                        b = math::kPi / 24 * static_cast<float>(lat);
            out.push_back({std::cos(b) * std::sin(a), std::sin(b), std::cos(b) * std::cos(a)});
        }
    return out;
}

} // namespace

TEST_F(PrimitiveLodTest, EachLevelDrawsWithinHalfAPixelOfTheShapeAtTheLargestSizeItServes) {
    for (const Shape& s : Shapes()) {
        SCOPED_TRACE(Primitives::Name(s.desc.type) + std::string(" of ") +
                     std::to_string(Primitives::Segments(s.desc)));
        auto lod = PrimitiveLod::Build(s.desc);
        ASSERT_TRUE(lod);
        const bool overTheTop = s.roundInY || s.desc.type == PrimitiveType::Capsule;
        for (const PrimitiveLod::Level& l : lod->levels()) {
            SCOPED_TRACE(l.segments);
            const float pixelsPerUnit = l.maxScreenRadius / s.radius;
            float worst = 0.0f, outside = 0.0f;
            for (const Vector3& d : Directions(overTheTop)) {
                const float reach = Reach(*l.mesh, d) - glm::dot(s.centreUp, d);
                worst = std::max(worst, (s.radius - reach) * pixelsPerUnit);
                outside = std::max(outside, (reach - s.radius) * pixelsPerUnit);
            }
            EXPECT_LE(worst, 0.5f + 1e-3f) << "more than half a pixel";
            EXPECT_GT(worst, 0.25f) << "a level much finer than it needs to be";
            EXPECT_LE(outside, 1e-3f);
        }
    }
}

TEST_F(PrimitiveLodTest, LevelsGetCoarserAndStayInsideTheBoundsCullingGoesBy) {
    for (const Shape& s : Shapes()) {
        SCOPED_TRACE(Primitives::Name(s.desc.type) + std::string(" of ") +
                     std::to_string(Primitives::Segments(s.desc)));
        MeshPtr full = Primitives::Get(s.desc);
        auto& o = GameObject::Create("Round");
        o.transform().SetPosition({1, 2, 3});
        const MeshRenderer& r = o.AddComponent<MeshRenderer>(s.desc, nullptr);
        ASSERT_TRUE(r.lod());
        const Bounds culled = r.bounds();
        auto inside = [&](const Mesh& m) {
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(m.bounds().min()[axis] + 1.0f + static_cast<float>(axis),
                          culled.min()[axis] - 1e-4f);
                EXPECT_LE(m.bounds().max()[axis] + 1.0f + static_cast<float>(axis),
                          culled.max()[axis] + 1e-4f);
            }
        };
        inside(*full);
        size_t triangles = full->triangleCount();
        float radius = 1e9f;
        for (const PrimitiveLod::Level& l : r.lod()->levels()) {
            EXPECT_LT(l.mesh->triangleCount(), triangles);
            EXPECT_LT(l.maxScreenRadius, radius);
            triangles = l.mesh->triangleCount();
            radius = l.maxScreenRadius;
            inside(*l.mesh);
        }
    }
}

TEST_F(PrimitiveLodTest, ShapesWithNothingCoarserHaveNoLevels) {
    PrimitiveDesc thinTrunk{PrimitiveType::Cylinder};
    thinTrunk.segments = 3;
    for (const PrimitiveDesc& d : {PrimitiveDesc{PrimitiveType::Box}, PrimitiveDesc{PrimitiveType::Plane},
                                   PrimitiveDesc{PrimitiveType::Quad}, thinTrunk})
        EXPECT_FALSE(PrimitiveLod::Build(d)) << Primitives::Name(d.type);
}

TEST_F(PrimitiveLodTest, TheCoarsestLevelFineEnoughIsChosenEitherSideOfEachThreshold) {
    auto lod = PrimitiveLod::Build(PrimitiveDesc{PrimitiveType::Cylinder});
    const auto& levels = lod->levels();
    ASSERT_GE(levels.size(), 2u);
    struct Case {
        float radius;
        const MeshPtr* want;
    };
    // Thresholds fall level by level, so a radius just over one level's threshold needs the level before.
    std::vector<Case> cases = {{1e6f, nullptr}, {levels[0].maxScreenRadius * 1.01f, nullptr}};
    for (size_t i = 0; i < levels.size(); ++i) {
        cases.push_back({levels[i].maxScreenRadius, &levels[i].mesh});
        if (i + 1 < levels.size()) cases.push_back({levels[i + 1].maxScreenRadius * 1.01f, &levels[i].mesh});
    }
    cases.push_back({0.0f, &levels.back().mesh});
    for (const Case& c : cases) {
        const MeshPtr* got = lod->Choose(c.radius);
        EXPECT_EQ(got, c.want) << "at " << c.radius << " px: got " << (got ? (*got)->triangleCount() : 0)
                               << " triangles";
    }
}

TEST_F(PrimitiveLodTest, LevelsAreSharedWithTheCacheAndFreedWithTheirRenderers) {
    PrimitiveDesc bar{PrimitiveType::Cylinder};
    {
        auto& o = GameObject::Create("Bar");
        auto& r = o.AddComponent<MeshRenderer>(bar, nullptr);
        ASSERT_TRUE(r.lod());
        EXPECT_EQ(Primitives::Levels(bar).get(), r.lod());
        // A coarse level is the very mesh of a cylinder asked for with that many segments.
        const PrimitiveLod::Level& l = r.lod()->levels().front();
        PrimitiveDesc same = bar;
        same.segments = l.segments;
        EXPECT_EQ(Primitives::Get(same), l.mesh);
        GameObject::Destroy(&o);
        SceneManager::Step(); // destruction is deferred to the end of a frame
    }
    EXPECT_GE(Primitives::cachedCount(), 3u);
    Primitives::UnloadUnused();
    EXPECT_EQ(Primitives::cachedCount(), 0u);
}

TEST_F(PrimitiveLodTest, TheRoundRadiusFollowsTheWidestRadialScale) {
    struct Case {
        PrimitiveType type;
        Vector3 scale;
        float radius;
    };
    const Case cases[] = {
        {PrimitiveType::Cylinder, {0.2f, 4.0f, 0.3f}, 0.15f}, // a long bar: its length does not count
        {PrimitiveType::Capsule, {0.8f, 2.0f, 0.6f}, 0.4f},
        {PrimitiveType::Sphere, {1.0f, 3.0f, 2.0f}, 1.5f}, // a sphere is round every way
        {PrimitiveType::Cylinder, {-0.5f, 1.0f, 0.5f}, 0.25f},
    };
    for (const Case& c : cases) {
        auto& o = GameObject::Create("Round");
        o.transform().SetLocalScale(c.scale);
        o.transform().SetPosition({3, 1, 2});
        auto& r = o.AddComponent<MeshRenderer>(PrimitiveDesc{c.type}, nullptr);
        EXPECT_NEAR(r.placement().roundRadius, c.radius, 1e-4f) << Primitives::Name(c.type);
    }
}

TEST_F(PrimitiveLodTest, ScreenRadiusShrinksWithDepthAndIsUnboundedAtTheCamera) {
    Screen::SetSize(800, 480);
    Camera& cam = AddCamera();
    cam.fieldOfView = 60.0f;
    const CameraView v = CameraView::From(cam);
    const float perUnit = 240.0f / std::tan(math::kDeg2Rad * 30.0f);
    EXPECT_NEAR(v.pixelsPerUnit, perUnit, 0.01f);
    struct Case {
        Bounds box;
        float want;
    };
    const Case cases[] = {
        {{{0, 0, 10}, {0.5f, 0.5f, 0.5f}}, perUnit / 9.5f}, // its nearest face at depth 9.5
        {{{4, -2, 20}, {0.5f, 0.5f, 0.5f}}, perUnit / 19.5f},
        {{{0, 0, 50}, {2, 2, 45}}, perUnit / 5.0f}, // a long thing reaching towards the camera
    };
    for (const Case& c : cases)
        EXPECT_NEAR(v.ScreenRadius(1.0f, c.box), c.want, c.want * 1e-4f);
    EXPECT_TRUE(std::isinf(v.ScreenRadius(1.0f, {{0, 0, 1}, {1, 1, 1}}))); // round the camera
}
