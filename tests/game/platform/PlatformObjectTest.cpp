#include "../progress/ProgressTestEnv.hpp"

#include "platform/PlatformMessageQueue.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"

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
        Platform::SetUiHooks(hooks);
    }
    void TearDown() override {
        eng::SceneManager::Reset();
        ProgressTest::TearDown();
    }
    std::shared_ptr<FocusHooks> hooks;
};

TEST_F(PlatformObjectTest, OneBridgeObjectNamedPlatformSurvivesSceneLoads) {
    auto& first = eng::GameObject::Create("bridge").AddComponent<Platform>();
    EXPECT_EQ(Platform::instance.get(), &first);
    EXPECT_EQ(first.gameObject().name(), "Platform");
    EXPECT_TRUE(first.gameObject().dontDestroyOnLoad());

    // A second bridge destroys itself and leaves the first in place.
    eng::GameObject& second = eng::GameObject::Create("another");
    second.AddComponent<Platform>();
    eng::SceneManager::Step();
    EXPECT_EQ(Platform::instance.get(), &first);
    EXPECT_EQ(eng::GameObject::Find("another"), nullptr);

    eng::SceneManager::LoadScene("B");
    EXPECT_EQ(Platform::instance.get(), &first);
    EXPECT_EQ(eng::GameObject::Find("Platform"), &first.gameObject());
    EXPECT_EQ(&Platform::CreateBridgeObject(), &first);

    eng::SceneManager::Active().DestroyImmediate(first.gameObject());
    EXPECT_FALSE(Platform::instance);
}

TEST_F(PlatformObjectTest, QueuedMessagesAreDeliveredOnTheMainThreadEachFrame) {
    UseActivity();
    Platform::Init();
    CFileData::EnsureLoaded();
    Platform::CreateBridgeObject();
    PlatformMessageQueue::Post("onPurcaseSuccess", "product_1");
    PlatformMessageQueue::Post("onPurcaseSuccess", "product_2");
    EXPECT_EQ(CFileData::coinCount, 0);
    eng::SceneManager::Step();
    EXPECT_EQ(CFileData::coinCount, 18800);
    eng::SceneManager::Step();
    EXPECT_EQ(CFileData::coinCount, 18800);
}

TEST_F(PlatformObjectTest, AdReadinessIsPolledEveryFrame) {
    UseActivity();
    Platform::Init();
    Platform::CreateBridgeObject();
    eng::SceneManager::Step();
    EXPECT_FALSE(Platform::g_bAdIsReady);
    activity->SetResult("isAdReadyToDisplay", true);
    eng::SceneManager::Step();
    eng::SceneManager::Step();
    EXPECT_TRUE(Platform::g_bAdIsReady);
    EXPECT_EQ(hooks->videoRefreshes, 2);
    EXPECT_EQ(activity->CountOf("isAdReadyToDisplay"), 3);
}

TEST_F(PlatformObjectTest, MessagesAreMethodsOfTheComponent) {
    Platform& bridge = Platform::CreateBridgeObject();
    for (const char* name : {"onAndroidCreate", "onPurcaseSuccess", "onRefreshDailyReward",
                             "onFullScreenSmallClosed", "VideoReceiveSuccess", "VideoClosed"})
        EXPECT_TRUE(bridge.HasMethod(name)) << name;
    UseActivity();
    Platform::Init();
    activity->SetResult("isAdReadyToDisplay", true);
    bridge.CallMethod("VideoReceiveSuccess");
    EXPECT_TRUE(Platform::g_bAdIsReady);
    EXPECT_EQ(hooks->videoRefreshes, 1);
}

TEST_F(PlatformObjectTest, RegainingFocusAsksToPauseTheRace) {
    Platform::CreateBridgeObject();
    eng::SceneManager::Active().SendApplicationFocus(false);
    EXPECT_EQ(hooks->pauses, 0);
    eng::SceneManager::Active().SendApplicationFocus(true);
    EXPECT_EQ(hooks->pauses, 1);
}
