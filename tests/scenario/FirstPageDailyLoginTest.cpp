// With a host that gives a daily bonus, the first page's daily login button opens the dialog. However it
// is closed, the first page answers again: its settings button opens the settings.
#include "MenuRoadEnv.hpp"

#include "platform/HostSimActivity.hpp"

#include <memory>

using menu_road::MenuRoadTest;

namespace {

bool Shown(const char* name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    return o && o->activeInHierarchy();
}

TEST_F(MenuRoadTest, TheFirstPageAnswersAgainOnceTheDailyLoginIsClosed) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "closed by the back key" : "closed by its cancel button");
        TearDown();
        SetUp();
        PlatformMessageQueue& queue = game::Services().platform.messages;
        game::Services().platform.SetActivityLocator(
            [&queue] { return std::make_shared<HostSimActivity>(queue); });
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/dailylogin"));
        ASSERT_NO_FATAL_FAILURE(Opens("DailyLoginUI"));
        MenuDriver::Idle(1.0f);
        if (byBackKey)
            driver->Back();
        else
            ASSERT_NO_FATAL_FAILURE(Tap("DailyLoginUI", "oCancel"));
        MenuDriver::Idle(0.5f);
        ASSERT_FALSE(Shown("DailyLoginUI"));
        ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/gameset"));
        EXPECT_TRUE(MenuDriver::WaitFor("CenterUI", 3.0f)) << "the first page still refuses every tap";
    }
}

} // namespace
