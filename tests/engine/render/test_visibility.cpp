// Visibility: which renderers some camera sees, and the callbacks when that changes.
#include "RenderModelFixture.hpp"

#include "engine/render/VisibilitySystem.hpp"

#include <functional>

using namespace eng;

namespace {

// Places cameras and boxes in a scene, runs frames with SceneManager::Step and checks which
// renderers count as seen. Results are read from isVisible, from the callbacks and from the lists
// and counts VisibilitySystem gives out. Watchers sit beside a renderer and write their callbacks
// to one log owned by the fixture, so its entries also show the order of events across objects.
// Visibility is settled during a Step, so a test makes its change, steps, and only then asserts on
// isVisible or the log.
class Watcher : public Behaviour {
public:
    // Borrowed from the fixture and used unchecked, so it must be set before the first Step that
    // could raise a callback; Watch does so as soon as it adds the component.
    std::vector<std::string>* log = nullptr;
    void OnBecameVisible() override { log->push_back(gameObject().name() + " visible"); }
    void OnBecameInvisible() override { log->push_back(gameObject().name() + " invisible"); }
};

class VisibilityTest : public trv_test::RenderModel {
protected:
    Watcher& Watch(MeshRenderer& r) {
        auto& w = r.gameObject().AddComponent<Watcher>();
        w.log = &log;
        return w;
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(VisibilityTest, CallbacksFireAsTheCameraTurnsAwayAndBack) {
    Camera& cam = AddCamera();
    MeshRenderer& box = AddBox({0, 0, 10}, 0, "Horse");
    Watch(box);
    struct Step {
        float yaw;
        bool visible;
        std::vector<std::string> events;
    };
    // The rows run in order on one scene, each starting from the visibility the last one left. An
    // empty list means the state did not change: at yaw 10 the box is still in view, at 180 it is
    // still out of it.
    const Step steps[] = {
        {0, true, {"Horse visible"}},   {10, true, {}}, {90, false, {"Horse invisible"}}, {180, false, {}},
        {-20, true, {"Horse visible"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "yaw " << s.yaw);
        log.clear();
        cam.transform().SetEulerAngles({0, s.yaw, 0});
        SceneManager::Step();
        EXPECT_EQ(box.isVisible(), s.visible);
        EXPECT_EQ(log, s.events);
    }
}

TEST_F(VisibilityTest, AnyEnabledCameraCounts) {
    Camera& front = AddCamera({0, 0, 0}, {0, 0, 0});
    Camera& back = AddCamera({0, 0, 20}, {0, 180, 0});
    MeshRenderer& box = AddBox({0, 0, 10});
    Watch(box);
    SceneManager::Step();
    EXPECT_TRUE(box.isVisible());
    front.SetEnabled(false);
    SceneManager::Step();
    EXPECT_TRUE(box.isVisible()); // the other still sees it
    // Switching off the camera's object must count just as disabling the component did for the
    // first camera.
    back.gameObject().SetActive(false);
    SceneManager::Step();
    EXPECT_FALSE(box.isVisible());
    // One pair of events for two cameras: losing the first while the second still sees the box
    // raises nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Box visible", "Box invisible"}));
}

TEST_F(VisibilityTest, LayerCullDistanceAndMaskDecide) {
    Camera& cam = AddCamera();
    cam.SetLayerCullDistance(26, 50.0f);
    MeshRenderer& nearAi = AddBox({0, 0, 40}, 26);
    MeshRenderer& farAi = AddBox({0, 0, 60}, 26);
    MeshRenderer& farOther = AddBox({0, 0, 60}, 0);
    MeshRenderer& masked = AddBox({0, 0, 10}, 5);
    // Clears bit 5 alone, so layers 0 and 26 are still drawn. The masked box is only 10 away,
    // which leaves the mask as the one reason it is unseen.
    cam.cullingMask = ~(1u << 5);
    SceneManager::Step();
    EXPECT_TRUE(nearAi.isVisible());
    EXPECT_FALSE(farAi.isVisible());
    EXPECT_TRUE(farOther.isVisible());
    EXPECT_FALSE(masked.isVisible());
}

TEST_F(VisibilityTest, HiddenRenderersAreNotVisible) {
    AddCamera();
    MeshRenderer& box = AddBox({0, 0, 10}, 0, "Box");
    Watch(box);
    auto& parent = GameObject::Create("Parent");
    MeshRenderer& child = AddBox({2, 0, 10}, 0, "Child");
    child.transform().SetParent(&parent.transform());
    SceneManager::Step();
    ASSERT_TRUE(box.isVisible());
    ASSERT_TRUE(child.isVisible());

    // Two ways to be hidden: the box by its own component, the child through an inactive parent.
    box.SetEnabled(false);
    parent.SetActive(false);
    SceneManager::Step();
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(child.isVisible());
    box.SetEnabled(true);
    parent.SetActive(true);
    SceneManager::Step();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(child.isVisible());
    // Only the box has a Watcher, so the child leaves no entries. The box's Watcher still hears it
    // vanish, because the renderer was disabled and not the object.
    EXPECT_EQ(log, (std::vector<std::string>{"Box visible", "Box invisible", "Box visible"}));
}

TEST_F(VisibilityTest, InactiveBehavioursHearNothing) {
    AddCamera();
    MeshRenderer& box = AddBox({0, 0, 10});
    Watcher& w = Watch(box);
    w.SetEnabled(false);
    SceneManager::Step();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(log.empty());
}

// A callback may destroy its own object or create new renderers.
class SelfDestructs : public Behaviour {
public:
    void OnBecameInvisible() override { GameObject::Destroy(&gameObject()); }
    // The sphere carries no SelfDestructs, so spawning stops at one.
    void OnBecameVisible() override {
        auto& o = GameObject::Create("Spawned");
        o.transform().SetPosition({0, 0, 12});
        o.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Sphere}, nullptr);
    }
};

TEST_F(VisibilityTest, CallbacksMayCreateAndDestroyRenderers) {
    Camera& cam = AddCamera();
    MeshRenderer& box = AddBox({0, 0, 10});
    box.gameObject().AddComponent<SelfDestructs>();
    SceneManager::Step();
    ASSERT_NE(GameObject::Find("Spawned"), nullptr);
    SceneManager::Step();
    EXPECT_TRUE(GameObject::Find("Spawned")->GetComponent<MeshRenderer>()->isVisible());
    cam.transform().SetEulerAngles({0, 180, 0});
    SceneManager::Step();
    EXPECT_EQ(GameObject::Find("Box"), nullptr);
    auto* vis = SceneManager::Active().FindSystem<VisibilitySystem>();
    ASSERT_NE(vis, nullptr);
    // The sphere alone remains: the destroyed box must have left the system's list.
    EXPECT_EQ(vis->renderers().size(), 1u);
    // One more pass, as the box was among those seen before it was destroyed and must not be
    // touched again.
    SceneManager::Step();
}

TEST_F(VisibilityTest, CamerasDrawInDepthOrder) {
    Camera& a = AddCamera();
    Camera& b = AddCamera();
    Camera& c = AddCamera();
    a.depth = 2;
    b.depth = -1;
    c.depth = 2;
    // The third value is the width. The depth ties with a, so only the empty viewport keeps this
    // camera out.
    c.rect = {0, 0, 0, 1}; // empty viewport: not drawn
    std::vector<Camera*> order;
    SceneManager::Active().GetSystem<VisibilitySystem>().CamerasInDrawOrder(order);
    EXPECT_EQ(order, (std::vector<Camera*>{&b, &a}));
}

// Pooled renderers switched off cost a visibility pass nothing; one switched on is seen that frame, and
// one seen and then switched off is seen no more.
TEST_F(VisibilityTest, APassVisitsTheActiveRenderersAndThoseSeenLastTime) {
    AddCamera();
    GameObject& pool = GameObject::Create("pool");
    pool.SetActive(false);
    std::vector<MeshRenderer*> parked;
    for (int i = 0; i < 300; ++i) {
        MeshRenderer& r = AddBox({0, 0, 10}, 0, "Parked");
        // Joining the inactive pool switches the box off before any Step has run, so it is never
        // seen while parked.
        r.transform().SetParent(&pool.transform());
        parked.push_back(&r);
    }
    MeshRenderer& box = AddBox({0, 0, 10}, 0, "Horse");
    Watch(box);
    Watch(*parked[7]);
    auto* vis = SceneManager::Active().FindSystem<VisibilitySystem>();
    ASSERT_TRUE(vis);
    SceneManager::Step();
    EXPECT_EQ(vis->visitedRendererCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"Horse visible"}));
    log.clear();
    // Leaving the pool is enough to switch it on, since its own active flag was never cleared.
    parked[7]->transform().SetParent(nullptr);
    box.SetEnabled(false);
    SceneManager::Step();
    // Both changes fall in one pass, and the newly visible are reported before the newly
    // invisible.
    EXPECT_EQ(log, (std::vector<std::string>{"Parked visible", "Horse invisible"}));
    EXPECT_EQ(vis->visitedRendererCount(), 1u);
    log.clear();
    parked[7]->gameObject().SetActive(false);
    SceneManager::Step();
    EXPECT_FALSE(parked[7]->isVisible());
    // Nothing is active, so nothing is counted, yet the box seen last time has still been marked
    // unseen.
    EXPECT_EQ(vis->visitedRendererCount(), 0u);
}

