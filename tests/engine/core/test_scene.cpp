/*
 * Steps a real scene one frame at a time and checks its lifecycle: callback order, deferred
 * destruction, timed invocations, scene loads and deferred building. Recorder and PhaseProbe
 * append to one shared log, so a test can compare a whole trace at once, while Ticker only counts
 * its calls. The fixture resets the engine and the log before each test, and Frames then drives
 * the scene. A frame is a fixed 1/60 s and the first one runs at time 0, which the frame counts in
 * the invocation tests rely on. Two tests outside the fixture check the random ranges and the
 * clock.
 */
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Shared by the recorders and the probe, so the order of entries shows the order across objects
// and phases, not just within one behaviour.
std::vector<std::string> g_log;

// Records every callback with its owner's name.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag) : m_tag(std::move(tag)) {
        // Invoke finds methods by their registered name, so the names are bound in the
        // constructor, before anyone can schedule them. The lambda captures this and is valid only
        // while the behaviour lives at the same address.
        RegisterMethod("Tick", [this] { Log("Tick"); });
        RegisterMethod("Once", [this] { Log("Once"); });
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Log(const std::string& what) { g_log.push_back(m_tag + "." + what); }

private:
    std::string m_tag;
};

// Counts repeating invocations per frame.
class Ticker : public Behaviour {
public:
    Ticker() {
        RegisterMethod("Tick", [this] { ++ticks; });
        // Asks for the destruction of its own object from inside its own invocation, which works
        // because deletion waits for the end of the frame.
        RegisterMethod("Kill", [this] { GameObject::Destroy(&gameObject()); });
    }
    int ticks = 0;
};

// A system whose phases write into the log, to pin where physics and visibility run.
class PhaseProbe : public SceneSystem {
public:
    void OnInputPhase(Scene&) override { g_log.push_back("input"); }
    void OnPhysicsPhase(Scene&) override { g_log.push_back("physics"); }
    void OnVisibilityPhase(Scene&) override { g_log.push_back("visibility"); }
};

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        // Cleared after the reset, so that anything the reset may log while dropping the previous
        // test's objects does not reach this one.
        g_log.clear();
    }
    Scene& scene() { return SceneManager::Active(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            SceneManager::Step();
    }
};

} // namespace

TEST_F(SceneTest, FrameOrderIsFixed) {
    // Asking for the system is enough to have the scene run its phases; the test registers it
    // nowhere else.
    scene().GetSystem<PhaseProbe>();
    auto& a = scene().CreateObject("a");
    a.AddComponent<Recorder>("a");
    auto& b = scene().CreateObject("b");
    auto& rb = b.AddComponent<Recorder>("b");
    // Due at once, yet it runs only inside the frame, after both Updates and before physics.
    rb.Invoke("Once", 0.0f);
    // Awake and OnEnable run at creation.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"input", "a.Start", "b.Start", "a.Update", "b.Update", "b.Once",
                                        "physics", "a.LateUpdate", "b.LateUpdate", "visibility"}));
    GameObject::Destroy(&a);
    g_log.clear();
    Frames(1);
    // Destruction is deferred: a still updates this frame and is gone at the end of it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"input", "a.Update", "b.Update", "physics", "a.LateUpdate",
                                               "b.LateUpdate", "visibility", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        void Update() override {
            if (!spawned) {
                spawned = true;
                // Created while the update pass is running: Awake and OnEnable come at once, but
                // Start, Update and even this frame's later LateUpdate leave the new object out.
                GameObject::Create("late").AddComponent<Recorder>("late");
            }
        }
        bool spawned = false;
    };
    scene().CreateObject("s").AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(SceneTest, InactiveObjectsSkipUpdatesAndAwakeWaitsForActivation) {
    auto& parent = scene().CreateObject("p");
    parent.SetActive(false);
    auto& child = scene().CreateObject("c");
    // Parented before the component is added: the child itself is switched on, so as a root it
    // would have its recorder woken inside AddComponent.
    child.transform().SetParent(&parent.transform());
    child.AddComponent<Recorder>("c");
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    // Activating the parent wakes the child inside SetActive, with no frame in between.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    Frames(1);
    parent.SetActive(false);
    EXPECT_EQ(g_log.back(), "c.OnDisable");
}

