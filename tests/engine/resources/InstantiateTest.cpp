/*
 * Exercises building object hierarchies from prefab JSON in a temporary asset folder, together
 * with the caching, unloading and copying around it. The fixture registers one component factory
 * that adds a Probe and one that throws, and writes a sample prefab that most tests instantiate.
 * Probes append to a shared list as they wake, which shows both what was built by then and which
 * objects woke. Tests that need something to happen inside a frame attach a small behaviour and
 * drive it with Step.
 */
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/PrefabInstance.hpp"
#include "engine/resources/Resources.hpp"

#include "engine/resources/TempAssetDir.hpp"

#include <gtest/gtest.h>

using namespace eng;
using trv_test::ErrorOf;
using trv_test::TempAssetDir;

namespace {

// Filled in wake order. Tests that copy an object clear it first, so that only the copy's entries
// are left to compare.
std::vector<std::string> g_awakes;

// Reads one serialised field and, in Awake, records what of its hierarchy already exists.
class Probe : public Behaviour {
public:
    int value = 0;
    void Awake() override {
        // The entry reads name:children:value. "ObstacleHorizon:2:7" means that both children were
        // attached and the factory had already set the field when Awake ran.
        g_awakes.push_back(gameObject().name() + ":" + std::to_string(transform().childCount()) + ":" +
                           std::to_string(value));
    }
};

// Instantiates a prefab from inside Update, to exercise failures in the middle of a frame.
class Spawner : public Behaviour {
public:
    std::string path;
    std::string error;
    void Update() override {
        if (path.empty()) return;
        try {
            Assets::Instantiate(path);
        } catch (const ResourceError& e) {
            // Kept as text so that the test can inspect the failure once Step has returned.
            error = e.what();
        }
        // Reached after success and failure alike, so one assignment of path gives one attempt;
        // otherwise each later frame would instantiate again.
        path.clear();
    }
};

// Destroys its object and asks for the unused assets to be freed, as a closing screen does.
class SelfCloser : public Behaviour {
public:
    bool close = false;
    void Update() override {
        if (!close) return;
        // Destroy only takes effect at the end of the frame. The unload call on the next line
        // therefore still finds the object alive and its prefab in use.
        GameObject::Destroy(&gameObject());
        Assets::UnloadUnusedAssets();
    }
};

class InstantiateTest : public testing::Test {
protected:
    void SetUp() override {
        // Engine, assets and registry are static state shared by the whole process, so they are
        // reset before each test as well as after it.
        ResetEngine();
        Assets::Reset();
        g_awakes.clear();
        ComponentRegistry::Reset();
        ComponentRegistry::Register("Probe", [](GameObject& o, const nlohmann::json& f) {
            auto& p = o.AddComponent<Probe>();
            // The field is optional: the Probe on "hidden" has none and keeps the default 0.
            if (f.contains("value")) p.value = f["value"].get<int>();
        });
        // Throws a plain runtime_error, while the tests expect a ResourceError. Instantiate has to
        // convert it and add the file, object and component to the message.
        ComponentRegistry::Register("Broken", [](GameObject&, const nlohmann::json&) {
            throw std::runtime_error("field \"size\": expected 3 numbers");
        });
        // Four nodes: the root, bar, bar/flag and hidden. Three carry a Probe, but hidden is
        // inactive, so one instance adds two entries to g_awakes. The root gives no name and takes
        // that of the file.
        assets.Write("Tool/ObstacleHorizon.json", R"({
            "position": [0, 0.5, 0], "euler": [0, 90, 0], "layer": 16, "tag": "Obstacle",
            "components": [{"type": "Probe", "value": 7}],
            "children": [
                {"name": "bar", "position": [0, 1, 0], "components": [{"type": "Probe", "value": 1}],
                 "children": [{"name": "flag", "layer": 13}]},
                {"name": "hidden", "active": false, "components": [{"type": "Probe"}]}
            ]})");
    }
    void TearDown() override {
        ResetEngine();
        Assets::Reset();
        ComponentRegistry::Reset();
    }
    static size_t Objects() { return SceneManager::Active().objectCount(); }
    // Constructed before SetUp and destroyed after TearDown, so the temporary root is in place for
    // both.
    TempAssetDir assets;
};

