#pragma once
// The shipped menus on a store of the test's own: the real scenes, layouts and tables, a scripted
// finger, no sound device. Each test starts the program afresh at the title.
#include "GameState.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/reset/EngineReset.hpp"
#include "engine/resources/Resources.hpp"
#include "scenes/MenuDriver.hpp"
#include "scenes/MenuSceneBuilder.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "support/TestServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UiComponents.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace menu_road {

class MenuRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ResetAllEngineState();
        eng::AudioDevice::SetDisabled(true);
        ResetGameState();
        ResetUiClassState();
        services.emplace();
        RegisterScenes();
        eng::Input::Install(eng::SceneManager::Active());
        driver.emplace();
    }
    void TearDown() override {
        ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
        driver.reset();
        eng::ResetAllEngineState();
        ResetGameState();
        ResetUiClassState();
        services.reset();
    }
    // The program starts: the menu scene with the title and the first page.
    void StartGame() {
        eng::SceneManager::LoadScene(menu_scene::kSceneName);
        ASSERT_TRUE(MenuDriver::WaitFor("FirstPageUI", 5.0f));
    }
    void Tap(const char* screen, const char* button) {
        std::string why;
        ASSERT_TRUE(driver->Tap(screen, button, &why)) << why;
    }
    void Opens(const char* screen, float within = 5.0f) {
        ASSERT_TRUE(MenuDriver::WaitFor(screen, within)) << screen << " did not open";
    }
    // A returning player: past the first race's tutorial, so start flies into the stable.
    static void ReturningPlayer() {
        game::Services().fileData.EnsureLoaded();
        game::Services().fileData.SaveCompleteBaseOperationTutorial();
    }
    // Title -> first page -> start -> flight (skipped) -> main menu.
    void ToMainMenu() {
        ReturningPlayer();
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/start"));
        ASSERT_NO_FATAL_FAILURE(Opens("JumpLookAtStable"));
        ASSERT_NO_FATAL_FAILURE(Tap("JumpLookAtStable", ""));
        ASSERT_NO_FATAL_FAILURE(Opens("MainUI"));
        MenuDriver::Idle(1.2f); // the fade and the door
    }
    // Main menu -> level selection -> the first level's information -> horse selection -> its race.
    void FirstLevelRaceFromMainMenu() {
        ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/singleplayer"));
        ASSERT_NO_FATAL_FAILURE(Opens("LevelUI"));
        MenuDriver::Idle(1.2f);
        ASSERT_NO_FATAL_FAILURE(FirstLevelRaceFromLevelSelection());
    }
    // Level selection -> the first level's information -> horse selection -> its race.
    void FirstLevelRaceFromLevelSelection() {
        ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "transLevelNumParent/levelnum0"));
        ASSERT_NO_FATAL_FAILURE(Opens("LevelInfomationUI"));
        ASSERT_NO_FATAL_FAILURE(Tap("LevelInfomationUI", "objLevelInfoOp/next"));
        ASSERT_NO_FATAL_FAILURE(Opens("HorseSelectUI"));
        ASSERT_NO_FATAL_FAILURE(Tap("HorseSelectUI", "objOperateUiParent/start"));
        ASSERT_TRUE(MenuDriver::WaitForScene("GameScence", 5.0f));
    }

    std::optional<TestServices> services;
    std::optional<MenuDriver> driver;
};

} // namespace menu_road