TEST_F(SceneTest, HandlesReadEmptyAfterDestruction) {
    auto& o = scene().CreateObject("o");
    auto& child = scene().CreateObject("child");
    child.transform().SetParent(&o.transform());
    Handle<GameObject> h(&o);
    Handle<GameObject> hc(&child);
    Handle<Transform> ht(&child.transform());
    Handle<Recorder> hr(&child.AddComponent<Recorder>("r"));
    GameObject::Destroy(&o);
    // Destroy only marks the object, so the handle still leads to it until the frame ends.
    EXPECT_TRUE(h);
    EXPECT_TRUE(h->destroyPending());
    Frames(1);
    EXPECT_FALSE(h);
    // The child, its transform and its component go with the parent, though only the parent was
    // named.
    EXPECT_FALSE(hc);
    EXPECT_FALSE(ht);
    EXPECT_FALSE(hr);
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(SceneTest, DestroyingAComponentKeepsTheObject) {
    auto& o = scene().CreateObject("o");
    auto& r = o.AddComponent<Recorder>("r");
    Handle<Recorder> hr(&r);
    GameObject::Destroy(&r);
    Frames(1);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(hr);
    EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(SceneTest, DelayedDestroy) {
    Handle<GameObject> h(&scene().CreateObject("o"));
    GameObject::Destroy(h.get(), 0.5f);
    // 0.5 s is 30 frames of 1/60 s. The checks sit after 29 and 31 frames, so rounding at the
    // exact boundary cannot decide the result.
    Frames(29);
    EXPECT_TRUE(h);
    Frames(2);
    EXPECT_FALSE(h);
}

TEST_F(SceneTest, InvokeRunsAfterItsDelay) {
    auto& t = scene().CreateObject("t").AddComponent<Ticker>();
    t.Invoke("Tick", 1.0f);
    EXPECT_TRUE(t.IsInvoking("Tick"));
    Frames(60); // times 0 .. 59/60
    EXPECT_EQ(t.ticks, 0);
    Frames(1); // time 1.0
    EXPECT_EQ(t.ticks, 1);
    EXPECT_FALSE(t.IsInvoking("Tick"));
    Frames(120);
    EXPECT_EQ(t.ticks, 1);
}

TEST_F(SceneTest, RepeatingInvocationRunsAtMostOncePerFrame) {
    struct Case {
        float delay, rate;
        int frames, expected;
    };
    // Worked for the second row: 120 frames cover t = 0 to 119/60, and those from t = 1 on are 120
    // - 60 = 60. The rate of 0.01 s is shorter than a frame, and the missed calls are not made up.
    const Case cases[] = {
        {0.0f, 0.01f, 30, 30},  // faster than the frame: once per frame
        {1.0f, 0.01f, 120, 60}, // starts at t = 1
        {0.0f, 0.5f, 61, 3},    // t = 0, 0.5, 1.0
        {3.0f, 1.0f, 300, 2},   // t = 3, 4 (frame 300 is t = 4.98)
    };
    for (const auto& c : cases) {
        // Each case starts from time 0 with no ticker left from the case before.
        ResetEngine();
        auto& t = SceneManager::Active().CreateObject("t").AddComponent<Ticker>();
        t.InvokeRepeating("Tick", c.delay, c.rate);
        Frames(c.frames);
        EXPECT_EQ(t.ticks, c.expected) << "delay " << c.delay << " rate " << c.rate;
    }
}

TEST_F(SceneTest, CancelStopsInvocationsAndInactivityDoesNot) {
    auto& t = scene().CreateObject("t").AddComponent<Ticker>();
    t.InvokeRepeating("Tick", 0.0f, 0.1f);
    Frames(7);
    int before = t.ticks;
    t.CancelInvoke("Tick");
    EXPECT_FALSE(t.IsInvoking("Tick"));
    Frames(30);
    EXPECT_EQ(t.ticks, before);

    // An inactive object's invocations still run, one-shot and repeating alike; so do a disabled
    // behaviour's, and an inactive parent changes nothing.
    auto& parent = scene().CreateObject("parent");
    t.transform().SetParent(&parent.transform());
    t.InvokeRepeating("Tick", 0.0f, 0.0f);
    t.Invoke("Tick", 0.05f);
    t.gameObject().SetActive(false);
    Frames(10);
    // A rate of 0 runs once per frame, so ten frames give 10 ticks, and the one-shot due after
    // 0.05 s, or three frames, adds 1.
    EXPECT_EQ(t.ticks, before + 11);
    t.gameObject().SetActive(true);
    parent.SetActive(false);
    t.SetEnabled(false);
    Frames(3);
    // Three more repeating ticks, 11 + 3 = 14, now with the parent off and the behaviour disabled.
    EXPECT_EQ(t.ticks, before + 14);
    EXPECT_TRUE(t.IsInvoking("Tick"));

    // A destroyed object's invocations vanish, even one that destroys its own object, and so do those
    // due in the frame its object is destroyed in.
    t.Invoke("Kill", 0.0f);
    // The first frame runs Kill and deletes the object at its end; by the end of the second its
    // repeating Tick must have left the list as well.
    Frames(2);
    EXPECT_EQ(scene().pendingInvocations(), 0u);
    auto& u = scene().CreateObject("u").AddComponent<Ticker>();
    u.InvokeRepeating("Tick", 0.0f, 0.0f);
    GameObject::Destroy(&u.gameObject());
    // The destruction was asked for before this frame, so one frame has to be enough to empty the
    // list.
    Frames(1);
    EXPECT_EQ(scene().pendingInvocations(), 0u);
}

// Invocations far from due leave the list the frame after they are cancelled or their behaviour goes,
// and those that stay keep running on time.
TEST_F(SceneTest, CancelledAndOrphanedInvocationsLeaveTheListWhileOthersRun) {
    auto& keeper = scene().CreateObject("keeper").AddComponent<Ticker>();
    keeper.InvokeRepeating("Tick", 0.0f, 1.0f / 60.0f);
    auto& cancelled = scene().CreateObject("cancelled").AddComponent<Ticker>();
    // 100 s is 6000 frames and the test runs nine, so this entry and the doomed one can leave only
    // by being cancelled or orphaned, not by falling due.
    cancelled.Invoke("Tick", 100.0f);
    auto& doomed = scene().CreateObject("doomed").AddComponent<Ticker>();
    doomed.InvokeRepeating("Tick", 100.0f, 1.0f);
    Frames(1);
    EXPECT_EQ(scene().pendingInvocations(), 3u);
    cancelled.CancelInvoke("Tick");
    // The answer changes with the cancel itself, before the next frame takes the entry off the
    // list.
    EXPECT_FALSE(cancelled.IsInvoking());
    Frames(1);
    EXPECT_EQ(scene().pendingInvocations(), 2u);
    GameObject::Destroy(&doomed.gameObject());
    Frames(1); // deleted at the end of this frame
    Frames(1);
    EXPECT_EQ(scene().pendingInvocations(), 1u);
    Frames(5);
    // 1 + 1 + 2 + 5 = 9 frames with one tick in each: removing entries around the keeper's neither
    // skips nor repeats a call.
    EXPECT_EQ(keeper.ticks, 9);
    EXPECT_TRUE(keeper.IsInvoking("Tick"));
}

TEST_F(SceneTest, InvokingAnUnregisteredNameStopsWithClassAndName) {
    ASSERT_TRUE(Behaviour::UnknownNamesFatal()); // every test program is strict
    auto& t = scene().CreateObject("t").AddComponent<Ticker>();
    // The death statements run in a child process, so t is unchanged here afterwards. The message
    // must carry the class name as well as the unknown method name.
    EXPECT_DEATH(t.Invoke("Unknown", 0.0f), "Ticker has no method 'Unknown'");
    EXPECT_DEATH(t.InvokeRepeating("Tock", 0.0f, 1.0f), "Ticker has no method 'Tock'");
    EXPECT_DEATH(t.CallMethod("Unknown"), "Ticker has no method 'Unknown'");

    // A shipped release goes on without it.
    Behaviour::SetUnknownNamesFatal(false);
    t.Invoke("Unknown", 0.0f);
    // The setting is static, not part of t, so it is put back here rather than left off for the
    // tests that follow.
    Behaviour::SetUnknownNamesFatal(true);
    EXPECT_FALSE(t.IsInvoking("Unknown"));
}

TEST_F(SceneTest, SceneLoadKeepsSurvivors) {
    int builds = 0;
    SceneManager::Register("One", [&](Scene& s) {
        ++builds;
        s.CreateObject("fromOne").AddComponent<Recorder>("one");
    });
    SceneManager::Register("Two", [&](Scene& s) { s.CreateObject("fromTwo"); });
    // Outside a frame the load happens inside the call, which is why fromOne can be looked up
    // right below.
    SceneManager::LoadScene("One");
    auto& keeper = scene().CreateObject("keeper");
    GameObject::DontDestroyOnLoad(&keeper);
    Handle<GameObject> one(GameObject::Find("fromOne"));
    ASSERT_TRUE(one);
    g_log.clear();

    // Asked for inside a frame, the load happens once the frame is over.
    struct Loader : Behaviour {
        void Update() override { SceneManager::LoadScene("Two"); }
    };
    keeper.AddComponent<Loader>();
    // One frame only: the loader sits on the surviving keeper and asks for Two in each Update, so
    // another frame would request the load again.
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveName(), "Two");
    EXPECT_FALSE(one);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("fromTwo"), nullptr);
    EXPECT_EQ(g_log.back(), "one.OnDestroy");
    EXPECT_EQ(builds, 1);
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, BuildingDefersAwakeUntilTheHierarchyExists) {
    struct NeedsChild : Behaviour {
        void Awake() override { foundChild = transform().Find("part") != nullptr; }
        bool foundChild = false;
    };
    // Without the build bracket, Awake would run inside AddComponent, before part exists, and
    // foundChild would stay false.
    scene().BeginBuild();
    auto& root = scene().CreateObject("root");
    auto& n = root.AddComponent<NeedsChild>();
    scene().CreateObject("part").transform().SetParent(&root.transform());
    scene().EndBuild();
    EXPECT_TRUE(n.foundChild);
}

