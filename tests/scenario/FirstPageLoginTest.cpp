// The daily login dialog over the first page, with the development host keeping the calendar: opened by
// the page itself or by its button, closed by cancel or the back key, after which the page takes taps
// again and shows its more-games badge as the network stands.
#include "MenuRoadEnv.hpp"

#include "platform/HostSimActivity.hpp"
#include "ui/DailyLoginUI.hpp"
#include "ui/DynamicLoadUI.hpp"

#include <memory>

using menu_road::MenuRoadTest;

namespace {

class FirstPageLoginTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        PlatformMessageQueue& queue = game::Services().platform.messages;
        game::Services().platform.SetActivityLocator(
            [&queue] { return std::make_shared<HostSimActivity>(queue); });
        CFileData& file = game::Services().fileData;
        file.EnsureLoaded();
        file.SaveCompleteBaseOperationTutorial();
        file.bShowDailyBonus = true; // not the very first start: the page offers the bonus itself
        file.bFirstAwakeMoreGame = true;
    }
    static bool Shown(const char* name) {
        eng::GameObject* o = eng::GameObject::Find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(FirstPageLoginTest, ClosingTheLoginDialogGivesThePageBackItsButtonsAndItsBadge) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(Opens("DailyLoginUI")); // the page opens the bonus it may offer
    ASSERT_NO_FATAL_FAILURE(Tap("DailyLoginUI", "objDayUIParent/day1/claim"));
    EXPECT_EQ(game::Services().fileData.coinCount, 500);
    DynamicLoadUI::instance->InactiveMoreGameAwakeUI(); // so that the close must show it again
    ASSERT_NO_FATAL_FAILURE(Tap("DailyLoginUI", "oCancel"));
    MenuDriver::Step(2);
    EXPECT_FALSE(Shown("DailyLoginUI"));
    EXPECT_TRUE(Shown("moregamesFirstAwake")) << "the network badge is refreshed on the close";

    // The page answers again: settings and back, then its own daily login button.
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/gameset"));
    ASSERT_NO_FATAL_FAILURE(Opens("CenterUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/cancel"));
    ASSERT_NO_FATAL_FAILURE(Opens("FirstPageUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/dailylogin"));
    ASSERT_NO_FATAL_FAILURE(Opens("DailyLoginUI"));
    EXPECT_FALSE(FirstPageAnswers::bToClaim) << "taken today";
    driver->Back();
    MenuDriver::Step(2);
    EXPECT_FALSE(Shown("DailyLoginUI"));
    EXPECT_EQ(game::Services().fileData.coinCount, 500);

    // And the back key on the page itself asks whether to quit, as it does with no dialog ever opened.
    driver->Back();
    ASSERT_NO_FATAL_FAILURE(Opens("ExitUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("ExitUI", "buttonParent/no"));
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/start"));
    ASSERT_NO_FATAL_FAILURE(Opens("JumpLookAtStable"));
}

} // namespace
