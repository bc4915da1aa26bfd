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

namespace {

// Random fingers, mouse and keys over two screens that switch back and forth behind the fade (a tap on
// the first button, or the back key, switches): nothing breaks, and once the input stops the
// interface settles unlocked with exactly one screen shown.
class MenuMonkeyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::SceneManager::Register("FixtureMenu", [](eng::Scene& scene) {
            scene.CreateObject("DynamicLoadUI").AddComponent<DynamicLoadUI>().ActiveMainUI();
        });
        eng::SceneManager::LoadScene("FixtureMenu");
        eng::Input::Install(eng::SceneManager::Active());
        menus = DynamicLoadUI::instance.get();
        Wire(EuMenuScreen::kMainUI, EuMenuScreen::kLevelUI);
    }
    // Wires the screen now open to switch to `to`, and the screen it opens to switch back.
    void Wire(EuMenuScreen from, EuMenuScreen to) {
        auto* screen = menus->Object(from)->GetComponent<TestScreen>();
        screen->onClick = [screen](int sign) {
            if (sign == kSignA) screen->ShiftUI("Switch");
        };
        screen->onBack = [screen] { screen->ShiftUI("Switch"); };
        screen->onSwitch = [this, from, to] {
            ++switches;
            menus->Inactive(from);
            menus->Active(to);
            Wire(to, from);
        };
    }
    DynamicLoadUI* menus = nullptr;
    int switches = 0;
};

TEST_F(MenuMonkeyTest, RandomInputNeverBreaksTheInterface) {
    ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    const eng::KeyCode keys[] = {eng::KeyCode::Escape, eng::KeyCode::Return, eng::KeyCode::DownArrow,
                                 eng::KeyCode::UpArrow, eng::KeyCode::Space};
    for (int frame = 0; frame < 3000; ++frame) {
        if (frame == 1500) ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
        RawInputFrame f;
        const int fingers = static_cast<int>(next(4));
        for (int i = 0; i < fingers; ++i)
            f.Finger(i, {static_cast<float>(next(800)), static_cast<float>(next(480))});
        f.Mouse({static_cast<float>(next(800)), static_cast<float>(next(480))}, next(2) == 0);
        if (next(3) == 0) f.Key(keys[next(5)]);
        Frame(f);
    }
    Frame({});
    Step(120);
    EXPECT_FALSE(ShiftUiWithBackground::g_bLockUI);
    EXPECT_TRUE(ShiftUiWithBackground::g_bEnableShift);
    const bool main = menus->Object(EuMenuScreen::kMainUI), level = menus->Object(EuMenuScreen::kLevelUI);
    EXPECT_NE(main, level) << "exactly one of the two screens";
    EXPECT_GT(switches, 20) << "the input did switch screens, many times";
}

} // namespace
