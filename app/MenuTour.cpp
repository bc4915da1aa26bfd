#include "MenuTour.hpp"

#include "HostSimOption.hpp"
#include "SavedGame.hpp"

#include "common/GameContext.hpp"
#include "common/RaceContext.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/store/Prefs.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/MenuDriver.hpp"
#include "scenes/MenuSceneBuilder.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr float kOpenWithin = 10.0f;   // seconds a screen may take to come up (fades, flight, loading)
constexpr float kRaceWithin = 900.0f;  // seconds of race time the bot may take to reach the result
constexpr float kRevealSeconds = 4.0f; // the result screen's reveal

// What a step does before it waits for its screen.
enum class Act {
    Wait,   // nothing: the screen comes by itself
    Tap,    // tap a button of a shown screen (once the button shows)
    Back,   // press the back key
    Racing, // wait for the race to run (the count-down over)
    Ride,   // the autoplay bot rides the rest of the race on the player's controls
};

// One step of the tour: act, then wait for `opens` to be shown (a screen object or, for a scene, its
// name) and, when given, for `gone` to be closed. New screens join by adding rows.
struct TourStep {
    Act act;
    const char* screen; // the screen tapped on
    const char* button; // path of the button under it ("" taps the screen itself)
    const char* opens;  // the screen (or scene) expected next
    const char* gone = nullptr;
    bool scene = false;  // `opens` names a scene
    float settle = 0.0f; // seconds to let the screen come to rest before the tap
};

constexpr TourStep Wait(const char* opens) {
    return {Act::Wait, nullptr, nullptr, opens};
}
constexpr TourStep Tap(const char* screen, const char* button, const char* opens,
                       const char* gone = nullptr) {
    return {Act::Tap, screen, button, opens, gone};
}
constexpr TourStep TapToScene(const char* screen, const char* button, const char* scene) {
    return {Act::Tap, screen, button, scene, nullptr, true};
}
constexpr TourStep Back(const char* opens) {
    return {Act::Back, nullptr, nullptr, opens};
}

// Level selection -> information -> horse selection -> the race scene of the level's track, running.
std::vector<TourStep> IntoRace(const char* tile, const char* scene) {
    return {Tap("LevelUI", tile, "LevelInfomationUI"),
            Tap("LevelInfomationUI", "objLevelInfoOp/next", "HorseSelectUI"),
            TapToScene("HorseSelectUI", "objOperateUiParent/start", scene),
            {Act::Racing, nullptr, nullptr, "GamingUI"}};
}

// The rest of the race by the bot, its result tapped through to the level selection.
std::vector<TourStep> RideToLevels() {
    return {{Act::Ride, nullptr, nullptr, "EndUI"},
            Tap("EndUI", "UiTransitionOfEnd/touch", "UiEnd"),
            // The result reveals its tasks, stars and coins, then lays out its buttons.
            {Act::Tap, "EndUI", "UiEnd/uiEndOp/go", "StartScence", nullptr, true, kRevealSeconds},
            Wait("LevelUI")};
}

