// Shapes follow their object's rotation and lossy scale; capsules lie along their chosen axis.
#include "PhysicsFixture.hpp"

#include <algorithm>

using namespace physics_test;

namespace {

// Does a small probe ball at `probe` touch the shape built by the case?
struct ShapeCase {
    const char* what;
    std::function<void(GameObject&)> shape; // adds the collider to "Shape" at the origin
    Vector3 probe;
    bool touching;
};

void RunShapeCases(const ShapeCase* begin, const ShapeCase* end) {
    for (const ShapeCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->what);
        ResetEngine();
        GameObject& shape = GameObject::Create("Shape");
        c->shape(shape);
        GameObject& probe = GameObject::Create("Probe");
        probe.transform().SetPosition(c->probe);
        probe.AddComponent<SphereCollider>(0.1f);
        auto& log = probe.AddComponent<ContactLog>();
        SceneManager::Step();
        EXPECT_EQ(log.Count(Kind::Begin), c->touching ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObject) {
    auto bar = [](Vector3 euler, Vector3 scale = Vector3(1.0f)) {
        return [=](GameObject& o) {
            o.transform().SetEulerAngles(euler);
            o.transform().SetLocalScale(scale);
            o.AddComponent<BoxCollider>(Vector3(4, 0.2f, 0.2f)); // a bar along local x
        };
    };
    const ShapeCase cases[] = {
        {"bar along x reaches x 1.95", bar({0, 0, 0}), {1.95f, 0, 0}, true},
        {"bar along x misses z 1.95", bar({0, 0, 0}), {0, 0, 1.95f}, false},
        {"yawed 90 reaches z", bar({0, 90, 0}), {0, 0, 1.95f}, true},
        {"yawed 90 misses x", bar({0, 90, 0}), {1.95f, 0, 0}, false},
        {"rolled 90 reaches y", bar({0, 0, 90}), {0, 1.95f, 0}, true},
        {"yawed 45 reaches the diagonal", bar({0, 45, 0}), {1.3f, 0, -1.3f}, true},
        {"yawed 45 misses the other diagonal", bar({0, 45, 0}), {1.3f, 0, 1.3f}, false},
        {"scaled x2 reaches x 3.9", bar({0, 0, 0}, {2, 1, 1}), {3.9f, 0, 0}, true},
        {"unscaled misses x 3.9", bar({0, 0, 0}), {3.9f, 0, 0}, false},
        {"negative scale counts as its size", bar({0, 0, 0}, {-2, 1, 1}), {3.9f, 0, 0}, true},
        {"scaled along its own axis after yaw", bar({0, 90, 0}, {2, 1, 1}), {0, 0, 3.9f}, true},
        {"thickness scales too", bar({0, 0, 0}, {1, 5, 1}), {0, 0.55f, 0}, true},
    };
    RunShapeCases(std::begin(cases), std::end(cases));
}

TEST_F(PhysicsTest, ChildBoxTakesTheLossyScaleAndCentre) {
    GameObject& parent = Make("Parent", {10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition({1, 0, 0});
    auto& box = child.AddComponent<BoxCollider>(Vector3(1.0f), Vector3(0, 1, 0));
    // World centre: 10 + 2 * 1 in x, 2 * 1 in y; world size 2.
    const Bounds b = box.bounds();
    ExpectVec(b.center, {12, 2, 0});
    ExpectVec(b.extents, {1, 1, 1});

    GameObject& probe = Ball("Probe", {12, 2.95f + 0.1f, 0}, 0.1f);
    auto& log = Log(probe);
    Frames();
    EXPECT_EQ(log.Summary(), (std::vector<std::string>{"begin Child"}));
}

TEST_F(PhysicsTest, BoundsFollowRotationAndScale) {
    GameObject& o = Make("Box", {1, 2, 3});
    auto& box = o.AddComponent<BoxCollider>(Vector3(2, 2, 2));
    o.transform().SetEulerAngles({0, 45, 0});
    ExpectVec(box.bounds().center, {1, 2, 3});
    ExpectVec(box.bounds().extents, {1.41421f, 1, 1.41421f});

    GameObject& s = Make("Sphere", {0, 0, 0});
    s.transform().SetLocalScale({1, 3, 2});
    auto& sphere = s.AddComponent<SphereCollider>(0.5f);
    ExpectVec(sphere.bounds().extents, {1.5f, 1.5f, 1.5f}); // a sphere takes the largest scale

    GameObject& c = Make("Capsule", {0, 0, 0});
    auto& capsule = c.AddComponent<CapsuleCollider>(0.5f, 3.0f, 2);
    ExpectVec(capsule.bounds().extents, {0.5f, 0.5f, 1.5f});
    c.transform().SetEulerAngles({0, 90, 0}); // its z axis now runs along x
    ExpectVec(capsule.bounds().extents, {1.5f, 0.5f, 0.5f});
    capsule.SetHeight(0.4f); // shorter than its width: a sphere
    ExpectVec(capsule.bounds().extents, {0.5f, 0.5f, 0.5f});
}

TEST_F(PhysicsTest, CapsulesLieAlongTheirAxis) {
    // Capsules of radius 0.25 and whole length 4 at the origin: they reach 2 along their axis.
    auto capsule = [](int axis, Vector3 euler = Vector3(0.0f), Vector3 scale = Vector3(1.0f)) {
        return [=](GameObject& o) {
            o.transform().SetEulerAngles(euler);
            o.transform().SetLocalScale(scale);
            o.AddComponent<CapsuleCollider>(0.25f, 4.0f, axis);
        };
    };
    const ShapeCase cases[] = {
        {"z capsule reaches its cap", capsule(2), {0, 0, 2.05f}, true},
        {"z capsule ends at its cap", capsule(2), {0, 0, 2.15f}, false},
        {"z capsule is thin across", capsule(2), {0.4f, 0, 0}, false},
        {"x capsule reaches x", capsule(0), {2.05f, 0, 0}, true},
        {"x capsule misses z", capsule(0), {0, 0, 2.05f}, false},
        {"y capsule reaches y", capsule(1), {0, -2.05f, 0}, true},
        {"y capsule pitched 90 lies along z", capsule(1, {90, 0, 0}), {0, 0, 2.05f}, true},
        {"y capsule pitched 90 no longer along y", capsule(1, {90, 0, 0}), {0, 2.05f, 0}, false},
        {"length scales along the axis", capsule(2, {}, {1, 1, 2}), {0, 0, 4.05f}, true},
        {"radius takes the larger scale across", capsule(2, {}, {1, 3, 1}), {0, 0.8f, 0}, true},
        {"cap corner is round", capsule(2), {0.2f, 0, 2.2f}, false},
    };
    RunShapeCases(std::begin(cases), std::end(cases));
}

TEST_F(PhysicsTest, CapsuleAgainstBoxGivesDepthAndNormal) {
    GameObject& horse = Make("Horse", {0, 0, 0}, 21);
    horse.AddComponent<CapsuleCollider>(0.5f, 2.0f, 1);
    auto& log = Log(horse);
    Box("Wall", {0.9f, 0, 0}, Vector3(1.0f), 16); // x 0.4..1.4: 0.1 into the capsule
    Frames();
    ASSERT_EQ(log.reports.size(), 1u);
    const Report& r = log.reports[0];
    ASSERT_GE(r.pointCount, 1);
    ExpectVec(r.first.normal, {-1, 0, 0}, 1e-2f);
    EXPECT_NEAR(r.first.separation, -0.1f, 5e-3f);
    EXPECT_NEAR(r.first.point.x, 0.4f, 5e-3f); // on the wall's face

    // Standing on a rotated ramp: the contact normal is the ramp's up.
    ResetEngine();
    GameObject& ramp = Box("Ramp", {0, 0, 0}, Vector3(10, 1, 10));
    ramp.transform().SetEulerAngles({0, 0, 30});
    GameObject& rider = Make("Rider", ramp.transform().up() * 1.45f);
    rider.AddComponent<CapsuleCollider>(0.5f, 2.0f, 1).SetCenter({0, 0, 0});
    rider.transform().SetRotation(ramp.transform().rotation());
    auto& riderLog = Log(rider);
    Frames();
    ASSERT_EQ(riderLog.reports.size(), 1u);
    ExpectVec(riderLog.reports[0].first.normal, ramp.transform().up(), 1e-2f);
    EXPECT_NEAR(riderLog.reports[0].first.separation, -0.05f, 5e-3f);
}

// Spheres meet boxes through the same exact test as capsules, whichever of the two was made first (Bullet
// hands the pair over in either order), with the sphere's radius taken from its object's scale.
TEST_F(PhysicsTest, SphereAgainstBoxGivesDepthAndNormalEitherWayRound) {
    struct Case {
        const char* what;
        bool sphereFirst;
        Vector3 sphereScale;
        float gap; // from the sphere's surface to the box's face; negative: overlapping
    };
    const Case cases[] = {
        {"sphere made first, overlapping", true, Vector3(1.0f), -0.1f},
        {"box made first, overlapping", false, Vector3(1.0f), -0.1f},
        {"flattened pickup, overlapping", false, {0.9f, 0.06f, 0.9f}, -0.05f},
        {"just apart", true, Vector3(1.0f), 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngine();
        const float radius = 0.5f * std::max({c.sphereScale.x, c.sphereScale.y, c.sphereScale.z});
        // The box is turned 90 degrees about y, so its local x face lies across the world z axis.
        auto makeBox = [&] {
            GameObject& wall = Box("Wall", {0, 0, radius + c.gap + 0.5f}, Vector3(1.0f, 1.0f, 1.0f), 16);
            wall.transform().SetEulerAngles({0, 90, 0});
            return &wall;
        };
        GameObject* wall = c.sphereFirst ? nullptr : makeBox();
        GameObject& coin = Make("Coin", {0, 0, 0}, 18);
        coin.transform().SetLocalScale(c.sphereScale);
        coin.AddComponent<SphereCollider>(0.5f);
        if (!wall) wall = makeBox();
        auto& coinLog = Log(coin);
        auto& wallLog = Log(*wall);
        Frames();
        if (c.gap > 0) {
            EXPECT_TRUE(coinLog.reports.empty());
            EXPECT_TRUE(wallLog.reports.empty());
            continue;
        }
        ASSERT_EQ(coinLog.reports.size(), 1u);
        ASSERT_EQ(wallLog.reports.size(), 1u);
        ExpectVec(coinLog.reports[0].first.normal, {0, 0, -1}, 1e-3f);
        ExpectVec(wallLog.reports[0].first.normal, {0, 0, 1}, 1e-3f);
        EXPECT_NEAR(coinLog.reports[0].first.separation, c.gap, 1e-3f);
        EXPECT_NEAR(wallLog.reports[0].first.separation, c.gap, 1e-3f);
        EXPECT_NEAR(coinLog.reports[0].first.point.z, radius + c.gap, 1e-3f); // on the wall's face
    }
}

// Colliders that did not move keep their old placement; moving, turning or swapping an ancestor moves
// them all the same.
TEST_F(PhysicsTest, CollidersFollowTheirAncestors) {
    GameObject& root = Make("Root", {0, 0, 0});
    GameObject& mid = Make("Mid", {0, 0, 0});
    mid.transform().SetParent(&root.transform());
    GameObject& part = Box("Part", {2, 0, 0});
    part.transform().SetParent(&mid.transform());
    auto& log = Log(Ball("Probe", {2, 0, 0}, 0.1f));
    auto touching = [&] {
        Frames();
        return world().Touching(*part.GetComponent<Collider>(), *log.gameObject().GetComponent<Collider>());
    };
    EXPECT_TRUE(touching());
    EXPECT_TRUE(touching()); // resting
    root.transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(touching());
    root.transform().SetPosition({4, 0, 0});
    mid.transform().SetEulerAngles({0, 180, 0}); // the part swings round to x = 4 - 2
    EXPECT_TRUE(touching());
    mid.transform().SetLocalScale({3, 1, 1}); // now at 4 - 6
    EXPECT_FALSE(touching());
    GameObject& other = Make("Other", {2, 0, 0});
    part.transform().SetParent(&other.transform(), false); // local (-6, 0, 0) under (2, 0, 0)
    EXPECT_FALSE(touching());
    part.transform().SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(touching());
    EXPECT_EQ(log.Summary(), (std::vector<std::string>{"begin Part", "stay Part", "end Part", "begin Part",
                                                       "end Part", "begin Part"}));
}

TEST_F(PhysicsTest, ShapeChangesTakeEffectNextStep) {
    GameObject& o = Box("Box", {0, 0, 0});
    GameObject& probe = Ball("Probe", {1.2f, 0, 0}, 0.1f);
    auto& log = Log(probe);
    Frames();
    EXPECT_EQ(log.reports.size(), 0u);
    o.GetComponent<BoxCollider>()->SetSize({2.5f, 1, 1});
    Frames();
    EXPECT_EQ(log.Count(Kind::Begin), 1u);
    o.GetComponent<BoxCollider>()->SetCenter({-1, 0, 0});
    Frames();
    EXPECT_EQ(log.Count(Kind::End), 1u);
    o.transform().SetLocalScale({5, 1, 1}); // the centre scales too: x -5 - 6.25 .. -5 + 6.25
    Frames();
    EXPECT_EQ(log.Count(Kind::Begin), 2u);
}

} // namespace
