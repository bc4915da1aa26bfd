// The scene's per-frame dispatch shortcuts keep their meaning: Start runs once, in creation order, for
// behaviours that have become active and enabled (only those not started yet are looked at), and an
// invocation calls the function registered under its name when it was scheduled, which registering
// more methods (or the same name again) cannot leave dangling.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

std::vector<std::string> g_log;

class Starter : public Behaviour {
public:
    explicit Starter(std::string tag) : m_tag(std::move(tag)) {}
    void Start() override {
        g_log.push_back(m_tag + ".Start");
        if (spawnInStart) GameObject::Create("spawned").AddComponent<Starter>("spawned");
    }
    void Update() override { g_log.push_back(m_tag + ".Update"); }
    bool spawnInStart = false;

private:
    std::string m_tag;
};

class Dispatch : public testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        g_log.clear();
    }
    void TearDown() override { ResetEngine(); }
    static void Frame() { SceneManager::Step(); }
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(g_log);
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(Dispatch, StartRunsOnceInCreationOrderWhenActiveAndEnabled) {
    GameObject& sleeping = GameObject::Create("sleeping");
    sleeping.SetActive(false);
    sleeping.AddComponent<Starter>("a");
    auto& b = GameObject::Create("b").AddComponent<Starter>("b");
    b.SetEnabled(false);
    auto& c = GameObject::Create("c").AddComponent<Starter>("c");
    c.spawnInStart = true;
    GameObject& doomed = GameObject::Create("doomed");
    doomed.AddComponent<Starter>("d");
    GameObject::Destroy(&doomed);
    // Destroyed at the end of this frame: it still starts and updates in it, as any object would.
    Frame();
    EXPECT_EQ(Take(), (Lines{"c.Start", "d.Start", "c.Update", "d.Update"}));
    Frame(); // the object made in c's Start starts now
    EXPECT_EQ(Take(), (Lines{"spawned.Start", "c.Update", "spawned.Update"}));

    b.SetEnabled(true);
    sleeping.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "c.Update", "spawned.Update"}));
    sleeping.SetActive(false);
    sleeping.SetActive(true);
    Frame(); // no second Start
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update", "c.Update", "spawned.Update"}));
}

class Caller : public Behaviour {
public:
    Caller() {
        RegisterMethod("AMethodNameLongerThanSixteen", [] { g_log.push_back("first"); });
    }
};

TEST_F(Dispatch, AnInvocationCallsWhatItsNameIsRegisteredToWhenItRuns) {
    auto& caller = GameObject::Create("caller").AddComponent<Caller>();
    caller.Invoke("AMethodNameLongerThanSixteen", 0.0f);
    caller.InvokeRepeating("AMethodNameLongerThanSixteen", 0.0f, 1.0f / 60.0f);
    // Enough names to make the method table grow several times over.
    for (int i = 0; i < 200; ++i)
        caller.RegisterMethod(std::to_string(i), [] {});
    Frame();
    EXPECT_EQ(Take(), (Lines{"first", "first"}));
    caller.RegisterMethod("AMethodNameLongerThanSixteen", [] { g_log.push_back("second"); });
    Frame();
    EXPECT_EQ(Take(), (Lines{"second"}));
}

TEST_F(Dispatch, AnInvokedMethodMayScheduleManyMore) {
    struct Chain : Behaviour {
        Chain() {
            RegisterMethod("Fan", [this] {
                for (int i = 0; i < 100; ++i)
                    Invoke("Leaf", 0.0f);
            });
            RegisterMethod("Leaf", [this] { ++leaves; });
        }
        int leaves = 0;
    };
    auto& chain = GameObject::Create("chain").AddComponent<Chain>();
    chain.Invoke("Fan", 0.0f);
    Frame();
    EXPECT_EQ(chain.leaves, 0); // scheduled during the pass: they run next frame
    Frame();
    EXPECT_EQ(chain.leaves, 100);
}