TEST_F(InstantiateTest, BuildsTheWholeHierarchyBeforeAnyAwake) {
    GameObject& o = Assets::Instantiate("Tool/ObstacleHorizon");
    EXPECT_EQ(o.name(), "ObstacleHorizon");
    EXPECT_EQ(o.layer(), 16);
    EXPECT_EQ(o.tag(), "Obstacle");
    EXPECT_EQ(o.transform().localPosition(), Vector3(0, 0.5f, 0));
    Transform* flag = o.transform().Find("bar/flag");
    // Stops the test here on null, before the pointer is used below.
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->gameObject().layer(), 13);
    // bar sits 1 up in the root's space; the root is turned 90 degrees about y, which leaves y alone.
    EXPECT_NEAR(o.transform().Find("bar")->position().y, 1.5f, 1e-5f);
    // Awake saw every child, and the inactive child's behaviour did not wake.
    EXPECT_EQ(g_awakes, (std::vector<std::string>{"ObstacleHorizon:2:7", "bar:1:1"}));
    EXPECT_FALSE(o.transform().Find("hidden")->gameObject().activeSelf());
    EXPECT_EQ(o.GetComponent<PrefabInstance>()->prefab()->path(), "Tool/ObstacleHorizon.json");
}

TEST_F(InstantiateTest, ParentAndWorldPlacement) {
    GameObject& pool = GameObject::Create("pool");
    // Moved off the origin so that local and world positions differ: a local x of 0 must give a
    // world x of 100.
    pool.transform().SetPosition({100, 0, 0});
    GameObject& a = Assets::Instantiate("Tool/ObstacleHorizon", &pool.transform());
    EXPECT_EQ(a.transform().parent(), &pool.transform());
    EXPECT_EQ(a.transform().localPosition(), Vector3(0, 0.5f, 0)) << "prefab values are local to the parent";
    EXPECT_NEAR(a.transform().position().x, 100.0f, 1e-5f);

    // With an explicit placement the values are in world space and replace the prefab's own. Under
    // a pool at x = 100, a world x of 5 means a local x of -95.
    GameObject& b = Assets::Instantiate(Assets::LoadPrefab("Tool/ObstacleHorizon"), Vector3(5, 0, -93),
                                        math::Euler(0, 180, 0), &pool.transform());
    EXPECT_LT(math::Distance(b.transform().position(), Vector3(5, 0, -93)), 1e-4f);
    EXPECT_LT(math::Angle(b.transform().rotation(), math::Euler(0, 180, 0)), 0.01f);
}

TEST_F(InstantiateTest, PrefabsAreCachedUntilUnused) {
    auto first = Assets::LoadPrefab("Tool/ObstacleHorizon");
    // The cached prefab hides the broken text for now. It surfaces at the end of the test, once
    // the cache entry is gone and the file is read again.
    assets.Write("Tool/ObstacleHorizon.json", "{ broken");
    EXPECT_EQ(Assets::LoadPrefab("Tool/ObstacleHorizon.json"), first) << "parsed once";
    GameObject& o = Assets::Instantiate(first);
    // The test's own reference has to go, or it would keep the prefab in use after the instance is
    // destroyed.
    first.reset();

    Assets::UnloadUnusedAssets();
    EXPECT_TRUE(Assets::IsPrefabCached("Tool/ObstacleHorizon")) << "a live instance holds it";
    GameObject::Destroy(&o);
    // Destroy is deferred, so a step has to pass before the unload below can free the one prefab.
    SceneManager::Active().Step();
    EXPECT_EQ(Assets::UnloadUnusedAssets(), 1u);
    EXPECT_FALSE(Assets::IsPrefabCached("Tool/ObstacleHorizon"));
    EXPECT_THROW(Assets::LoadPrefab("Tool/ObstacleHorizon"), ResourceError) << "read again, now broken";
}

