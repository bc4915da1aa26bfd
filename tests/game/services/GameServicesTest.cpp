// The long-lived services as the program builds them: wired to each other, independent of any other
// set of services, and running on with their upward seams empty until the menu scene fills them.
#include "../progress/ProgressTestEnv.hpp"

#include "services/GameServices.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"

#include <string>
#include <vector>

using namespace progress_test;

namespace {

struct CountingPlatformHooks : IPlatformUiHooks {
    int coinShopRefreshes = 0;
    void RefreshCoinShop() override { ++coinShopRefreshes; }
};

std::vector<std::string> SeamNames(const GameServices& s) {
    std::vector<std::string> names;
    for (const auto& seam : s.Seams())
        names.emplace_back(seam.name);
    return names;
}

} // namespace

class GameServicesTest : public ProgressTest {
protected:
    GameServices& services_() { return services->get(); }
};

TEST_F(GameServicesTest, SeamsStartEmptyAndReportHowTheyWereFilled) {
    EXPECT_EQ(SeamNames(services_()), (std::vector<std::string>{"IPlatformUiHooks", "IProgressUiHooks"}));
    for (const auto& seam : services_().Seams())
        EXPECT_FALSE(seam.filled) << seam.name;

    services_().platform.uiHooks.Fill(std::make_shared<CountingPlatformHooks>());
    services_().fileData.uiHooks.FillWithNull(std::make_shared<IProgressUiHooks>(), "no menu in this test");
    const auto seams = services_().Seams();
    EXPECT_TRUE(seams[0].filled);
    EXPECT_FALSE(seams[0].null);
    EXPECT_TRUE(seams[1].filled);
    EXPECT_TRUE(seams[1].null);
}

// A paid coin pack reaches the saved state of the same services through the one coin operation, which
// saves it, and the coin shop is told when one is there to tell.
TEST_F(GameServicesTest, PaidCoinsGoToTheSavedStateOfTheSameServices) {
    Restart(true);
    Load();
    services_().platform.callBilling(0);
    EXPECT_TRUE(services_().platform.OnMessage("onPurcaseSuccess", "product_1"));
    EXPECT_EQ(services_().fileData.coinCount, 5000);
    EXPECT_EQ(eng::Prefs::GetInt("coinCount"), 5000);

    auto hooks = std::make_shared<CountingPlatformHooks>();
    services_().platform.uiHooks.Fill(hooks);
    services_().platform.callBilling(0);
    services_().platform.OnMessage("onPurcaseSuccess", "product_1");
    EXPECT_EQ(services_().fileData.coinCount, 10000);
    EXPECT_EQ(hooks->coinShopRefreshes, 1);
}

// Before the menu scene exists nothing upward is there to ask: every message and rule still does its
// own work and nothing stops.
TEST_F(GameServicesTest, EmptySeamsSkipTheScreensAndKeepTheData) {
    eng::SceneManager::Reset();
    eng::SceneManager::Register("A", [](eng::Scene&) {});
    eng::SceneManager::LoadScene("A");
    Load();
    services_().platform.CreateBridgeObject();
    for (const char* message : {"onFullScreenSmallClosed", "VideoReceiveSuccess", "VideoClosed"})
        EXPECT_TRUE(services_().platform.OnMessage(message, "")) << message;
    eng::SceneManager::Active().SendApplicationFocus(true);
    eng::SceneManager::Step();

    services_().fileData.SetLevelStarAndCoin(1, 3, 20); // level 2 has a first-win booster
    EXPECT_TRUE(services_().fileData.arrFirstWonReward[1]);
    EXPECT_EQ(services_().fileData.coinCount, 20);

    device->now.year += 1; // long past the 48-hour offer
    EXPECT_EQ(services_().fileData.OfferTime(), "");
    EXPECT_EQ(eng::Prefs::GetString("startOfferTime"), "0");
    eng::SceneManager::Reset();
}

// Two sets of services share nothing: what one loads, earns or binds is not seen by the other.
TEST_F(GameServicesTest, EachSetOfServicesHasItsOwnState) {
    Load();
    services_().fileData.SetCoinCount(70);
    services_().chooseLevel.m_iLevelNum = 12;
    UseActivity();

    GameServices other;
    EXPECT_FALSE(other.fileData.IsLoaded());
    EXPECT_EQ(other.fileData.coinCount, 0);
    EXPECT_EQ(other.chooseLevel.m_iLevelNum, 0);
    EXPECT_FALSE(other.levelInformation.IsLoaded());
    other.platform.Init();
    EXPECT_FALSE(other.platform.IsReachable()); // the default locator: no activity on the desktop
    EXPECT_EQ(&game::Services(), &services_());
    {
        game::ScopedServices bind(other);
        EXPECT_EQ(&game::Services(), &other);
    }
    EXPECT_EQ(&game::Services(), &services_());
}

// The bridge object survives scene loads; when its services end first (the end of a test, a nested
// headless run), the object stays in the scene and forwards nothing.
TEST_F(GameServicesTest, ABridgeObjectOutlivingItsServicesForwardsNothing) {
    eng::SceneManager::Reset();
    eng::SceneManager::Register("A", [](eng::Scene&) {});
    eng::SceneManager::LoadScene("A");
    auto other = std::make_unique<GameServices>();
    PlatformObject& bridge = other->platform.CreateBridgeObject();
    other->platform.messages.Post("onPurcaseSuccess", "product_1");
    other.reset();
    eng::SceneManager::Step();
    bridge.CallMethod("VideoClosed");
    eng::SceneManager::Active().SendApplicationFocus(true);
    EXPECT_EQ(eng::GameObject::Find("Platform"), &bridge.gameObject());
    eng::SceneManager::Reset();
    EXPECT_EQ(services_().fileData.coinCount, 0);
}
