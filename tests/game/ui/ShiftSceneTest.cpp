// Scene changes through the loading scene: the chosen scene is loaded and no UI lock survives.
#include "game/ui/UiFixture.hpp"

#include "race/CommonData.hpp"
#include "scenes/ShiftScene.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/ShiftUiWithBackground.hpp"

using namespace ui_test;

namespace {

// Runs scene changes from ShiftTo through the loading scene to the chosen one. SetUp registers the
// real loading scene and two small targets under the names it loads. The static UI lock and shift
// flag outlive a scene, so the tests check that a change resets them.
class ShiftSceneTest : public UiTest {
protected:
    void SetUp() override {
        // The base resets the engine first; the scenes are registered on the clean state.
        UiTest::SetUp();
        eng::SceneManager::Register(ShiftToNextScence::kSceneName, shift_scene::Build);
        // Stands for the menu scene: its loader opens the main menu.
        eng::SceneManager::Register("StartScence", [](eng::Scene& scene) {
            scene.CreateObject("DynamicLoadUI").AddComponent<DynamicLoadUI>().ActiveMainUI();
        });
        eng::SceneManager::Register("GameScence", [](eng::Scene& scene) { scene.CreateObject("RingRace"); });
    }
};

TEST_F(ShiftSceneTest, EachChoiceLoadsItsSceneAndTheLockIsReleasedEvenMidFade) {
    struct Case {
        EuShiftNextScence next;
        const char* scene;
    };
    const Case cases[] = {
        {enum_next_scence_ui, "StartScence"},
        {enum_next_scence_game_ring, "GameScence"},
        {enum_next_null, ShiftToNextScence::kSceneName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // These three start opposite to what the checks expect of the menu row, so a value left
        // over from the previous row cannot pass.
        CommonData::euCurScence = enum_scence_game;
        ShiftUiWithBackground::g_bLockUI = true; // a fade cut short by the load
        ShiftUiWithBackground::g_bEnableShift = false;
        ShiftToNextScence::ShiftTo(c.next);
        Step(3);
        EXPECT_EQ(eng::SceneManager::ActiveName(), c.scene);
        EXPECT_FALSE(ShiftUiWithBackground::g_bLockUI);
        EXPECT_TRUE(ShiftUiWithBackground::g_bEnableShift);
        // Compares two conditions: the current scene reads as the menu exactly when the menu was
        // chosen.
        EXPECT_EQ(CommonData::euCurScence == enum_scence_ui, c.next == enum_next_scence_ui);
    }
    // The loop wrote this static field, so it is put back for later tests.
    CommonData::Reset();
}

TEST_F(ShiftSceneTest, TheMenuSceneComesUpWithItsScreen) {
    ShiftToNextScence::ShiftTo(enum_next_scence_ui);
    Step(3);
    ASSERT_TRUE(DynamicLoadUI::instance);
    eng::GameObject* main = DynamicLoadUI::instance->Object(EuMenuScreen::kMainUI);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->activeInHierarchy());
    EXPECT_EQ(eng::GameObject::Find("LoadingUi"), nullptr) << "the loading scene is gone";
}

} // namespace