TEST_F(InstantiateTest, UnloadInsideAFrameAlsoFreesWhatThatFrameDestroyed) {
    GameObject& screen = Assets::Instantiate("Tool/ObstacleHorizon");
    screen.AddComponent<SelfCloser>().close = true;
    SceneManager::Active().Step(); // destroyed at the end of this frame, after the unload call
    EXPECT_TRUE(Assets::IsPrefabCached("Tool/ObstacleHorizon"));
    // The hook is added after the first frame, so it misses the unload made there and counts only
    // the deferred one.
    int sweeps = 0;
    Assets::AddUnloadHook("counter", [&] {
        ++sweeps;
        return size_t{0};
    });
    // The deferred unload runs in this step. The screen is gone by now, so its prefab can be
    // freed.
    SceneManager::Active().Step();
    EXPECT_FALSE(Assets::IsPrefabCached("Tool/ObstacleHorizon"));
    EXPECT_EQ(sweeps, 1);
    for (int i = 0; i < 3; ++i)
        SceneManager::Active().Step();
    EXPECT_EQ(sweeps, 1) << "the deferred run does not ask for another";
    // The hook refers to a local variable, so it is removed before that variable goes out of
    // scope.
    Assets::RemoveUnloadHook("counter");
}

TEST_F(InstantiateTest, UnloadInsideAFrameRunsOnceMoreThenStops) {
    int calls = 0;
    // Added before the first frame, unlike in the test above, so both the direct unload and its
    // rerun are counted.
    Assets::AddUnloadHook("count", [&] {
        ++calls;
        return size_t{0};
    });
    GameObject& screen = Assets::Instantiate("Tool/ObstacleHorizon");
    screen.AddComponent<SelfCloser>().close = true;
    for (int frame = 0; frame < 5; ++frame)
        SceneManager::Active().Step();
    // The call inside the frame and its rerun at the start of the next; no unload in every frame after.
    EXPECT_EQ(calls, 2);
}

TEST_F(InstantiateTest, UnloadRunsRegisteredHooks) {
    int calls = 0;
    Assets::AddUnloadHook("textures", [&] {
        ++calls;
        return size_t{3};
    });
    // No prefab is cached in this test, so the total is just what the hook returns.
    EXPECT_EQ(Assets::UnloadUnusedAssets(), 3u);
    Assets::AddUnloadHook("textures", [&] { return size_t{0}; }); // replaces
    EXPECT_EQ(Assets::UnloadUnusedAssets(), 0u);
    Assets::RemoveUnloadHook("textures");
    EXPECT_EQ(calls, 1);
}

TEST_F(InstantiateTest, MissingAndMalformedFilesNameThePath) {
    std::string msg = ErrorOf<ResourceError>([] { Assets::Instantiate("Tool/Nothing"); });
    EXPECT_NE(msg.find("Tool/Nothing.json"), std::string::npos) << msg;
    assets.Write("Tool/Bad.json", "{\n  \"name\": \"Bad\"\n  \"layer\": 3\n}");
    msg = ErrorOf<ResourceError>([] { Assets::Instantiate("Tool/Bad"); });
    EXPECT_NE(msg.find("Tool/Bad.json: line 3"), std::string::npos) << msg;
    EXPECT_EQ(Objects(), 0u);
}

TEST_F(InstantiateTest, AFailingFactoryLeavesNothingBehind) {
    // The root's Probe and the child "ok" come before the broken component, so a partly built copy
    // has to be cleaned up.
    assets.Write("Tool/Half.json", R"({"components": [{"type": "Probe"}],
        "children": [{"name": "ok"}, {"name": "bad", "components": [{"type": "Broken"}]}]})");
    std::string msg = ErrorOf<ResourceError>([] { Assets::Instantiate("Tool/Half"); });
    EXPECT_NE(msg.find("Tool/Half.json: object \"Half/bad\": component \"Broken\": field \"size\""),
              std::string::npos)
        << msg;
    EXPECT_EQ(Objects(), 0u);
    EXPECT_TRUE(g_awakes.empty()) << "nothing of the half-built copy woke";
}