std::vector<TourStep> Tour() {
    std::vector<TourStep> tour = {
        Wait("TitleUI"),
        Wait("FirstPageUI"),
        Tap("FirstPageUI", "oDlayShowUIParent/gameset", "CenterUI"),
        Tap("CenterUI", "objCurOpUiParnet/credit", "CreditsUI"),
        Tap("CreditsUI", "oCancel", "CenterUI", "CreditsUI"),
        Tap("CenterUI", "objCurOpUiParnet/cancel", "FirstPageUI", "CenterUI"),
        Back("ExitUI"),
        Tap("ExitUI", "buttonParent/no", "FirstPageUI", "ExitUI"),
        // The login bonus of day 1, then the page answers again.
        Tap("FirstPageUI", "oDlayShowUIParent/dailylogin", "DailyLoginUI"),
        Tap("DailyLoginUI", "objDayUIParent/day1/claim", "DailyLoginUI"),
        Tap("DailyLoginUI", "oCancel", "FirstPageUI", "DailyLoginUI"),
        Tap("FirstPageUI", "oDlayShowUIParent/start", "JumpLookAtStable"),
        Tap("JumpLookAtStable", "", "MainUI"),
        // The shops: a coin pack, a booster through its confirmation, a video's reward, the horse offer.
        Tap("MainUI", "objMainUi/objUiOp/store", "ShopWithDollarUI", "MainUI"),
        Tap("ShopWithDollarUI", "objShopWithDollarUiOpParent/card1", "ShopWithDollarUI"),
        Tap("ShopWithDollarUI", "objShopWithDollarUiOpParent/horse", "ShopWithToolUI", "ShopWithDollarUI"),
        Tap("ShopWithToolUI", "objShopWithToolUiOpParent/toolAddSpeed", "BuyToolConfirmUI"),
        Tap("BuyToolConfirmUI", "OK", "ShopWithToolUI", "BuyToolConfirmUI"),
        Tap("ShopWithToolUI", "objShopWithToolUiOpParent/videoad", "VideoRewardUI"),
        Tap("VideoRewardUI", "OK", "ShopWithToolUI", "VideoRewardUI"),
        Tap("ShopWithToolUI", "objShopWithToolUiOpParent/offertime", "OfferTimeUI"),
        Tap("OfferTimeUI", "objCurOpUiParnet/cancel", "ShopWithToolUI", "OfferTimeUI"),
        Tap("ShopWithToolUI", "objShopWithToolUiOpParent/back", "MainUI", "ShopWithToolUI"),
        // An upgrade meets a daily task, claimed through the reward confirmation.
        Tap("MainUI", "objMainUi/objUiOp/myhorse", "UpdateHorseUI"),
        Tap("UpdateHorseUI", "objOperateUiParent/pay", "UpdateHorseUI"),
        Tap("UpdateHorseUI", "objOperateUiParent/back", "MainUI", "UpdateHorseUI"),
        Tap("MainUI", "objMainUi/objUiOp/dailytask", "DailyTaskUI"),
        Tap("DailyTaskUI", "taskItemParent/task2/claim", "RewardConfirmUI"),
        Tap("RewardConfirmUI", "OK", "DailyTaskUI", "RewardConfirmUI"),
        Tap("DailyTaskUI", "opParent/cancel", "MainUI", "DailyTaskUI"),
        Tap("MainUI", "objMainUi/objUiOp/singleplayer", "LevelUI"),
    };
    auto add = [&tour](const std::vector<TourStep>& steps) {
        tour.insert(tour.end(), steps.begin(), steps.end());
    };
    // Level 1: a shield with none in stock opens the race's own shop, paused.
    add(IntoRace("transLevelNumParent/levelnum0", "GameScence")); // the ring
    add({Tap("GamingUI", "UigamingOp/shield", "StoreInGamingUI"),
         Tap("StoreInGamingUI", "objOpParent/toolShield", "BuyToolConfirmUI"),
         Tap("BuyToolConfirmUI", "OK", "StoreInGamingUI", "BuyToolConfirmUI"),
         Tap("StoreInGamingUI", "objOpParent/cancel", "GamingUI", "StoreInGamingUI")});
    add(RideToLevels());
    // The first win of a booster level; then level 2, whose first win also asks for a rating.
    add({Wait("FirstWonRewardUI"), Tap("FirstWonRewardUI", "objClaimReward", "LevelUI", "FirstWonRewardUI")});
    add(IntoRace("transLevelNumParent/levelnum1", "DirectFarmScence")); // the straight track
    add(RideToLevels());
    add({Wait("RateUI"), Tap("RateUI", "cancel", "LevelUI", "RateUI"), Wait("FirstWonRewardUI"),
         Tap("FirstWonRewardUI", "objClaimReward", "LevelUI", "FirstWonRewardUI")});
    return tour;
}

bool Fail(const std::string& why) {
    std::fprintf(stderr, "trotvale --tour: %s\n", why.c_str());
    return false;
}

bool Shown(const char* name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    return o && o->activeInHierarchy();
}

