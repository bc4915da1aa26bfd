/*
 * Checks the scene component that ties the platform services to the engine's frame loop, using two
 * empty scenes and UI hooks that count their calls. The bridge registers itself as
 * platform.instance; each scene step then delivers queued host messages and polls ad readiness.
 * Host answers come from a scripted activity, which a test hands over with UseActivity and binds
 * with Init. Regained application focus travels through the same object to the UI hooks.
 */
#include "../progress/ProgressTestEnv.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "services/GameServices.hpp"

using namespace progress_test;

namespace {

struct FocusHooks : IPlatformUiHooks {
    int pauses = 0;
    int videoRefreshes = 0;
    void PauseRunningRace() override { ++pauses; }
    void RefreshVideoButtons() override { ++videoRefreshes; }
};

} // namespace

class PlatformObjectTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        eng::SceneManager::Reset();
        eng::SceneManager::Register("A", [](eng::Scene&) {});
        eng::SceneManager::Register("B", [](eng::Scene&) {});
        eng::SceneManager::LoadScene("A");
        hooks = std::make_shared<FocusHooks>();
        game::Services().platform.uiHooks.Fill(hooks);
    }
    // The scenes go first: destroying the bridge clears platform.instance, so this has to happen
    // before the base fixture takes down its own state.
    void TearDown() override {
        eng::SceneManager::Reset();
        ProgressTest::TearDown();
    }
    std::shared_ptr<FocusHooks> hooks;
};

// The component itself sets the name and persistence of its object, which is created as "bridge"
// and ends up as "Platform". CreateBridgeObject returns the registered instance instead of
// building another.
TEST_F(PlatformObjectTest, OneBridgeObjectNamedPlatformSurvivesSceneLoads) {
    auto& first = eng::GameObject::Create("bridge").AddComponent<PlatformObject>(game::Services().platform);
    EXPECT_EQ(game::Services().platform.instance.get(), &first);
    EXPECT_EQ(first.gameObject().name(), "Platform");
    EXPECT_TRUE(first.gameObject().dontDestroyOnLoad());

    // A second bridge destroys itself and leaves the first in place.
    eng::GameObject& second = eng::GameObject::Create("another");
    second.AddComponent<PlatformObject>(game::Services().platform);
    eng::SceneManager::Step();
    EXPECT_EQ(game::Services().platform.instance.get(), &first);
    EXPECT_EQ(eng::GameObject::Find("another"), nullptr);

    eng::SceneManager::LoadScene("B");
    EXPECT_EQ(game::Services().platform.instance.get(), &first);
    EXPECT_EQ(eng::GameObject::Find("Platform"), &first.gameObject());
    EXPECT_EQ(&game::Services().platform.CreateBridgeObject(), &first);

    eng::SceneManager::Active().DestroyImmediate(first.gameObject());
    EXPECT_FALSE(game::Services().platform.instance);
}

// Both packs are requested first, because a purchase message pays only for a pack that was asked
// for. Posting alone leaves the coins at 0; the next step pays 5000 + 13800 = 18800, and the step
// after that adds nothing.
TEST_F(PlatformObjectTest, QueuedMessagesAreDeliveredOnTheMainThreadEachFrame) {
    UseActivity();
    game::Services().platform.Init();
    game::Services().fileData.EnsureLoaded();
    game::Services().platform.CreateBridgeObject();
    game::Services().platform.callBilling(0);
    game::Services().platform.callBilling(1);
    game::Services().platform.messages.Post("onPurcaseSuccess", "product_1");
    game::Services().platform.messages.Post("onPurcaseSuccess", "product_2");
    EXPECT_EQ(game::Services().fileData.coinCount, 0);
    eng::SceneManager::Step();
    EXPECT_EQ(game::Services().fileData.coinCount, 18800);
    eng::SceneManager::Step();
    EXPECT_EQ(game::Services().fileData.coinCount, 18800);
}

// Three steps make three readiness queries. The last two answer true, so the video buttons are
// refreshed twice: polling and refreshing go on after the flag is set.
TEST_F(PlatformObjectTest, AdReadinessIsPolledEveryFrame) {
    UseActivity();
    game::Services().platform.Init();
    game::Services().platform.CreateBridgeObject();
    eng::SceneManager::Step();
    EXPECT_FALSE(game::Services().platform.g_bAdIsReady);
    activity->SetResult("isAdReadyToDisplay", true);
    eng::SceneManager::Step();
    eng::SceneManager::Step();
    EXPECT_TRUE(game::Services().platform.g_bAdIsReady);
    EXPECT_EQ(hooks->videoRefreshes, 2);
    EXPECT_EQ(activity->CountOf("isAdReadyToDisplay"), 3);
}

TEST_F(PlatformObjectTest, MessagesAreMethodsOfTheComponent) {
    PlatformObject& bridge = game::Services().platform.CreateBridgeObject();
    for (const char* name : {"onAndroidCreate", "onPurcaseSuccess", "onRefreshDailyReward",
                             "onFullScreenSmallClosed", "VideoReceiveSuccess", "VideoClosed"})
        EXPECT_TRUE(bridge.HasMethod(name)) << name;
    UseActivity();
    game::Services().platform.Init();
    activity->SetResult("isAdReadyToDisplay", true);
    bridge.CallMethod("VideoReceiveSuccess");
    EXPECT_TRUE(game::Services().platform.g_bAdIsReady);
    EXPECT_EQ(hooks->videoRefreshes, 1);
}

TEST_F(PlatformObjectTest, RegainingFocusAsksToPauseTheRace) {
    game::Services().platform.CreateBridgeObject();
    eng::SceneManager::Active().SendApplicationFocus(false);
    EXPECT_EQ(hooks->pauses, 0);
    eng::SceneManager::Active().SendApplicationFocus(true);
    EXPECT_EQ(hooks->pauses, 1);
}
