// The settings screen's keys panel and hold-push switch, beyond the original settings: played by taps
// and key presses, stored under keys of their own, and leaving the original settings' keys alone.
#include "MenuRoadEnv.hpp"

#include "engine/store/Prefs.hpp"
#include "ui/UiCenter.hpp"

using menu_road::MenuRoadTest;
using K = eng::KeyCode;

TEST_F(MenuRoadTest, KeysAreRemappedAndHoldPushIsSwitchedFromTheSettings) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/gameset"));
    ASSERT_NO_FATAL_FAILURE(Opens("CenterUI"));
    ControlSettings& c = services->get().controls;

    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/holdPush"));
    EXPECT_TRUE(c.bHoldPush);
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/keys"));
    ASSERT_TRUE(UiCenter::instance && UiCenter::instance->KeysPanelOpen());
    std::string why;
    EXPECT_FALSE(driver->Tap("CenterUI", "objCurOpUiParnet/sound", &why)) << "the panel covers the settings";

    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objKeysPanel/keyPush"));
    EXPECT_EQ(UiCenter::instance->WaitingForKey(), static_cast<int>(EuControlAction::push));
    driver->Key(K::UpArrow);
    EXPECT_EQ(c.KeyOf(EuControlAction::push), K::UpArrow);
    // A key another action holds is swapped, never shared.
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objKeysPanel/keyJump"));
    driver->Key(K::UpArrow);
    EXPECT_EQ(c.KeyOf(EuControlAction::jump), K::UpArrow);
    EXPECT_EQ(c.KeyOf(EuControlAction::push), K::Space);
    // The back key cancels a wait, then closes the panel, then the settings.
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objKeysPanel/keyBrake"));
    driver->Back();
    EXPECT_EQ(UiCenter::instance->WaitingForKey(), -1);
    EXPECT_EQ(c.KeyOf(EuControlAction::brake), K::S);
    EXPECT_TRUE(UiCenter::instance->KeysPanelOpen());
    driver->Back();
    EXPECT_FALSE(UiCenter::instance->KeysPanelOpen());
    driver->Back();
    ASSERT_NO_FATAL_FAILURE(Opens("FirstPageUI"));

    services->Restart();
    ControlSettings next;
    next.Load();
    EXPECT_TRUE(next.bHoldPush);
    EXPECT_EQ(next.KeyOf(EuControlAction::jump), K::UpArrow);
    EXPECT_EQ(next.KeyOf(EuControlAction::push), K::Space);
    services->get().fileData.EnsureLoaded();
    EXPECT_TRUE(services->get().fileData.bSound) << "the original settings are untouched";
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), 1);
}

TEST_F(MenuRoadTest, UnusableSavedKeysReadAsTheDefaults) {
    struct Row {
        const char* what;
        int push;
        int brake;
    };
    const Row rows[] = {
        {"out of range", 9999, static_cast<int>(K::S)},
        {"the back key", static_cast<int>(K::Escape), static_cast<int>(K::S)},
        {"two actions on one key", static_cast<int>(K::Q), static_cast<int>(K::Q)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        eng::Prefs::SetInt("keyPush", row.push);
        eng::Prefs::SetInt("keyBrake", row.brake);
        ControlSettings c;
        c.Load();
        EXPECT_EQ(c.KeyOf(EuControlAction::push), K::W);
        EXPECT_EQ(c.KeyOf(EuControlAction::brake), K::S);
        EXPECT_FALSE(c.Rebind(EuControlAction::jump, K::Escape));
        EXPECT_EQ(c.KeyOf(EuControlAction::jump), K::Space);
    }
}