// Drawing right after a frame's logic visits only what that pass saw; anything moved, switched or a
// camera changed since, and every renderer that may be on is visited again, so nothing in view is lost.
TEST_F(VisibilityTest, DrawablesAreTheSeenOnesUntilSomethingChanges) {
    Camera& cam = AddCamera();
    MeshRenderer& ahead = AddBox({0, 0, 10}, 0, "Ahead");
    MeshRenderer& behind = AddBox({0, 0, -10}, 0, "Behind");
    auto* vis = SceneManager::Active().FindSystem<VisibilitySystem>();
    ASSERT_TRUE(vis);
    auto drawable = [&] {
        std::vector<std::string> names;
        // Names are kept in visiting order, so the comparisons below check order as well as
        // membership.
        vis->ForEachDrawable([&](Renderer& r) { names.push_back(r.gameObject().name()); });
        return names;
    };
    const std::vector<std::string> seen = {"Ahead"}, both = {"Ahead", "Behind"};
    SceneManager::Step();
    EXPECT_TRUE(vis->SeenIsCurrent());
    EXPECT_EQ(drawable(), seen);
    struct Change {
        const char* what;
        std::function<void()> make, undo;
        std::vector<std::string> visited; // every renderer that may be on
    };
    Camera& second = AddCamera({0, 0, 0}, {0, 180, 0});
    second.SetEnabled(false);
    // Takes in the new, disabled camera, so that the first row starts from a current pass.
    SceneManager::Step();
    // The visited list ignores the view: after the camera turns, both boxes are listed though only
    // one is ahead of it. A box that is switched off drops out, which is why the object row
    // expects just "Ahead".
    const Change changes[] = {
        {"a move",
         [&] {
             behind.transform().SetPosition({0, 0, 12});
         },
         [&] {
             behind.transform().SetPosition({0, 0, -10});
         },
         both},
        {"the camera turning",
         [&] {
             cam.transform().SetEulerAngles({0, 180, 0});
         },
         [&] {
             cam.transform().SetEulerAngles({0, 0, 0});
         },
         both},
        {"a renderer switched",
         [&] { ahead.SetEnabled(false); },
         [&] { ahead.SetEnabled(true); },
         {"Behind"}},
        {"an object switched", [&] { behind.gameObject().SetActive(false); },
         [&] { behind.gameObject().SetActive(true); }, seen},
        {"another camera", [&] { second.SetEnabled(true); }, [&] { second.SetEnabled(false); }, both},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        // Asked before any Step: the change itself must make the last pass stale, or drawing now
        // would miss what has come into view.
        EXPECT_FALSE(vis->SeenIsCurrent());
        EXPECT_EQ(drawable(), c.visited);
        c.undo();
        // Undoing is a change too, so only a new pass makes the seen list current again and lets
        // the next row start afresh.
        SceneManager::Step();
        EXPECT_TRUE(vis->SeenIsCurrent());
        EXPECT_EQ(drawable(), seen);
    }
}