TEST_F(InstantiateTest, AFailureInsideAFrameIsCleanedUpAtItsEnd) {
    assets.Write("Tool/Half.json", R"({"components": [{"type": "Probe"}],
        "children": [{"name": "bad", "components": [{"type": "Broken"}]}]})");
    auto& spawner = GameObject::Create("spawner").AddComponent<Spawner>();
    spawner.path = "Tool/Half";
    SceneManager::Active().Step();
    EXPECT_NE(spawner.error.find("component \"Broken\""), std::string::npos) << spawner.error;
    // The one object left is the spawner itself.
    EXPECT_EQ(Objects(), 1u);
    EXPECT_EQ(GameObject::Find("Half"), nullptr);
    EXPECT_TRUE(g_awakes.empty());
}

TEST_F(InstantiateTest, CopiesOfLiveObjectsRebuildTheirSourceNode) {
    GameObject& original = Assets::Instantiate("Tool/ObstacleHorizon");
    // Name, position and layer are changed on the live object and must carry over to the copy,
    // while the prefab file still holds the old values.
    original.SetName("obstacle7");
    original.transform().SetLocalPosition({0, 0, 250});
    original.SetLayer(18);
    g_awakes.clear();

    GameObject& copy = Assets::Instantiate(original);
    EXPECT_EQ(copy.name(), "obstacle7");
    EXPECT_EQ(copy.transform().localPosition(), Vector3(0, 0, 250));
    EXPECT_EQ(copy.layer(), 18);
    EXPECT_NE(copy.transform().Find("bar/flag"), nullptr);
    EXPECT_EQ(g_awakes, (std::vector<std::string>{"obstacle7:2:7", "bar:1:1"}));

    GameObject& clone = Assets::InstantiateClone(original);
    EXPECT_EQ(clone.name(), "obstacle7(Clone)");
    EXPECT_EQ(Assets::InstantiateClone("Tool/ObstacleHorizon").name(), "ObstacleHorizon(Clone)");
    EXPECT_EQ(Assets::InstantiateClone(Assets::LoadPrefab("Tool/ObstacleHorizon")).name(),
              "ObstacleHorizon(Clone)");

    // A part of an instance copies its own node, and a copy of a copy works too.
    GameObject& bar = Assets::Instantiate(original.transform().Find("bar")->gameObject());
    EXPECT_EQ(bar.name(), "bar");
    EXPECT_NE(bar.transform().Find("flag"), nullptr);
    // The node path starts below the prefab's root and leaves out the root's name. It ties the
    // copy to its node, which is what lets the copy be copied in turn.
    EXPECT_EQ(bar.GetComponent<PrefabInstance>()->nodePath(), "bar");
    EXPECT_NE(Assets::Instantiate(bar).transform().Find("flag"), nullptr);
}

TEST_F(InstantiateTest, ObjectsNotFromPrefabsOrRenamedPartsCannotBeCopied) {
    GameObject& plain = GameObject::Create("plain");
    std::string msg = ErrorOf<ResourceError>([&] { Assets::Instantiate(plain); });
    EXPECT_NE(msg.find("\"plain\""), std::string::npos) << msg;

    GameObject& o = Assets::Instantiate("Tool/ObstacleHorizon");
    GameObject& bar = o.transform().Find("bar")->gameObject();
    // A part is looked up in the prefab by name, so a renamed one is no longer found. A renamed
    // root still copies, as the test above shows with "obstacle7".
    bar.SetName("renamed");
    msg = ErrorOf<ResourceError>([&] { Assets::Instantiate(bar); });
    EXPECT_NE(msg.find("no object \"renamed\""), std::string::npos) << msg;
}

TEST_F(InstantiateTest, InactiveCopiesWakeWhenShown) {
    GameObject& original = Assets::Instantiate("Tool/ObstacleHorizon");
    original.SetActive(false);
    g_awakes.clear();
    GameObject& copy = Assets::Instantiate(original);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(g_awakes.empty());
    copy.SetActive(true);
    // Two and not three: the root and bar wake, while "hidden" keeps its own inactive flag.
    EXPECT_EQ(g_awakes.size(), 2u);
}

} // namespace