// Waits for `done`, stepping frames; false when `seconds` pass first.
template <typename F> bool StepUntil(F done, float seconds) {
    const float end = eng::Time::time() + seconds;
    while (!done()) {
        if (eng::Time::time() > end) return false;
        MenuDriver::Step();
    }
    return true;
}

bool Perform(MenuDriver& driver, const TourStep& step) {
    std::string why;
    switch (step.act) {
    case Act::Wait:
        return true;
    case Act::Back:
        driver.Back();
        return true;
    case Act::Racing:
        if (StepUntil([] { return game::Race().m_euRaceState == EuRaceState::racing; }, kOpenWithin))
            return true;
        return Fail("the race did not start within " + std::to_string(kOpenWithin) + " s");
    case Act::Ride:
        headless_race::UseAutoplay();
        if (StepUntil([] { return Shown("EndUI"); }, kRaceWithin)) return true;
        return Fail("the race did not reach its result");
    case Act::Tap:
        // A button may come up a moment after its screen (a reveal, a delayed close under it).
        StepUntil([&] { return MenuDriver::FindButton(step.screen, step.button, nullptr) != nullptr; },
                  kOpenWithin);
        MenuDriver::Idle(step.settle);
        return driver.Tap(step.screen, step.button, &why) || Fail(why);
    }
    return false;
}

bool Walk(MenuDriver& driver, const TourStep& step) {
    if (!Perform(driver, step)) return false;
    const bool ok = step.scene ? MenuDriver::WaitForScene(step.opens, kOpenWithin)
                               : MenuDriver::WaitFor(step.opens, kOpenWithin);
    if (!ok)
        return Fail(std::string(step.opens) + " did not open within " + std::to_string(kOpenWithin) + " s");
    if (step.gone && !StepUntil([&] { return !Shown(step.gone); }, kOpenWithin))
        return Fail(std::string(step.gone) + " did not close");
    std::printf("%s %s in %s\n", step.scene ? "scene" : "screen", step.opens, MenuDriver::Scene().c_str());
    std::fflush(stdout);
    return true;
}

} // namespace

bool TakeTourOption(std::vector<std::string>& args, bool& tour) {
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--tour") {
            tour = true;
            args.erase(args.begin() + static_cast<long>(i));
            return true;
        }
    return true;
}

const char* TourOptionHelp() {
    return "  --headless --tour [--seed S]  on a new save, tap through every menu and shop screen and two\n"
           "                                races with their own dialogs, print each screen as it opens "
           "with\n"
           "                                its scene; fails when one does not open or a tap finds no "
           "button\n";
}

int RunMenuTour(const eng::AppOptions& o) {
    // The shops, the login bonus and the videos answer only with a host: the development host answers
    // them through the platform's own message path, as on a phone.
    UseHostSim(game::Services());
    std::string error;
    if (!eng::Application::OpenSaveStore(o, false, &error) || !LoadSavedGame(&error)) {
        std::fprintf(stderr, "trotvale: %s\n", error.c_str());
        return 2;
    }
    // The first wins and the rating prompt come once per save: the tour needs one never raced.
    const CFileData& save = game::Services().fileData;
    if (save.starCount > 0 || save.maxLevelNum > 1) {
        std::fprintf(stderr, "trotvale --tour: this saved game has been played; the tour starts from a new "
                             "one (an empty --data-dir, or none)\n");
        return 1;
    }
    eng::AudioDevice::SetDisabled(true);
    if (o.seed) eng::Random::InitState(*o.seed);
    // The tour plays a returning player: the start button flies into the stable rather than racing, and
    // the login bonus is opened from its button (the page offers it by itself only after the first day).
    game::Services().fileData.bCompleteBaseOperationOfTutorial = true;
    game::Services().fileData.bShowDailyBonus = false;
    RegisterScenes();
    eng::Input::Install(eng::SceneManager::Active());
    MenuDriver driver;
    eng::SceneManager::LoadScene(menu_scene::kSceneName);
    for (const TourStep& step : Tour())
        if (!Walk(driver, step)) return 1;
    eng::Prefs::Save();
    return 0;
}
