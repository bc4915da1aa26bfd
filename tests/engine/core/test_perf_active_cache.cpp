// Behaviours remember whether their object is active in the hierarchy between activity changes. Every
// way that answer can change must reach the remembered one: a parent change, a deleted parent, a switch
// on or off (seen in the middle of the switch too), and an object switched off after it was marked for
// destruction, which hears nothing more.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

std::vector<std::string> g_log;

class Probe : public Behaviour {
public:
    explicit Probe(std::string tag) : m_tag(std::move(tag)) {}
    void Update() override {
        g_log.push_back(m_tag + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_log.push_back(m_tag + ".LateUpdate"); }
    void OnEnable() override {
        if (onSwitch) onSwitch();
    }
    void OnDisable() override {
        if (onSwitch) onSwitch();
    }
    std::function<void()> onUpdate;
    std::function<void()> onSwitch;

private:
    std::string m_tag;
};

class ActiveCache : public testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        g_log.clear();
    }
    void TearDown() override { ResetEngine(); }
    static void Frame() { SceneManager::Step(); }
};

using Lines = std::vector<std::string>;

TEST_F(ActiveCache, ParentChangesReachTheAnswer) {
    GameObject& off = GameObject::Create("off");
    off.SetActive(false);
    GameObject& on = GameObject::Create("on");
    GameObject& child = GameObject::Create("child");
    auto& probe = child.AddComponent<Probe>("child");
    Frame();
    EXPECT_TRUE(probe.isActiveAndEnabled());
    child.transform().SetParent(&off.transform());
    EXPECT_FALSE(probe.isActiveAndEnabled());
    child.transform().SetParent(&on.transform());
    EXPECT_TRUE(probe.isActiveAndEnabled());
    on.transform().SetParent(&off.transform()); // a grandparent change
    EXPECT_FALSE(probe.isActiveAndEnabled());
    on.transform().SetParent(nullptr);
    EXPECT_TRUE(probe.isActiveAndEnabled());
}

// The scene deletes children with their parent; a transform that outlives its parent (torn down in
// another order) is a root from then on.
TEST_F(ActiveCache, ADeletedParentLeavesTheChildARoot) {
    GameObject child(SceneManager::Active(), "child", 1000001);
    auto& probe = child.AddComponent<Probe>("child");
    {
        GameObject parent(SceneManager::Active(), "parent", 1000000);
        parent.SetActive(false);
        child.transform().SetParent(&parent.transform());
        EXPECT_FALSE(probe.isActiveAndEnabled());
    }
    EXPECT_TRUE(probe.isActiveAndEnabled());
}

// In the middle of a switch, behaviours not told yet answer as the hierarchy now stands.
TEST_F(ActiveCache, BehavioursAskedDuringASwitchAnswerTheNewState) {
    GameObject& parent = GameObject::Create("parent");
    auto& first = parent.AddComponent<Probe>("first");
    GameObject& child = GameObject::Create("child");
    child.transform().SetParent(&parent.transform());
    auto& late = child.AddComponent<Probe>("late");
    Frame();
    EXPECT_TRUE(late.isActiveAndEnabled()); // remembered
    std::vector<bool> seen;
    first.onSwitch = [&] { seen.push_back(late.isActiveAndEnabled()); };
    parent.SetActive(false);
    parent.SetActive(true);
    first.onSwitch = nullptr;
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// A callback that switches the object straight back off: the behaviours after it end up told "on" by
// the outer switch, but the object is off, and that is what counts.
TEST_F(ActiveCache, ASwitchUndoneInsideItsOwnCallbacksEndsOff) {
    GameObject& o = GameObject::Create("o");
    auto& first = o.AddComponent<Probe>("first");
    auto& second = o.AddComponent<Probe>("second");
    o.SetActive(false);
    Frame();
    bool undo = true;
    first.onSwitch = [&] {
        if (!undo) return;
        undo = false;
        o.SetActive(false);
    };
    o.SetActive(true);
    first.onSwitch = nullptr;
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(second.isActiveAndEnabled());
    g_log.clear();
    Frame();
    EXPECT_EQ(g_log, (Lines{}));
}

TEST_F(ActiveCache, AnObjectSwitchedOffAfterItsDestroyStopsUpdatingAtOnce) {
    GameObject& killer = GameObject::Create("killer");
    auto& k = killer.AddComponent<Probe>("killer");
    GameObject& victim = GameObject::Create("victim");
    victim.AddComponent<Probe>("victim");
    Frame();
    g_log.clear();
    k.onUpdate = [&] {
        GameObject::Destroy(&victim);
        victim.SetActive(false);
        k.onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(g_log, (Lines{"killer.Update", "killer.LateUpdate"}));
}

} // namespace
