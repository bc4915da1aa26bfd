// The settings screen's keys and gamepad panels and hold-push switch, beyond the original settings:
// played by taps, key and pad presses, stored under keys of their own, and leaving the original
// settings' keys alone.
#include "MenuRoadEnv.hpp"

#include "engine/store/Prefs.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/UiCenter.hpp"

using menu_road::MenuRoadTest;
using K = eng::KeyCode;

// Plays the settings screen through the menu driver and checks the control bindings it changes,
// both in the running services and after a restart. A tap on an action's row starts a wait, the
// next usable key or pad press ends it, and the new binding must then be found by a fresh
// ControlSettings that loads from the store. Other tests write bad values straight into Prefs to
// show that loading falls back to the defaults, and check that the tutorial's hints follow the
// bindings.
TEST_F(MenuRoadTest, KeysAreRemappedAndHoldPushIsSwitchedFromTheSettings) {
    // A fatal assertion inside a helper only returns from that helper, so the wrapper is needed to
    // stop the test here as well.
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/gameset"));
    ASSERT_NO_FATAL_FAILURE(Opens("CenterUI"));
    ControlSettings& c = services->get().controls;

    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/holdPush"));
    EXPECT_TRUE(c.bHoldPush);
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/keys"));
    ASSERT_TRUE(UiCenter::instance && UiCenter::instance->KeysPanelOpen());
    std::string why;
    // This goes to the driver directly because the refusal is the expected result: its Tap returns
    // false when the button can't be reached.
    EXPECT_FALSE(driver->Tap("CenterUI", "objCurOpUiParnet/sound", &why)) << "the panel covers the settings";

    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objKeysPanel/keyPush"));
    // The wait is reported as the action's enum number, or -1 when nothing is awaited.
    EXPECT_EQ(UiCenter::instance->WaitingForKey(), static_cast<int>(EuControlAction::push));
    driver->Key(K::UpArrow);
    EXPECT_EQ(c.KeyOf(EuControlAction::push), K::UpArrow);
    // A key another action holds is swapped, never shared.
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objKeysPanel/keyJump"));
    // Push holds UpArrow and jump holds Space at this point, so giving UpArrow to jump hands Space
    // to push.
    driver->Key(K::UpArrow);
    EXPECT_EQ(c.KeyOf(EuControlAction::jump), K::UpArrow);
    EXPECT_EQ(c.KeyOf(EuControlAction::push), K::Space);
    // The back key cancels a wait, then closes the panel, then the settings.
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objKeysPanel/keyBrake"));
    // Brake must still be on S afterwards: a cancelled wait changes no binding, and the back key
    // is not taken as the new one.
    driver->Back();
    EXPECT_EQ(UiCenter::instance->WaitingForKey(), -1);
    EXPECT_EQ(c.KeyOf(EuControlAction::brake), K::S);
    EXPECT_TRUE(UiCenter::instance->KeysPanelOpen());
    driver->Back();
    EXPECT_FALSE(UiCenter::instance->KeysPanelOpen());
    driver->Back();
    ASSERT_NO_FATAL_FAILURE(Opens("FirstPageUI"));

    services->Restart();
    // A new object starts without the changes made above, so what it holds after Load can only
    // have come from the store.
    ControlSettings next;
    next.Load();
    EXPECT_TRUE(next.bHoldPush);
    EXPECT_EQ(next.KeyOf(EuControlAction::jump), K::UpArrow);
    EXPECT_EQ(next.KeyOf(EuControlAction::push), K::Space);
    services->get().fileData.EnsureLoaded();
    EXPECT_TRUE(services->get().fileData.bSound) << "the original settings are untouched";
    // The fallback of -1 tells a stored 1 from a missing key.
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), 1);
}