// Behaviours switched by an Update of the same pass: one after the current runs in it, one before waits
// for the next frame, one switched off does not run; moving under a parent switched off stops it too.
TEST_F(Dispatch, SwitchesDuringAnUpdatePassActAsAPassAskingEachInTurn) {
    struct Switcher : Starter {
        Switcher() : Starter("s") {}
        void Update() override {
            Starter::Update();
            for (GameObject* o : on)
                o->SetActive(true);
            for (GameObject* o : off)
                o->SetActive(false);
            on.clear();
            off.clear();
        }
        std::vector<GameObject*> on, off;
    };
    GameObject& early = GameObject::Create("early");
    early.AddComponent<Starter>("early");
    Switcher& s = GameObject::Create("switcher").AddComponent<Switcher>();
    GameObject& late = GameObject::Create("late");
    late.AddComponent<Starter>("late");
    GameObject& stopped = GameObject::Create("stopped");
    stopped.AddComponent<Starter>("stopped");
    Frame(); // everyone starts
    early.SetActive(false);
    late.SetActive(false);
    Frame();
    EXPECT_EQ(Take(), (Lines{"early.Start", "s.Start", "late.Start", "stopped.Start", "early.Update",
                             "s.Update", "late.Update", "stopped.Update", "s.Update", "stopped.Update"}));

    s.on = {&early, &late};
    s.off = {&stopped};
    Frame();
    EXPECT_EQ(Take(), (Lines{"s.Update", "late.Update"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"early.Update", "s.Update", "late.Update"}));

    GameObject& shelf = GameObject::Create("shelf");
    shelf.SetActive(false);
    late.transform().SetParent(&shelf.transform());
    Frame();
    EXPECT_EQ(Take(), (Lines{"early.Update", "s.Update"}));
    shelf.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"early.Update", "s.Update", "late.Update"}));
}

// A race keeps thousands of pooled, switched-off objects: the passes look at the running ones only,
// through every way of switching, and after deletions close up the list.
TEST_F(Dispatch, TheUpdatePassHoldsOnlyTheRunningBehaviours) {
    Scene& scene = SceneManager::Active();
    GameObject& pool = GameObject::Create("pool");
    pool.SetActive(false);
    std::vector<GameObject*> parked;
    for (int i = 0; i < 2000; ++i) {
        GameObject& o = GameObject::Create("parked");
        o.AddComponent<Starter>("p");
        o.transform().SetParent(&pool.transform());
        parked.push_back(&o);
    }
    auto& running = GameObject::Create("running").AddComponent<Starter>("r");
    Frame();
    EXPECT_EQ(scene.runningBehaviourCount(), 1u);
    parked[5]->transform().SetParent(nullptr);
    parked[6]->transform().SetParent(nullptr);
    Frame();
    EXPECT_EQ(scene.runningBehaviourCount(), 3u);
    parked[6]->GetComponent<Starter>()->SetEnabled(false);
    running.gameObject().SetActive(false);
    EXPECT_EQ(scene.runningBehaviourCount(), 1u);
    pool.SetActive(true);
    Frame();
    EXPECT_EQ(scene.runningBehaviourCount(), 1999u);
    GameObject::Destroy(&pool);
    Frame();
    EXPECT_EQ(scene.runningBehaviourCount(), 1u);
    Take();
    running.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"p.Update", "r.Update"}));
}

} // namespace

// The passes keep only behaviours whose class has an Update (LateUpdate) of its own: one without leaves
// after its first frame, switching it off and on does not bring it back, and a subclass inherits the
// Update of its base. A paused behaviour misses Updates, not LateUpdates, until it is unpaused.
TEST_F(Dispatch, OnlyBehavioursWithTheirOwnUpdateOrLateUpdateStayInThosePasses) {
    struct Plain : Behaviour {};
    struct LateOnly : Behaviour {
        void LateUpdate() override { g_log.push_back("late.LateUpdate"); }
    };
    struct Inherits : Starter {
        Inherits() : Starter("inherits") {}
    };
    struct Sleeper : Starter {
        Sleeper() : Starter("sleeper") {}
        void LateUpdate() override { g_log.push_back("sleeper.LateUpdate"); }
        void Pause(bool paused) { PauseUpdates(paused); }
    };
    Scene& scene = SceneManager::Active();
    auto& plain = GameObject::Create("plain").AddComponent<Plain>();
    GameObject::Create("late").AddComponent<LateOnly>();
    GameObject::Create("inherits").AddComponent<Inherits>();
    auto& sleeper = GameObject::Create("sleeper").AddComponent<Sleeper>();
    Frame();
    EXPECT_EQ(scene.runningBehaviourCount(false), 2u);
    EXPECT_EQ(scene.runningBehaviourCount(true), 2u);
    plain.gameObject().SetActive(false);
    plain.gameObject().SetActive(true);
    plain.SetEnabled(false);
    plain.SetEnabled(true);
    EXPECT_EQ(scene.runningBehaviourCount(false), 2u);

    sleeper.Pause(true);
    Take();
    Frame();
    EXPECT_EQ(Take(), (Lines{"inherits.Update", "late.LateUpdate", "sleeper.LateUpdate"}));
    sleeper.Pause(false);
    sleeper.gameObject().SetActive(false);
    sleeper.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"inherits.Update", "sleeper.Update", "late.LateUpdate", "sleeper.LateUpdate"}));
}
