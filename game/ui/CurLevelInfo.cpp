/*
 * Shows the details of the chosen level and leads on to the horse selection, the shop, the daily
 * tasks or back to the level list. findTransform collects the text, star and button objects, and
 * the first Update fills them through InitText. Clicks and the escape key name a transition to
 * ShiftUI, whose action was registered under the same name in the constructor. Those actions work
 * through the loader and class-wide state, not through this object's members.
 */
#include "ui/CurLevelInfo.hpp"
#include "ui/MenuSound.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUITexture.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/HorseSelectUI.hpp"
#include "ui/LevelPictures.hpp"
#include "ui/MenuNav.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

#include <array>
#include <utility>

namespace {
constexpr const char* kDisplay = "objLevelInfoShow/LevelInfoUiDisplay/";
eng::GUIText* Text(const UI_Logic& s, const std::string& path) {
    return s.FindObject(path).GetComponent<eng::GUIText>();
}
} // namespace

// The names given here must match the strings passed to ShiftUI in Update and commonClickButton.
CurLevelInfo::CurLevelInfo() {
    RegisterMethod("EnableNext", [] {
        HorseSelectUI::bShow = true;
        if (DynamicLoadUI* l = menu_nav::Loader()) {
            l->InactiveLevelInfoUI();
            l->ActiveHorseSelectUI();
        }
    });
    RegisterMethod("EnableStore", [] {
        // If the shop does not open, this panel stays up, so the player is not left without a
        // screen. The daily tasks follow the same rule.
        if (!menu_nav::OpenCoinShop(enum_ui_level_info)) return;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveLevelInfoUI();
    });
    // The daily-task button goes to the daily tasks, as the main menu's does.
    RegisterMethod("EnableDailyTask", [] {
        if (!menu_nav::OpenDailyTasks()) return;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveLevelInfoUI();
    });
    RegisterMethod("ShiftPreviousUI", [] {
        if (DynamicLoadUI* l = menu_nav::Loader()) {
            l->InactiveLevelInfoUI();
            l->ActiveLevelUI();
        }
        ChooseLevel::bRefreshSmallLevel = true;
    });
}

void CurLevelInfo::Awake() {
    instance = this;
}

void CurLevelInfo::OnDestroy() {
    // A newer panel may already have registered itself; its handle is left alone.
    if (instance.get() == this) instance.reset();
}

void CurLevelInfo::findTransform() {
    const std::string d = kDisplay;
    textRaceName = Text(*this, d + "textRaceName");
    textSiteName = Text(*this, d + "textSiteName");
    textRound = Text(*this, d + "textRound");
    textCompetitors = Text(*this, d + "textCompetitors");
    // Layout names count from one and the arrays from zero: index 0 takes textTask1 and star1,
    // index 2 takes textTask3 and star3.
    for (int i = 0; i < 3; ++i) {
        textTask[static_cast<size_t>(i)] = Text(*this, d + "textTask" + std::to_string(i + 1));
        objStar[static_cast<size_t>(i)] =
            &FindObject("objLevelInfoShow/objStar/star" + std::to_string(i + 1));
    }
    textCoin = Text(*this, "objLevelInfoShow/textCoin");
    textStar = Text(*this, "objLevelInfoShow/textStar");
    // Pairs an object name under objLevelInfoOp with the sign that commonClickButton switches on;
    // a new button needs an entry in both places.
    static constexpr std::array<std::pair<const char*, int>, 4> kButtons{{
        {"back", UI_Sign::LEVEL_INFO_UI_BACK},
        {"dailytask", UI_Sign::LEVEL_INFO_UI_DAILYTASK},
        {"store", UI_Sign::LEVEL_INFO_UI_STORE},
        {"next", UI_Sign::LEVEL_INFO_UI_NEXT},
    }};
    for (const auto& [name, sign] : kButtons)
        MakeButton(std::string("objLevelInfoOp/") + name, sign);
    m_next = &FindObject("objLevelInfoOp/next");
}

void CurLevelInfo::InitText() {
    GameServices& g = game::Services();
    g.levelInformation.EnsureLoaded();
    const int n = g.chooseLevel.m_iLevelNum;
    // An invalid level number leaves the layout's own texts in place and must not reach the array
    // reads below.
    if (!LevelInformation::IsValidLevel(n)) return;
    const Level& level = g.levelInformation.arrLevel[static_cast<size_t>(n)];
    textRaceName->SetText(level.strLevelName);
    textSiteName->SetText(level.strSiteName);
    textRound->SetText(std::to_string(level.sMatchLength) + " m");
    // Adds the plural ending above one: 1 gives "1 player", 6 gives "6 players".
    textCompetitors->SetText(std::to_string(level.sPersonCount) + " player" +
                             (level.sPersonCount > 1 ? "s" : ""));
    // A task without a description gets an empty text, which replaces whatever the layout held.
    textTask[0]->SetText(g.levelInformation.GetTaskOneDesc(n).value_or(""));
    textTask[1]->SetText(g.levelInformation.GetTaskTwoDesc(n).value_or(""));
    textTask[2]->SetText(g.levelInformation.GetTaskThreeDesc(n).value_or(""));
    const int stars = g.fileData.arrLevelStar[static_cast<size_t>(n)];
    // Lights the first stars and hides the rest: with 2 earned, indices 0 and 1 show and index 2
    // is hidden.
    for (int i = 0; i < 3; ++i)
        objStar[static_cast<size_t>(i)]->SetActive(i < stars);
    if (auto* picture = FindObject("objLevelInfoShow/objLoadTexture").GetComponent<eng::GUITexture>())
        picture->SetTexture(level_pictures::BigIcon(n + 1));
    textCoin->SetText(g.gameData.ShowCoin());
    textStar->SetText(g.gameData.ShowStar());
    g.platform.showFeatureView(FeatureViewPosType::LEFT);
}

void CurLevelInfo::Update() {
    // The flag is not set again in this class, so one object fills itself once; a later refresh
    // needs a direct call to InitText.
    if (bInitText) {
        InitText();
        bInitText = false;
    }
    if (InputAndroidEscape()) ShiftUI("ShiftPreviousUI");
}

bool CurLevelInfo::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI;
}

void CurLevelInfo::commonClickButton(BaseButton& b) {
    menu_sound::Button();
    // Takes down the view InitText asked the platform to show, whichever button was clicked,
    // before the screen switches.
    game::Services().platform.hideFeatureView();
    switch (b.m_iSign) {
    case UI_Sign::LEVEL_INFO_UI_NEXT:
        ShiftUI("EnableNext");
        if (m_next) m_next->SetLayer(0);
        return;
    case UI_Sign::LEVEL_INFO_UI_STORE:
        return ShiftUI("EnableStore");
    case UI_Sign::LEVEL_INFO_UI_BACK:
        return ShiftUI("ShiftPreviousUI");
    case UI_Sign::LEVEL_INFO_UI_DAILYTASK:
        return ShiftUI("EnableDailyTask");
    default:
        return;
    }
}
