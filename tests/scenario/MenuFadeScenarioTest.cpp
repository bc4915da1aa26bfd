// The menu flow through a fade, driven by fingers at the buttons' own rectangles: a tap on the main
// menu starts the switch, every tap during the fade is ignored (even the release of a press that began
// before it), the main menu goes and the level screen comes under full dark, and input returns after.
#include "game/ui/UiFixture.hpp"

#include "engine/core/Time.hpp"
#include "engine/resources/Assets.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShiftUiWithBackground.hpp"

#include <algorithm>

using namespace ui_test;
using eng::RawInputFrame;

namespace {

class MenuFadeScenarioTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::SceneManager::Register("FixtureMenu", [](eng::Scene& scene) {
            scene.CreateObject("DynamicLoadUI").AddComponent<DynamicLoadUI>().ActiveMainUI();
        });
        eng::SceneManager::LoadScene("FixtureMenu");
        eng::Input::Install(eng::SceneManager::Active());
        menus = DynamicLoadUI::instance.get();
        main = Screen(EuMenuScreen::kMainUI);
        main->onClick = [this](int sign) {
            if (sign == kSignA) main->ShiftUI("Switch");
        };
        main->onSwitch = [this] {
            menus->InactiveMainUI();
            menus->ActiveLevelUI();
            switchedAt = eng::Time::time();
        };
        Step();
    }
    TestScreen* Screen(EuMenuScreen s) {
        eng::GameObject* o = menus->Object(s);
        return o ? o->GetComponent<TestScreen>() : nullptr;
    }
    DynamicLoadUI* menus = nullptr;
    TestScreen* main = nullptr;
    float switchedAt = -1.0f;
};

TEST_F(MenuFadeScenarioTest, TapsDuringTheFadeAreIgnoredAndInputReturnsAfter) {
    const eng::Vector2 a = Centre(main->Button("btnA")), b = Centre(main->Button("btnB"));
    Frame(RawInputFrame{}.Finger(1, b));              // a press that begins before the fade
    Frame(RawInputFrame{}.Finger(1, b).Finger(0, a)); // the tap that starts it
    Frame(RawInputFrame{}.Finger(1, b).Lifted(0, a));
    ASSERT_TRUE(ShiftUiWithBackground::g_bLockUI);
    const float start = eng::Time::time();
    const std::vector<std::string>& heard = main->log;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "click 1"), 1);
    const size_t heardBefore = heard.size();

    Frame(RawInputFrame{}.Lifted(1, b)); // released during the fade: no click
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "click 2"), 0);
    int frames = 0;
    std::vector<std::string> heardDuring;
    while (ShiftUiWithBackground::g_bLockUI && frames < 200) {
        // Tap the main menu's and, once it is there, the level screen's buttons with two fingers.
        const bool even = frames % 2 == 0;
        Frame(even ? RawInputFrame{}.Finger(2, a).Finger(3, b) : RawInputFrame{}.Lifted(2, a).Lifted(3, b));
        ++frames;
        if (!ShiftUiWithBackground::g_bLockUI) break; // released in this frame: it may hear this one
        if (TestScreen* level = Screen(EuMenuScreen::kLevelUI)) heardDuring = level->log;
        if (menus->Object(EuMenuScreen::kMainUI)) {
            EXPECT_EQ(main->log.size(), heardBefore);
        }
    }
    EXPECT_TRUE(heardDuring.empty());
    EXPECT_NEAR(eng::Time::time() - start, 1.05f, 0.05f) << "the lock lasts the whole fade";
    EXPECT_NEAR(switchedAt - start, 0.5f, 0.03f);
    EXPECT_EQ(menus->Object(EuMenuScreen::kMainUI), nullptr) << "the main menu was destroyed";
    EXPECT_FALSE(eng::Assets::IsPrefabCached("UI/MainUI")) << "and its layout freed";
    EXPECT_FALSE(menus->Object(EuMenuScreen::kBlackgroundUI)->activeSelf());

    TestScreen* level = Screen(EuMenuScreen::kLevelUI);
    ASSERT_NE(level, nullptr);
    Frame({});
    level->log.clear();
    feed->Tap(0, Centre(level->Button("btnB")));
    Step(2);
    EXPECT_EQ(level->Compact(), (std::vector<std::string>{"touch 2", "click 2", "leave 2"}))
        << "input is back";
}

} // namespace