TEST_F(MenuRoadTest, UnusableSavedKeysReadAsTheDefaults) {
    struct Row {
        const char* what;
        int push;
        int brake;
    };
    // Each row breaks one rule. Where only push is bad, brake is saved as its default S; in the
    // last row both hold Q, and both must return to their defaults, W and S.
    const Row rows[] = {
        {"out of range", 9999, static_cast<int>(K::S)},
        {"the back key", static_cast<int>(K::Escape), static_cast<int>(K::S)},
        {"two actions on one key", static_cast<int>(K::Q), static_cast<int>(K::Q)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both keys are written for every row, so nothing from the row before remains when Load
        // reads them.
        eng::Prefs::SetInt("keyPush", row.push);
        eng::Prefs::SetInt("keyBrake", row.brake);
        ControlSettings c;
        c.Load();
        EXPECT_EQ(c.KeyOf(EuControlAction::push), K::W);
        EXPECT_EQ(c.KeyOf(EuControlAction::brake), K::S);
        // The rule for loading holds for live changes too: Escape is refused, Rebind returns false
        // and jump keeps Space.
        EXPECT_FALSE(c.Rebind(EuControlAction::jump, K::Escape));
        EXPECT_EQ(c.KeyOf(EuControlAction::jump), K::Space);
    }
}

TEST_F(MenuRoadTest, GamepadButtonsAreRemappedFromTheSettingsBesideTheKeys) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/gameset"));
    ASSERT_NO_FATAL_FAILURE(Opens("CenterUI"));
    ControlSettings& c = services->get().controls;
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/pad"));
    ASSERT_TRUE(UiCenter::instance && UiCenter::instance->PadPanelOpen());
    std::string why;
    EXPECT_FALSE(driver->Tap("CenterUI", "objCurOpUiParnet/keys", &why)) << "the panel covers the settings";

    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objPadPanel/padPush"));
    EXPECT_EQ(UiCenter::instance->WaitingForPad(), static_cast<int>(EuPadAction::push));
    // The same action must still be waiting after W, which shows that the press was ignored and
    // did not cancel the wait.
    driver->Key(K::W); // a keyboard key is no pad button: the wait goes on
    EXPECT_EQ(UiCenter::instance->WaitingForPad(), static_cast<int>(EuPadAction::push));
    driver->Key(K::PadY);
    EXPECT_EQ(c.PadOf(EuPadAction::push), K::PadY);
    // A button another action holds is swapped, never shared.
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objPadPanel/padPause"));
    // Push has just taken PadY and pause still has PadStart, so after the swap pause holds PadY
    // and push holds PadStart.
    driver->Key(K::PadY);
    EXPECT_EQ(c.PadOf(EuPadAction::pause), K::PadY);
    EXPECT_EQ(c.PadOf(EuPadAction::push), K::PadStart);
    // B and the d-pad belong to every screen: they are not taken.
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objPadPanel/padJump"));
    // Both presses must leave the wait running and jump on PadA. B in particular must not be
    // stored, since it serves as the back button.
    driver->Key(K::PadB);
    driver->Key(K::PadDPadUp);
    EXPECT_EQ(UiCenter::instance->WaitingForPad(), static_cast<int>(EuPadAction::jump));
    EXPECT_EQ(c.PadOf(EuPadAction::jump), K::PadA);
    // The back key cancels the wait, then closes the panel.
    driver->Back();
    EXPECT_EQ(UiCenter::instance->WaitingForPad(), -1);
    EXPECT_TRUE(UiCenter::instance->PadPanelOpen());
    driver->Back();
    EXPECT_FALSE(UiCenter::instance->PadPanelOpen());
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/cancel"));

    services->Restart();
    ControlSettings next;
    next.Load();
    EXPECT_EQ(next.PadOf(EuPadAction::pause), K::PadY);
    EXPECT_EQ(next.PadOf(EuPadAction::push), K::PadStart);
    // Push was moved on the pad only, so its keyboard key must still be the default W even though
    // the action has the same name in both sets.
    EXPECT_EQ(next.KeyOf(EuControlAction::push), K::W) << "the keyboard keys are their own";
    // The store holds the KeyCode's number, so renumbering that enum would change the meaning of
    // settings already saved.
    EXPECT_EQ(eng::Prefs::GetInt("padPause", -1), static_cast<int>(K::PadY));
    services->get().fileData.EnsureLoaded();
    EXPECT_TRUE(services->get().fileData.bSound) << "the original settings are untouched";
}

TEST_F(MenuRoadTest, UnusableSavedPadButtonsReadAsTheDefaults) {
    struct Row {
        const char* what;
        int push;
        int pause;
    };
    // The second row has the bad value in pause and a good one in push; the first, third and
    // fourth have it the other way round. In the last row both buttons are valid, but sharing PadX
    // sends both back to their defaults.
    const Row rows[] = {
        {"a keyboard key", static_cast<int>(K::W), static_cast<int>(K::PadStart)},
        {"the back button", static_cast<int>(K::PadRightTrigger), static_cast<int>(K::PadB)},
        {"the d-pad", static_cast<int>(K::PadDPadDown), static_cast<int>(K::PadStart)},
        {"out of range", -4, static_cast<int>(K::PadStart)},
        {"two actions on one button", static_cast<int>(K::PadX), static_cast<int>(K::PadX)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        eng::Prefs::SetInt("padPush", row.push);
        eng::Prefs::SetInt("padPause", row.pause);
        ControlSettings c;
        c.Load();
        EXPECT_EQ(c.PadOf(EuPadAction::push), K::PadRightTrigger);
        EXPECT_EQ(c.PadOf(EuPadAction::pause), K::PadStart);
        // Rebinding refuses a keyboard key as well as the pad's back button, and jump stays on
        // PadA after both attempts.
        EXPECT_FALSE(c.RebindPad(EuPadAction::jump, K::Escape));
        EXPECT_FALSE(c.RebindPad(EuPadAction::jump, K::PadB));
        EXPECT_EQ(c.PadOf(EuPadAction::jump), K::PadA);
    }
}

TEST_F(MenuRoadTest, TheTutorialNamesThePlayersOwnKeyAndPadButton) {
    using Step = EuCurActiveUI;
    // KeyHint is given only a step and an input source, so the bindings have to be changed in the
    // shared services for its text to follow them.
    ControlSettings& c = services->get().controls;
    ASSERT_TRUE(c.Rebind(EuControlAction::jump, K::K));
    ASSERT_TRUE(c.RebindPad(EuPadAction::push, K::PadY));
    struct Row {
        Step step;
        eng::KeySource source;
        const char* text;
    };
    // One action is rebound on each device, so the rows show that the two sets stay apart: jump
    // reads K on the keyboard but still A on the pad, and push reads Y on the pad but still W on
    // the keyboard. The speed-up row covers a button left at its default.
    const Row rows[] = {
        {Step::enum_cur_active_ui_push, eng::KeySource::Keyboard, "Press W to push your horse on"},
        {Step::enum_cur_active_ui_push, eng::KeySource::Gamepad, "Press Y to push your horse on"},
        {Step::enum_cur_active_ui_jump, eng::KeySource::Keyboard, "Press K to jump"},
        {Step::enum_cur_active_ui_jump, eng::KeySource::Gamepad, "Press A to jump"},
        {Step::enum_cur_active_ui_use_addspeedtool, eng::KeySource::Gamepad, "Press LB to use the speed-up"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CTutorialBaseOperation::KeyHint(r.step, r.source), r.text);
}