TEST(RandomTest, SeededAndHalfOpen) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(0, 6));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(0, 6), first[static_cast<size_t>(i)]);

    bool seen[3] = {};
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-1, 2);
        // These are ASSERTs because v indexes seen below: a value outside -1 to 1 has to end the
        // test before the write.
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2); // b is never drawn
        seen[v + 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // Unlike the integer version, the float range may return its upper bound.
        ASSERT_LE(f, 2.0f);
    }
}

TEST(TimeTest, FixedStepWithoutDrift) {
    ResetEngine();
    for (int i = 0; i < 600; ++i)
        SceneManager::Step();
    EXPECT_EQ(Time::frameCount(), 600u);
    // Adding up the float step would fail here: 1/60 as a float is about 0.0166666675, and 600 of
    // them make about 10.0000005.
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 10.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
}

TEST_F(SceneTest, OnDestroyMayCreateObjects) {
    struct Spawner : Behaviour {
        void OnDestroy() override {
            for (int i = 0; i < 64; ++i)
                GameObject::Create("debris");
        }
    };
    for (int i = 0; i < 8; ++i)
        scene().CreateObject("s").AddComponent<Spawner>();
    // Destroy only marks the roots, so none of them is deleted while the loop is still running.
    for (GameObject* root : scene().RootObjects())
        GameObject::Destroy(root);
    Frames(1);
    // The spawners create objects while the scene is deleting. The 8 old objects must go, and the
    // 8 * 64 = 512 new ones must all survive that same pass.
    EXPECT_EQ(scene().objectCount(), 8u * 64u);
}
