// Ray and sphere queries: what they hit, layer masks, triggers, and objects moved this frame.
#include "PhysicsFixture.hpp"

using namespace physics_test;

namespace {

// Three unit boxes on the x axis serve as targets for rays and overlap spheres asked directly of
// the world. SetUp rebuilds them before each test: Near spans x -0.5 to 0.5, Far 4.5 to 5.5, and
// the trigger Water -5.5 to -4.5, each on its own layer so that a mask can single one out. The
// expected distances and radii in the tests are worked out from those faces, so moving or resizing
// a box means recalculating them.
class Queries : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Near", {0, 0, 0}, Vector3(1.0f), 16);
        Box("Far", {5, 0, 0}, Vector3(1.0f), 19);
        Box("Water", {-5, 0, 0}, Vector3(1.0f), 24).GetComponent<Collider>()->SetTrigger(true);
    }
    static uint32_t Bit(int layer) { return 1u << layer; }
};

TEST_F(Queries, RaycastFindsTheClosestHit) {
    // The direction has length 3, yet the distance checked below is 1.5 world units, from x -2 to
    // the face at -0.5, not the 0.5 that a multiple of the direction would give.
    auto hit = world().Raycast({-2, 0, 0}, {3, 0, 0}); // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Near");
    ExpectVec(hit->point, {-0.5f, 0, 0});
    ExpectVec(hit->normal, {-1, 0, 0});
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
}

TEST_F(Queries, RaycastRespectsMaskDistanceAndTriggers) {
    struct Case {
        const char* what;
        Vector3 origin, dir;
        float maxDistance;
        uint32_t mask;
        QueryTriggers triggers;
        const char* expected; // nullptr: no hit
    };
    // The lengths 1.4 and 1.6 bracket the 1.5 from the origin to Near's face. The infinite ray
    // starts at x -200 and crosses Water first, so it must ignore triggers to reach Near.
    const Case cases[] = {
        {"mask skips the near box", {-2, 0, 0}, {1, 0, 0}, 100, Bit(19), QueryTriggers::Collide, "Far"},
        {"too short", {-2, 0, 0}, {1, 0, 0}, 1.4f, PhysicsWorld::kAllLayers, QueryTriggers::Collide, nullptr},
        {"just long enough",
         {-2, 0, 0},
         {1, 0, 0},
         1.6f,
         PhysicsWorld::kAllLayers,
         QueryTriggers::Collide,
         "Near"},
        {"hits a trigger",
         {-2, 0, 0},
         {-1, 0, 0},
         100,
         PhysicsWorld::kAllLayers,
         QueryTriggers::Collide,
         "Water"},
        {"or passes through it",
         {-2, 0, 0},
         {-1, 0, 0},
         100,
         PhysicsWorld::kAllLayers,
         QueryTriggers::Ignore,
         nullptr},
        {"zero direction",
         {-2, 0, 0},
         {0, 0, 0},
         100,
         PhysicsWorld::kAllLayers,
         QueryTriggers::Collide,
         nullptr},
        {"zero length", {-2, 0, 0}, {1, 0, 0}, 0, PhysicsWorld::kAllLayers, QueryTriggers::Collide, nullptr},
        {"infinite length",
         {-200, 0, 0},
         {1, 0, 0},
         std::numeric_limits<float>::infinity(),
         PhysicsWorld::kAllLayers,
         QueryTriggers::Ignore,
         "Near"},
        {"starting inside a shape skips it",
         {0, 0, 0},
         {1, 0, 0},
         100,
         PhysicsWorld::kAllLayers,
         QueryTriggers::Collide,
         "Far"},
        {"misses above",
         {-2, 2, 0},
         {1, 0, 0},
         100,
         PhysicsWorld::kAllLayers,
         QueryTriggers::Collide,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = world().Raycast(c.origin, c.dir, c.maxDistance, c.mask, c.triggers);
        // Stops the test at the first row whose hit or miss is wrong.
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        if (hit) {
            EXPECT_EQ(hit->gameObject().name(), c.expected);
        }
    }
}

TEST_F(Queries, QueriesSeeObjectsMovedThisFrameAndSkipInactiveOnes) {
    GameObject* near = GameObject::Find("Near");
    // Near now spans z 2.5 to 3.5, so the ray along x passes its old place and reaches Far, while
    // the ray along z finds it at once.
    near->transform().SetPosition({0, 0, 3}); // no physics step since
    EXPECT_EQ(world().Raycast({-2, 0, 0}, {1, 0, 0})->gameObject().name(), "Far");
    EXPECT_EQ(world().Raycast({0, 0, -2}, {0, 0, 1})->gameObject().name(), "Near");
    near->SetActive(false);
    EXPECT_FALSE(world().Raycast({0, 0, -2}, {0, 0, 1}));
    // Switched back on first, so that the disabled collider alone can explain the next miss.
    near->SetActive(true);
    near->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(world().Raycast({0, 0, -2}, {0, 0, 1}));
}

TEST_F(Queries, OverlapSphereListsOverlappingCollidersInCreationOrder) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs)
            out.push_back(c->gameObject().name());
        return out;
    };
    using Names = std::vector<std::string>;
    // Both facing sides are 2.0 from the centre, so distance cannot decide the order of the two
    // names.
    EXPECT_EQ(names(world().OverlapSphere({2.5f, 0, 0}, 2.2f)), (Names{"Near", "Far"}));
    EXPECT_EQ(names(world().OverlapSphere({2.5f, 0, 0}, 1.9f)), (Names{})); // both 0.1 short
    EXPECT_EQ(names(world().OverlapSphere({2.5f, 0, 0}, 2.2f, Bit(19))), (Names{"Far"}));
    EXPECT_EQ(names(world().OverlapSphere({-5, 0, 0}, 0.1f)), (Names{"Water"})); // centre inside
    EXPECT_EQ(names(world().OverlapSphere({-5, 0, 0}, 0.1f, PhysicsWorld::kAllLayers, QueryTriggers::Ignore)),
              (Names{}));

    // Every shape kind is found, each once however many points it touches in.
    Ball("Sphere", {0, 3, 0}, 0.5f);
    // The capsule spans z 0.5 to 3.5 and the ball ends at z 0.5. The query sphere spans z 0.45 to
    // 1.35, so it meets both.
    Make("Capsule", {0, 3, 2}).AddComponent<CapsuleCollider>(0.5f, 3.0f, 2);
    EXPECT_EQ(names(world().OverlapSphere({0, 3, 0.9f}, 0.45f)), (Names{"Sphere", "Capsule"}));

    // Starts with null entries, which the names helper would dereference if the call left them in
    // place.
    std::vector<Collider*> reused{nullptr, nullptr, nullptr};
    EXPECT_EQ(world().OverlapSphere({0, 0, 0}, 0.2f, reused), 1u);
    EXPECT_EQ(names(reused), (Names{"Near"}));
    // The centre lies inside Near, so only the negative radius can account for the zero.
    EXPECT_EQ(world().OverlapSphere({0, 0, 0}, -1.0f, reused), 0u);
}

} // namespace
