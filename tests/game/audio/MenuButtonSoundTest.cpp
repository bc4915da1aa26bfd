// The menu buttons' sounds on the shipped menu scene, tapped through the real dispatch with the null
// sound device: which of the menu player's button sources a tap starts, and that the sound switch
// turned off in the settings silences every button after it.
#include "audio/CUIScenceAudio.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "scenario/MenuRoadEnv.hpp"

#include <set>
#include <string>

namespace {

using Sources = std::set<std::string>;

// The button sources of the menu player; the music and the stable horse have theirs.
const char* const kButtonSources[] = {"oBtnStone", "oBtnWood", "oBtnTurnPage", "oBtnUpdateEquipSuccess"};

class MenuButtonSoundTest : public menu_road::MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        eng::AudioDevice::Reset(); // the null device, not the silent stand-in the road tests use
        ASSERT_TRUE(eng::AudioDevice::available()) << "the null sound device should open";
    }
    void TearDown() override {
        MenuRoadTest::TearDown();
        eng::AudioDevice::Reset();
    }

    static eng::AudioSource* Source(const char* name) {
        CUIScenceAudio* player = CUIScenceAudio::instance.get();
        eng::Transform* t = player ? player->transform().Find(name) : nullptr;
        return t ? t->gameObject().GetComponent<eng::AudioSource>() : nullptr;
    }
    static void Quiet() {
        for (const char* n : kButtonSources)
            if (eng::AudioSource* s = Source(n)) s->Stop();
    }
    static Sources Playing() {
        Sources on;
        for (const char* n : kButtonSources)
            if (eng::AudioSource* s = Source(n); s && s->isPlaying()) on.insert(n);
        return on;
    }

    struct Row {
        const char* screen;
        const char* button;
        Sources sounds;
    };
    // Taps each row's button with every button source quiet before it, then lets the screen settle.
    void Walk(std::initializer_list<Row> rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.screen) + "/" + r.button);
            ASSERT_TRUE(MenuDriver::WaitFor(r.screen, 5.0f));
            MenuDriver::Idle(1.2f);
            Quiet();
            ASSERT_NO_FATAL_FAILURE(Tap(r.screen, r.button));
            EXPECT_EQ(Playing(), r.sounds);
        }
    }
};

TEST_F(MenuButtonSoundTest, EachTapPlaysItsScreensButtonSound) {
    ReturningPlayer();
    CFileData& file = services->get().fileData;
    file.SetCoinCount(5000);
    file.bSound = true;
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NE(CUIScenceAudio::instance.get(), nullptr);
    const Sources stone{"oBtnStone"}, page{"oBtnTurnPage"}, pageAndStone{"oBtnTurnPage", "oBtnStone"};
    Walk({
        {"MainUI", "objMainUi/objUiOp/myhorse", stone},
        {"UpdateHorseUI", "objOperateUiParent/pay", {"oBtnStone", "oBtnUpdateEquipSuccess"}},
        {"UpdateHorseUI", "objOperateUiParent/saddle", stone},
        {"UpdateHorseUI", "objOperateUiParent/right", page},
        {"UpdateHorseUI", "objOperateUiParent/left", page},
        {"UpdateHorseUI", "objOperateUiParent/back", stone},
        {"MainUI", "objMainUi/objUiOp/singleplayer", stone},
        {"LevelUI", "UiLevelSelectOp/nextpage", pageAndStone},
        {"LevelUI", "UiLevelSelectOp/propage", pageAndStone},
        {"LevelUI", "transLevelNumParent/levelnum1", {}}, // a locked level says nothing
        {"LevelUI", "transLevelNumParent/levelnum0", {"oBtnWood"}},
        {"LevelInfomationUI", "objLevelInfoOp/next", stone},
        {"HorseSelectUI", "objOperateUiParent/back", stone},
        {"LevelInfomationUI", "objLevelInfoOp/back", stone},
        {"LevelUI", "UiLevelSelectOp/back", stone},
        {"MainUI", "objMainUi/objUiOp/back", stone},
    });
}

TEST_F(MenuButtonSoundTest, TheSoundSwitchTurnedOffSilencesEveryButtonAfterIt) {
    CFileData& file = services->get().fileData;
    file.EnsureLoaded();
    file.bSound = true;
    ASSERT_NO_FATAL_FAILURE(StartGame());
    const Sources stone{"oBtnStone"};
    Walk({
        {"FirstPageUI", "oDlayShowUIParent/gameset", stone},
        {"CenterUI", "objCurOpUiParnet/credit", stone},
        {"CreditsUI", "oCancel", stone},
        // The click sounds before the switch goes off.
        {"CenterUI", "objCurOpUiParnet/sound", stone},
        {"CenterUI", "objCurOpUiParnet/notify", {}},
        {"CenterUI", "objCurOpUiParnet/cancel", {}},
        {"FirstPageUI", "oDlayShowUIParent/gameset", {}},
    });
    EXPECT_FALSE(file.bSound);
    // On again: the click that turns it on is silent, the next one is heard.
    Walk({
        {"CenterUI", "objCurOpUiParnet/sound", {}},
        {"CenterUI", "objCurOpUiParnet/notify", stone},
    });
}

} // namespace
