// The fade between menu screens: its alpha over time, the lock it holds, and switch requests made
// while one is under way.
#include "game/ui/UiFixture.hpp"

#include "engine/core/Time.hpp"
#include "engine/gui/GUITexture.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShiftUiWithBackground.hpp"

#include <cmath>

using namespace ui_test;

namespace {

class FadeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        menuLoader = &eng::GameObject::Create("DynamicLoadUI").AddComponent<DynamicLoadUI>();
        screen = &Open(menu, "UI/TestMenu", "TestMenu");
        screen->onSwitch = [this] {
            ++switches;
            switchTime = eng::Time::time() - startTime;
        };
        Step();
    }
    eng::GameObject* Fade() { return menuLoader->Object(EuMenuScreen::kBlackgroundUI); }
    float Alpha() { return Fade()->GetComponent<eng::GUITexture>()->alpha(); }
    void Start() {
        startTime = eng::Time::time();
        screen->ShiftUI("Switch");
    }
    // Steps until `seconds` after the start.
    void RunTo(float seconds) {
        while (eng::Time::time() - startTime < seconds - 1e-4f)
            Step();
    }

    DynamicLoadUI* menuLoader = nullptr;
    TestScreen* screen = nullptr;
    int switches = 0;
    float switchTime = -1.0f;
    float startTime = 0.0f;
};

TEST_F(FadeTest, AlphaRisesHoldsAndFallsWhileTheLockHolds) {
    struct Sample {
        float t;
        float alpha;
        bool locked;
    };
    // Rises 0 -> 0.5 in 0.5 s, holds 0.1 s, falls from 0.5 until below 0.05, then hides: ~1.05 s.
    const Sample samples[] = {
        {0.1f, 0.1f, true}, {0.25f, 0.25f, true}, {0.45f, 0.45f, true}, {0.55f, 0.5f, true},
        {0.8f, 0.3f, true}, {1.0f, 0.1f, true},   {1.1f, 0.0f, false},
    };
    Start();
    EXPECT_TRUE(ShiftUiWithBackground::g_bLockUI);
    EXPECT_FALSE(ShiftUiWithBackground::g_bEnableShift);
    ASSERT_NE(Fade(), nullptr);
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.t);
        RunTo(s.t);
        EXPECT_NEAR(Alpha(), s.alpha, 0.04f);
        EXPECT_EQ(ShiftUiWithBackground::g_bLockUI, s.locked);
    }
    EXPECT_FALSE(Fade()->activeSelf()) << "the fade hides itself";
    EXPECT_TRUE(ShiftUiWithBackground::g_bEnableShift);
    EXPECT_EQ(switches, 1);
    EXPECT_NEAR(switchTime, 0.5f, 0.02f) << "the screen changes under full dark";
}

TEST_F(FadeTest, ASwitchAskedForDuringASwitchIsDropped) {
    Start();
    screen->ShiftUI("Switch"); // the same frame
    RunTo(0.7f);
    screen->ShiftUI("Switch"); // half-way back
    RunTo(2.0f);
    EXPECT_EQ(switches, 1);
    Start(); // a new one once the first is over
    RunTo(2.0f);
    EXPECT_EQ(switches, 2);
}

} // namespace
