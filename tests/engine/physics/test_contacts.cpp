// Contact begin / stay / end: sequencing, what a report carries, and when contacts end.
#include "PhysicsFixture.hpp"

using namespace physics_test;

namespace {

using Lines = std::vector<std::string>;

// A ball of radius 0.5 rolled along x past a unit box at the origin: it touches while x > -1.
class RollPast : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject& fence = Make("Fence", {0, 0, 0});
        wall = &Box("Wall", {0, 0, 0}, Vector3(1.0f), 16);
        wall->transform().SetParent(&fence.transform());
        ball = &Ball("Ball", {-3, 0, 0}, 0.5f, 21);
        wallLog = &Log(*wall);
        ballLog = &Log(*ball);
    }
    void RollTo(float x) {
        ball->transform().SetPosition({x, 0, 0});
        Frames();
    }

    GameObject* wall = nullptr;
    GameObject* ball = nullptr;
    ContactLog* wallLog = nullptr;
    ContactLog* ballLog = nullptr;
};

TEST_F(RollPast, BeginStayEndReachBothObjects) {
    for (float x : {-3.0f, -1.2f, -0.8f, -0.6f, -0.6f, 2.0f, 3.0f})
        RollTo(x);
    EXPECT_EQ(ballLog->Summary(), (Lines{"begin Wall", "stay Wall", "stay Wall", "end Wall"}));
    EXPECT_EQ(wallLog->Summary(), (Lines{"begin Ball", "stay Ball", "stay Ball", "end Ball"}));
    // Frames 0 and 1 do not touch; the begin is frame 2 and the end frame 5.
    EXPECT_EQ(ballLog->reports.front().frame, 2u);
    EXPECT_EQ(ballLog->reports.back().frame, 5u);
    EXPECT_EQ(wallLog->reports.back().frame, 5u);
}

TEST_F(RollPast, ReportCarriesTheOtherObjectAndItsPoints) {
    RollTo(-0.8f); // 0.2 deep
    ASSERT_EQ(ballLog->reports.size(), 1u);
    ASSERT_EQ(wallLog->reports.size(), 1u);
    const Report& seenByBall = ballLog->reports[0];
    EXPECT_EQ(seenByBall.other, "Wall");
    EXPECT_EQ(seenByBall.otherLayer, 16);
    EXPECT_EQ(seenByBall.otherParent, "Fence");
    EXPECT_FALSE(seenByBall.isTrigger);
    EXPECT_EQ(seenByBall.thisCollider, ball->GetComponent<Collider>());
    EXPECT_EQ(seenByBall.otherCollider, wall->GetComponent<Collider>());
    ASSERT_GE(seenByBall.pointCount, 1);
    // On the wall's face, pointing from the wall to the ball.
    ExpectVec(seenByBall.first.point, {-0.5f, 0, 0});
    ExpectVec(seenByBall.first.normal, {-1, 0, 0});
    EXPECT_NEAR(seenByBall.first.separation, -0.2f, 1e-3f);

    const Report& seenByWall = wallLog->reports[0];
    EXPECT_EQ(seenByWall.other, "Ball");
    EXPECT_EQ(seenByWall.otherLayer, 21);
    EXPECT_EQ(seenByWall.otherParent, "");
    // On the ball's surface, pointing from the ball to the wall.
    ExpectVec(seenByWall.first.point, {-0.3f, 0, 0});
    ExpectVec(seenByWall.first.normal, {1, 0, 0});
    EXPECT_NEAR(seenByWall.first.separation, -0.2f, 1e-3f);

    RollTo(3.0f);
    EXPECT_EQ(ballLog->reports.back().kind, Kind::End);
    EXPECT_EQ(ballLog->reports.back().pointCount, 0); // the shapes no longer touch
}

// Contacts come between Update and LateUpdate.
class PhaseLog : public ContactLog {
public:
    std::vector<std::string> phases;
    void Update() override { phases.push_back("Update"); }
    void LateUpdate() override { phases.push_back("LateUpdate"); }
    void OnContactBegin(const Contact& c) override {
        phases.push_back("Begin");
        ContactLog::OnContactBegin(c);
    }
};

