// Colliders take their pose from the transform only when something up their chain changed: a collider
// deep in a hierarchy follows every ancestor, one switched off while its chain changed comes back where
// the chain now puts it, and a pickup sphere spinning in place keeps resting in the broadphase.
#include "PhysicsFixture.hpp"

using namespace physics_test;

namespace {

class Sync : public PhysicsTest {
protected:
    static bool Touching(GameObject& a, GameObject& b) {
        return world().Touching(*a.GetComponent<Collider>(), *b.GetComponent<Collider>());
    }
};

TEST_F(Sync, ADeepColliderFollowsEveryAncestor) {
    // Six levels down from the root: the box sits at the root's position plus (1, 0, 0).
    GameObject* chain[6];
    for (int i = 0; i < 6; ++i) {
        chain[i] = &Make(std::to_string(i), {0, 0, 0});
        if (i > 0) chain[i]->transform().SetParent(&chain[i - 1]->transform(), false);
    }
    chain[5]->transform().SetLocalPosition({1, 0, 0});
    chain[5]->AddComponent<BoxCollider>(Vector3(0.5f));
    GameObject& probe = Ball("Probe", {1, 0, 0}, 0.1f);
    GameObject& leaf = *chain[5];
    Frames(2);
    EXPECT_TRUE(Touching(leaf, probe));

    struct Case {
        const char* what;
        std::function<void()> change;
        bool touching;
    };
    const Case cases[] = {
        {"root moved away",
         [&] {
             chain[0]->transform().SetPosition({10, 0, 0});
         },
         false},
        {"root moved back",
         [&] {
             chain[0]->transform().SetPosition({0, 0, 0});
         },
         true},
        {"middle turned",
         [&] {
             chain[3]->transform().SetLocalEulerAngles({0, 180, 0});
         },
         false},
        {"root moved to meet it",
         [&] {
             chain[0]->transform().SetPosition({2, 0, 0});
         },
         true},
        {"middle scaled",
         [&] {
             chain[2]->transform().SetLocalScale({3, 1, 1});
         },
         false},
        {"top taken off the chain", [&] { chain[1]->transform().SetParent(nullptr, false); }, false},
        {"leaf put straight on the root", [&] { leaf.transform().SetParent(&chain[0]->transform(), false); },
         false},
        {"root moved back",
         [&] {
             chain[0]->transform().SetPosition({0, 0, 0});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Frames();
        EXPECT_EQ(Touching(leaf, probe), c.touching);
    }
}

// Colliders under one parent share one look at what is above them; a collider under another parent
// listed between them must not take that answer.
TEST_F(Sync, CollidersSharingAParentAllFollowItAndOnlyThem) {
    GameObject& fence = Make("Fence", {0, 0, 0});
    GameObject& other = Make("Other", {0, 0, 0});
    std::vector<GameObject*> rails;
    for (int i = 0; i < 4; ++i) {
        GameObject& part = Box("Rail" + std::to_string(i), {0, 0, 0}, Vector3(0.5f));
        part.transform().SetParent(&(i == 2 ? other : fence).transform(), false);
        part.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        rails.push_back(&part);
    }
    std::vector<GameObject*> probes;
    for (int i = 0; i < 4; ++i)
        probes.push_back(&Ball("Probe" + std::to_string(i), {static_cast<float>(i), 0, 0}, 0.1f));
    auto touching = [&] {
        Frames();
        std::string out;
        for (int i = 0; i < 4; ++i)
            out += Touching(*rails[static_cast<size_t>(i)], *probes[static_cast<size_t>(i)]) ? '1' : '0';
        return out;
    };
    EXPECT_EQ(touching(), "1111");
    fence.transform().SetPosition({0, 5, 0});
    EXPECT_EQ(touching(), "0010");
    fence.transform().SetPosition({0, 0, 0});
    other.SetActive(false);
    EXPECT_EQ(touching(), "1101");
    other.SetActive(true);
    fence.SetActive(false);
    EXPECT_EQ(touching(), "0010");
    fence.SetActive(true);
    other.transform().SetPosition({0, 0, 9});
    EXPECT_EQ(touching(), "1101");
}

TEST_F(Sync, AColliderSwitchedOffComesBackWhereItsChainNowIs) {
    GameObject& root = Make("Root", {0, 0, 0});
    GameObject& part = Box("Part", {0, 0, 0}, Vector3(0.5f));
    part.transform().SetParent(&root.transform());
    GameObject& probe = Ball("Probe", {5, 0, 0}, 0.1f);
    Frames();
    EXPECT_FALSE(Touching(part, probe));

    root.SetActive(false);
    Frames();
    root.transform().SetPosition({5, 0, 0}); // moved while off
    Frames();
    root.SetActive(true);
    Frames();
    EXPECT_TRUE(Touching(part, probe));

    part.GetComponent<Collider>()->SetEnabled(false);
    Frames();
    root.transform().SetPosition({0, 0, 0});
    Frames();
    part.GetComponent<Collider>()->SetEnabled(true);
    Frames();
    EXPECT_FALSE(Touching(part, probe));
}

// A sphere turning about its own centre (a pickup spinning for looks) changes nothing Bullet sees: its
// contact stays, with the same point and normal.
TEST_F(Sync, ASphereSpinningInPlaceStaysPut) {
    GameObject& coin = Ball("Coin", {0, 0, 0}, 0.5f);
    coin.transform().SetLocalScale({0.9f, 0.06f, 0.9f});
    coin.transform().SetEulerAngles({270, 0, 0});
    GameObject& horse = Box("Horse", {0.6f, 0, 0}, Vector3(0.5f));
    auto& log = Log(horse);
    Frames();
    ASSERT_EQ(log.Count(Kind::Begin), 1u);
    const ContactPoint first = log.reports[0].first;
    for (int i = 0; i < 30; ++i) {
        coin.transform().Rotate({0, 0, 1}, 12.0f);
        EXPECT_EQ(world().visitedColliderCount(), 0u); // not even looked at
        Frames();
    }
    EXPECT_EQ(log.Count(Kind::Stay), 30u);
    EXPECT_EQ(log.Count(Kind::End), 0u);
    ExpectVec(log.reports.back().first.point, first.point, 1e-5f);
    ExpectVec(log.reports.back().first.normal, first.normal, 1e-5f);
}

// Only a sphere centred on its object may ignore the object's turning: an off-centre one swings round,
// and a centred one that also moves or grows while it spins goes with it.
TEST_F(Sync, ASpinningSphereStillFollowsEverythingElse) {
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 center;
        std::function<void(Transform&)> each; // applied every frame after the turn
        bool touchingAfterHalfATurn;
    };
    const Vector3 kCentred(0.0f);
    const Case cases[] = {
        {"centred, spinning only", {0.8f, 0, 0}, kCentred, [](Transform&) {}, true},
        {"off centre: swings to the far side", {0, 0, 0}, {1, 0, 0}, [](Transform&) {}, false},
        {"centred, drifting away",
         {0.8f, 0, 0},
         kCentred,
         [](Transform& t) {
             t.Translate({0, 0.2f, 0}, Space::World);
         },
         false},
        {"centred, shrinking",
         {0.8f, 0, 0},
         kCentred,
         [](Transform& t) { t.SetLocalScale(t.localScale() * 0.9f); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngine();
        GameObject& coin = Make("Coin", c.at);
        coin.AddComponent<SphereCollider>(0.5f, c.center);
        GameObject& probe = Box("Probe", {1.2f, 0, 0}, Vector3(0.5f)); // x 0.95 .. 1.45
        Frames();
        ASSERT_TRUE(Touching(coin, probe));
        for (int i = 0; i < 15; ++i) {
            coin.transform().Rotate({0, 0, 1}, 12.0f);
            c.each(coin.transform());
            Frames();
        }
        EXPECT_EQ(Touching(coin, probe), c.touchingAfterHalfATurn);
    }
}

// A sync visits only the colliders told of a change: none on a resting course, every collider of a
// pool switched on, and those Bullet must drop when it goes off again; contacts follow as before.
TEST_F(Sync, ASyncVisitsOnlyTheCollidersThatChanged) {
    GameObject& pool = Make("pool", {0, 0, 0});
    pool.SetActive(false);
    for (int i = 0; i < 500; ++i) {
        GameObject& box = Box("parked", {0, 0, static_cast<float>(i)});
        box.transform().SetParent(&pool.transform());
    }
    Ball("Probe", {0, 0, 3}, 0.2f);
    GameObject& other = Ball("Other", {40, 0, 0}, 0.2f);
    Frames(2);
    EXPECT_EQ(world().visitedColliderCount(), 0u);
    EXPECT_EQ(world().contactCount(), 0u);
    pool.SetActive(true);
    EXPECT_EQ(world().visitedColliderCount(), 500u);
    Frames(1);
    EXPECT_EQ(world().visitedColliderCount(), 0u);
    EXPECT_GT(world().contactCount(), 0u);
    pool.SetActive(false);
    other.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(world().visitedColliderCount(), 501u);
    Frames(1);
    EXPECT_EQ(world().contactCount(), 0u);
    EXPECT_EQ(world().visitedColliderCount(), 0u);
    // A changed layer matrix reaches every collider Bullet holds (the probe), none of the parked ones.
    world().IgnoreLayerCollision(3, 4);
    EXPECT_EQ(world().visitedColliderCount(), 1u);
}

// The world hears of a change through the transforms' watcher counts, so they must follow every way a
// hierarchy is built and rebuilt: a collider made before its parents were joined, a subtree moved under
// another grandparent (the old one no longer moves it), a middle object taken out.
TEST_F(Sync, AColliderFollowsItsGrandparentHoweverTheChainWasBuilt) {
    struct Case {
        const char* what;
        // Returns the object whose move must carry the leaf; the leaf starts at (1, 0, 0).
        std::function<GameObject&(GameObject& leaf)> build;
    };
    const Case cases[] = {
        {"collider first, then parent, then grandparent",
         [](GameObject& leaf) -> GameObject& {
             GameObject& parent = Make("Parent", {0, 0, 0});
             leaf.transform().SetParent(&parent.transform());
             GameObject& grand = Make("Grand", {0, 0, 0});
             parent.transform().SetParent(&grand.transform());
             return grand;
         }},
        {"moved from one grandparent to another",
         [](GameObject& leaf) -> GameObject& {
             GameObject& oldGrand = Make("OldGrand", {0, 0, 0});
             GameObject& parent = Make("Parent", {0, 0, 0});
             parent.transform().SetParent(&oldGrand.transform());
             leaf.transform().SetParent(&parent.transform());
             Frames();
             GameObject& grand = Make("Grand", {0, 0, 0});
             parent.transform().SetParent(&grand.transform());
             oldGrand.transform().SetPosition({0, 30, 0}); // no longer above it
             return grand;
         }},
        {"middle object taken out and deleted",
         [](GameObject& leaf) -> GameObject& {
             GameObject& grand = Make("Grand", {0, 0, 0});
             GameObject& middle = Make("Middle", {0, 0, 0});
             middle.transform().SetParent(&grand.transform());
             leaf.transform().SetParent(&middle.transform());
             Frames();
             leaf.transform().SetParent(&grand.transform());
             GameObject::Destroy(&middle);
             return grand;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngine();
        GameObject& leaf = Box("Leaf", {1, 0, 0}, Vector3(0.5f));
        GameObject& probe = Ball("Probe", {1, 0, 0}, 0.1f);
        GameObject& grand = c.build(leaf);
        Frames(2);
        ASSERT_TRUE(Touching(leaf, probe));
        grand.transform().SetPosition({0, 0, 5});
        Frames();
        EXPECT_FALSE(Touching(leaf, probe));
        probe.transform().SetPosition({1, 0, 5});
        Frames();
        EXPECT_TRUE(Touching(leaf, probe));
    }
}

// Switching a parent off and on within one frame leaves the collider where it was; a child switched on
// while its parent was off hears nothing then, and must still come in when the parent does.
TEST_F(Sync, AColliderComesBackAfterItsParentWasSwitchedOffAndOnInOneFrame) {
    GameObject& parent = Make("Parent", {0, 0, 0});
    GameObject& part = Box("Part", {0, 0, 0}, Vector3(0.5f));
    part.transform().SetParent(&parent.transform());
    GameObject& probe = Ball("Probe", {0, 0, 0}, 0.1f);
    part.SetActive(false);
    Frames();
    ASSERT_FALSE(Touching(part, probe));

    parent.SetActive(false);
    part.SetActive(true);
    parent.SetActive(true);
    Frames();
    EXPECT_TRUE(Touching(part, probe));

    parent.SetActive(false);
    parent.transform().SetPosition({0, 0, 4});
    parent.SetActive(true);
    Frames();
    EXPECT_FALSE(Touching(part, probe));
    probe.transform().SetPosition({0, 0, 4});
    Frames();
    EXPECT_TRUE(Touching(part, probe));
}

// A layer change of a resting collider (its own object's, or through a parent's recursive one) reaches
// its broadphase filter at the next step, with nothing moved.
TEST_F(Sync, ALayerChangeOfARestingColliderTakesEffect) {
    constexpr int kWall = 3, kGhost = 4, kOther = 5;
    world().IgnoreLayerCollision(kGhost, kWall);
    GameObject& holder = Make("Holder", {0, 0, 0}, kWall);
    GameObject& wall = Box("Wall", {0, 0, 0}, Vector3(1.0f), kWall);
    wall.transform().SetParent(&holder.transform());
    GameObject& ghost = Ball("Ghost", {0, 0, 0}, 0.3f, kGhost);
    Frames(2);
    ASSERT_FALSE(Touching(wall, ghost));
    struct Case {
        const char* what;
        std::function<void()> change;
        bool touching;
    };
    const Case cases[] = {
        {"ghost on another layer", [&] { ghost.SetLayer(kOther); }, true},
        {"ghost back", [&] { ghost.SetLayer(kGhost); }, false},
        {"wall's holder set recursively", [&] { holder.SetLayerRecursively(kOther); }, true},
        {"wall's holder set back recursively", [&] { holder.SetLayerRecursively(kWall); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Frames(2);
        EXPECT_EQ(Touching(wall, ghost), c.touching);
    }
}

// Moves colliders after the physics step and destroys one in the same frame, so it is deleted while the
// next sync may still have it to visit; the last collider takes its place in the world's list and must
// keep its own change, whether or not the doomed one had one.
class MoveAndDestroy : public Behaviour {
public:
    GameObject* doomed = nullptr;
    GameObject* mover = nullptr;
    bool moveDoomed = false;
    void LateUpdate() override {
        if (!doomed) return;
        if (moveDoomed) doomed->transform().SetPosition({0, 9, 0});
        mover->transform().SetPosition({3, 0, 0});
        GameObject::Destroy(doomed);
        doomed = nullptr;
    }
};

TEST_F(Sync, AColliderDestroyedBeforeTheNextSyncLeavesTheOthersChanges) {
    for (bool moveDoomed : {true, false}) {
        SCOPED_TRACE(moveDoomed ? "doomed one moved first" : "doomed one resting");
        ResetEngine();
        GameObject& probe = Ball("Probe", {3, 0, 0}, 0.1f);
        GameObject& restingProbe = Ball("RestingProbe", {10, 0, 0}, 0.1f);
        GameObject& doomed = Box("Doomed", {0, 0, 0}, Vector3(0.5f));
        GameObject& resting = Box("Resting", {10, 0, 0}, Vector3(0.5f));
        GameObject& mover = Box("Mover", {0, 0, 0}, Vector3(0.5f)); // the last in the list
        Frames();
        ASSERT_FALSE(Touching(mover, probe));
        ASSERT_TRUE(Touching(resting, restingProbe));
        auto& script = Make("Script", {0, 0, 100}).AddComponent<MoveAndDestroy>();
        script.doomed = &doomed;
        script.mover = &mover;
        script.moveDoomed = moveDoomed;
        const size_t before = world().colliderCount();
        Frames(); // moves and deletes the doomed one at the end of the frame
        EXPECT_EQ(world().colliderCount(), before - 1);
        Frames();
        EXPECT_TRUE(Touching(mover, probe));
        EXPECT_TRUE(Touching(resting, restingProbe));
    }
}

} // namespace