TEST_F(PhysicsTest, ContactsArriveInThePhysicsPhase) {
    Box("Wall", {0, 0, 0});
    auto& log = Ball("Ball", {0.9f, 0, 0}).AddComponent<PhaseLog>();
    Frames();
    EXPECT_EQ(log.phases, (Lines{"Update", "Begin", "LateUpdate"}));
}

struct GapCase {
    const char* what;
    std::function<void()> build; // makes "A" and "B"
    bool touching;
};

// Bullet keeps points for shapes that are merely close; only a real overlap counts.
TEST_F(PhysicsTest, NearMissesDoNotCount) {
    auto box = [](const char* n, Vector3 p) { Box(n, p); };
    auto sphere = [](const char* n, Vector3 p) { Ball(n, p, 0.5f); };
    auto capsule = [](const char* n, Vector3 p) { Make(n, p).AddComponent<CapsuleCollider>(0.5f, 2.0f, 1); };
    const GapCase cases[] = {
        {"sphere-box gap 0.005",
         [&] {
             box("A", {0, 0, 0});
             sphere("B", {1.005f, 0, 0});
         },
         false},
        {"sphere-box gap 0.015",
         [&] {
             box("A", {0, 0, 0});
             sphere("B", {1.015f, 0, 0});
         },
         false},
        {"sphere-box overlap 0.01",
         [&] {
             box("A", {0, 0, 0});
             sphere("B", {0.99f, 0, 0});
         },
         true},
        {"box-box gap 0.01",
         [&] {
             box("A", {0, 0, 0});
             box("B", {1.01f, 0, 0});
         },
         false},
        {"box-box overlap 0.01",
         [&] {
             box("A", {0, 0, 0});
             box("B", {0.99f, 0, 0});
         },
         true},
        {"capsule-box gap 0.01",
         [&] {
             box("A", {0, 0, 0});
             capsule("B", {1.01f, 0, 0});
         },
         false},
        {"capsule-box overlap 0.01",
         [&] {
             box("A", {0, 0, 0});
             capsule("B", {0.99f, 0, 0});
         },
         true},
        {"capsule cap over box gap",
         [&] {
             box("A", {0, 0, 0});
             capsule("B", {0, 1.51f, 0});
         },
         false},
        {"sphere-sphere gap 0.01",
         [&] {
             sphere("A", {0, 0, 0});
             sphere("B", {1.01f, 0, 0});
         },
         false},
        {"sphere-sphere overlap",
         [&] {
             sphere("A", {0, 0, 0});
             sphere("B", {0.99f, 0, 0});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngine();
        c.build();
        auto& log = Log(*GameObject::Find("A"));
        Frames(3);
        EXPECT_EQ(log.Count(Kind::Begin), c.touching ? 1u : 0u);
        EXPECT_EQ(world().contactCount(), c.touching ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, TriggerFlagIsSetWhenEitherSideIsATrigger) {
    for (int triggerSide = 0; triggerSide < 3; ++triggerSide) {
        SCOPED_TRACE(triggerSide);
        ResetEngine();
        GameObject& water = Box("Water", {0, 0, 0}, Vector3(4, 0.2f, 4), 24);
        GameObject& horse = Ball("Horse", {0, 0.5f, 0}, 0.5f, 21);
        water.GetComponent<Collider>()->SetTrigger(triggerSide == 1);
        horse.GetComponent<Collider>()->SetTrigger(triggerSide == 2);
        auto& horseLog = Log(horse);
        auto& waterLog = Log(water);
        Frames();
        ASSERT_EQ(horseLog.reports.size(), 1u);
        ASSERT_EQ(waterLog.reports.size(), 1u);
        EXPECT_EQ(horseLog.reports[0].isTrigger, triggerSide != 0);
        EXPECT_EQ(waterLog.reports[0].isTrigger, triggerSide != 0);
        // Triggers carry points too: a splash is placed at the first one.
        EXPECT_GE(horseLog.reports[0].pointCount, 1);
    }
}

// Deactivating either object, its parent, or disabling a collider ends the contact for both sides;
// switching it back on begins it again.
TEST_F(RollPast, SwitchingOffEndsTheContactAndOnBeginsItAgain) {
    struct Case {
        const char* what;
        std::function<void(bool on)> set;
    };
    const Case cases[] = {
        {"ball object", [&](bool on) { ball->SetActive(on); }},
        {"wall object", [&](bool on) { wall->SetActive(on); }},
        {"wall's parent", [&](bool on) { wall->transform().parent()->gameObject().SetActive(on); }},
        {"ball collider", [&](bool on) { ball->GetComponent<Collider>()->SetEnabled(on); }},
        {"wall collider", [&](bool on) { wall->GetComponent<Collider>()->SetEnabled(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RollTo(-0.8f);
        ballLog->reports.clear();
        wallLog->reports.clear();
        c.set(false);
        Frames(2);
        EXPECT_EQ(ballLog->Summary(), (Lines{"end Wall"}));
        EXPECT_EQ(wallLog->Summary(), (Lines{"end Ball"}));
        EXPECT_EQ(world().contactCount(), 0u);
        c.set(true);
        Frames();
        EXPECT_EQ(ballLog->Summary(), (Lines{"end Wall", "begin Wall"}));
        EXPECT_EQ(wallLog->Summary(), (Lines{"end Ball", "begin Ball"}));
        ballLog->reports.clear();
        wallLog->reports.clear();
    }
}

TEST_F(RollPast, DestroyedObjectEndsItsContactsForTheOtherSide) {
    RollTo(-0.8f);
    // The end arrives while the scene deletes objects; the survivor may still create some (an effect),
    // whichever objects are still to be visited.
    Box("Later", {50, 0, 0});
    wallLog->onReport = [](ContactLog&, Kind k, const Contact&) {
        if (k == Kind::End)
            for (int i = 0; i < 64; ++i)
                GameObject::Create("Dust");
    };
    GameObject::Destroy(ball);
    Frames(); // the ball still lives through this frame and is deleted at its end
    EXPECT_EQ(wallLog->Summary(), (Lines{"begin Ball", "stay Ball", "end Ball"}));
    EXPECT_EQ(wallLog->reports[2].frame, wallLog->reports[1].frame);
    EXPECT_EQ(world().contactCount(), 0u);
    Frames(2);
    EXPECT_EQ(wallLog->reports.size(), 3u);
}

TEST_F(RollPast, DestroyedColliderEndsTheContactForBothSides) {
    RollTo(-0.8f);
    GameObject::Destroy(wall->GetComponent<Collider>());
    Frames();
    EXPECT_EQ(wallLog->Summary(), (Lines{"begin Ball", "stay Ball", "end Ball"}));
    EXPECT_EQ(ballLog->Summary(), (Lines{"begin Wall", "stay Wall", "end Wall"}));
    EXPECT_EQ(world().colliderCount(), 1u);
}

// A pickup that removes itself on contact: the toucher still hears the begin in the same step, then
// the end once the pickup is gone, and nothing afterwards.
TEST_F(PhysicsTest, DestroyingFromInsideACallbackIsSafe) {
    GameObject& coin = Ball("Coin", {0, 0, 0}, 0.5f, 18);
    GameObject& horse = Ball("Horse", {0.5f, 0, 0}, 0.5f, 21);
    auto& coinLog = Log(coin);
    auto& horseLog = Log(horse);
    coinLog.onReport = [](ContactLog& self, Kind k, const Contact&) {
        if (k == Kind::Begin) GameObject::Destroy(&self.gameObject());
    };
    Handle<GameObject> coinHandle(&coin);
    Frames(3);
    EXPECT_FALSE(coinHandle);
    EXPECT_EQ(horseLog.Summary(), (Lines{"begin Coin", "end Coin"}));
    EXPECT_EQ(horseLog.reports[0].frame, horseLog.reports[1].frame);
}

// Destroying at once from a callback: reports that were still to come for the dead object are dropped,
// those owed to the living are kept, nothing dangles (the asan build checks that).
TEST_F(PhysicsTest, DestroyingAtOnceFromInsideACallbackIsSafe) {
    GameObject& horse = Ball("Horse", {0, 0, 0}); // lowest serial: its pairs come first
    GameObject& bar = Box("Bar", {0.8f, 0, 0});
    GameObject& pole = Box("Pole", {-0.8f, 0, 0});
    Lines heardByHorse; // kept outside the horse, which dies mid-step
    Log(horse).onReport = [&](ContactLog&, Kind k, const Contact& c) {
        heardByHorse.push_back(std::string(KindName(k)) + " " + c.otherName());
    };
    auto& barLog = Log(bar);
    auto& poleLog = Log(pole);
    barLog.onReport = [](ContactLog&, Kind k, const Contact& c) {
        if (k == Kind::Begin) SceneManager::Active().DestroyImmediate(*c.other);
    };
    Frames(3);
    EXPECT_EQ(GameObject::Find("Horse"), nullptr);
    // The horse's side of the bar pair went out before the bar's; its pole pair had not begun.
    EXPECT_EQ(heardByHorse, (Lines{"begin Bar"}));
    EXPECT_EQ(barLog.Summary(), (Lines{"begin Horse", "end Horse"}));
    EXPECT_EQ(poleLog.Summary(), (Lines{})); // its begin never went out
    EXPECT_EQ(world().contactCount(), 0u);
}

TEST_F(PhysicsTest, ObjectDestroyingItselfAtOnceInACallbackIsSafe) {
    GameObject& a = Ball("A", {0, 0, 0});
    GameObject& b = Ball("B", {0.8f, 0, 0});
    Handle<GameObject> aHandle(&a);
    Log(a).onReport = [](ContactLog& self, Kind, const Contact&) {
        SceneManager::Active().DestroyImmediate(self.gameObject()); // nothing may touch `self` after this
    };
    auto& bLog = Log(b);
    Frames(2);
    EXPECT_FALSE(aHandle);
    EXPECT_EQ(bLog.Summary(), (Lines{})); // a went first and took the pair with it
}

TEST_F(PhysicsTest, LayerIgnoreMatrix) {
    PhysicsWorld& w = world();
    EXPECT_FALSE(w.GetIgnoreLayerCollision(21, 16));
    w.IgnoreLayerCollision(21, 16);
    EXPECT_TRUE(w.GetIgnoreLayerCollision(21, 16));
    EXPECT_TRUE(w.GetIgnoreLayerCollision(16, 21));
    EXPECT_FALSE(w.GetIgnoreLayerCollision(21, 21));
    w.IgnoreLayerCollision(40, 16); // out of range: nothing happens
    EXPECT_FALSE(w.GetIgnoreLayerCollision(40, 16));

    GameObject& horse = Ball("Horse", {0, 0, 0}, 0.5f, 21);
    Box("Bar", {0.8f, 0, 0}, Vector3(1.0f), 16);
    Box("Gate", {-0.8f, 0, 0}, Vector3(1.0f), 17);
    auto& log = Log(horse);
    Frames();
    EXPECT_EQ(log.Summary(), (Lines{"begin Gate"}));

    w.IgnoreLayerCollision(21, 16, false);
    w.IgnoreLayerCollision(17, 21, true);
    Frames();
    EXPECT_EQ(log.Summary(), (Lines{"begin Gate", "end Gate", "begin Bar"}));

    // Moving an object to an ignored layer ends its contacts too.
    log.reports.clear();
    GameObject::Find("Bar")->SetLayer(17);
    Frames();
    EXPECT_EQ(log.Summary(), (Lines{"end Bar"}));

    // The matrix lives with the world: a fresh engine collides on every layer.
    ResetEngine();
    EXPECT_FALSE(world().GetIgnoreLayerCollision(17, 21));
}

TEST_F(PhysicsTest, PartsOfOneThingDoNotTouchButSiblingsDo) {
    GameObject& root = Box("Root", {0, 0, 0});
    root.AddComponent<SphereCollider>(0.6f); // a second collider on the same object
    GameObject& child = Box("Child", {0.5f, 0, 0});
    child.transform().SetParent(&root.transform());
    GameObject& grandChild = Box("GrandChild", {0.6f, 0, 0});
    grandChild.transform().SetParent(&child.transform());
    GameObject& sibling = Box("Sibling", {0.4f, 0.3f, 0});
    sibling.transform().SetParent(&root.transform());
    auto& rootLog = Log(root);
    auto& siblingLog = Log(sibling);
    Frames();
    EXPECT_EQ(rootLog.reports.size(), 0u);
    // The sibling touches the child and the grandchild, not the common root.
    EXPECT_EQ(siblingLog.Summary(), (Lines{"begin Child", "begin GrandChild"}));
}

TEST_F(PhysicsTest, EachColliderPairIsItsOwnContact) {
    GameObject& horse = Ball("Horse", {0, 0, 0});
    auto& head = horse.AddComponent<SphereCollider>(0.3f, Vector3(0, 0, 0.8f));
    Box("Fence", {0, 0, 0.55f}, Vector3(3, 1, 0.2f)); // z 0.45..0.65: both spheres reach into it
    auto& log = Log(horse);
    Frames();
    ASSERT_EQ(log.Summary(), (Lines{"begin Fence", "begin Fence"}));
    EXPECT_EQ(log.reports[0].thisCollider, horse.GetComponent<Collider>());
    EXPECT_EQ(log.reports[1].thisCollider, &head);
}

// Reports reach the behaviours an object has now: after components between and around them were
// destroyed, and one added later, each behaviour hears its stays once and a destroyed one none.
TEST_F(PhysicsTest, ReportsFollowTheObjectsComponentsAsTheyChange) {
    GameObject& horse = Ball("Horse", {0, 0, 0});
    auto& first = Log(horse);
    auto& doomed = Log(horse);
    auto& extraCollider = horse.AddComponent<SphereCollider>(0.1f, Vector3(0, 5, 0)); // touches nothing
    auto& last = Log(horse);
    Box("Fence", {0, 0, 0.55f}, Vector3(3, 1, 0.2f));
    Frames();
    GameObject::Destroy(&doomed);
    GameObject::Destroy(&extraCollider);
    Frames(); // both go at the end of this frame
    auto& added = Log(horse);
    Frames(2);
    EXPECT_EQ(first.Summary(), (Lines{"begin Fence", "stay Fence", "stay Fence", "stay Fence"}));
    EXPECT_EQ(last.Summary(), first.Summary());
    EXPECT_EQ(added.Summary(), (Lines{"stay Fence", "stay Fence"})); // the pair began before it came
    EXPECT_EQ(horse.components().size(), 4u);                        // the ball and three logs
}

// An object that leaves one contact and enters another in one step hears the end first, whatever the
// order of the pairs.
TEST_F(PhysicsTest, EndsComeBeforeBeginsInAStep) {
    GameObject& horse = Ball("Horse", {5, 0, 0});
    Box("Near", {0, 0, 0});
    Box("Far", {5, 0, 0});
    auto& log = Log(horse);
    Frames();
    horse.transform().SetPosition({0.5f, 0, 0});
    Frames();
    EXPECT_EQ(log.Summary(), (Lines{"begin Far", "end Far", "begin Near"}));
}

TEST_F(PhysicsTest, InactiveAndDisabledBehavioursHearNoBeginOrStay) {
    GameObject& horse = Ball("Horse", {0, 0, 0});
    Box("Bar", {0.8f, 0, 0});
    auto& on = Log(horse);
    auto& off = Log(horse);
    off.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(on.Summary(), (Lines{"begin Bar", "stay Bar"}));
    EXPECT_TRUE(off.reports.empty());
}

} // namespace
