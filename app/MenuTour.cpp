#include "MenuTour.hpp"

#include "SavedGame.hpp"

#include "common/GameContext.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/store/Prefs.hpp"
#include "scenes/MenuDriver.hpp"
#include "scenes/MenuSceneBuilder.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"

#include <cstdio>

namespace {

constexpr float kOpenWithin = 10.0f; // seconds a screen may take to come up (fades, flight, loading)

// One step of the tour: tap a button of a shown screen (or press back with `button` null and
// `screen` null), then wait for `opens` to be shown (a screen object or, for a scene, its name).
// New screens join by adding rows: the shops add theirs after the main menu's.
struct TourStep {
    const char* screen; // the screen tapped on; null: press the back key
    const char* button; // path of the button under it ("" taps the screen itself)
    const char* opens;  // the screen (or scene) expected next
    bool scene = false; // `opens` names a scene
};

const TourStep kTour[] = {
    {nullptr, nullptr, "TitleUI"},
    {nullptr, nullptr, "FirstPageUI"},
    {"FirstPageUI", "oDlayShowUIParent/gameset", "CenterUI"},
    {"CenterUI", "objCurOpUiParnet/credit", "CreditsUI"},
    {"CreditsUI", "oCancel", "CenterUI"},
    {"CenterUI", "objCurOpUiParnet/cancel", "FirstPageUI"},
    {nullptr, "back", "ExitUI"},
    {"ExitUI", "buttonParent/no", "FirstPageUI"},
    {"FirstPageUI", "oDlayShowUIParent/start", "JumpLookAtStable"},
    {"JumpLookAtStable", "", "MainUI"},
    {"MainUI", "objMainUi/objUiOp/myhorse", "UpdateHorseUI"},
    {"UpdateHorseUI", "objOperateUiParent/back", "MainUI"},
    {"MainUI", "objMainUi/objUiOp/singleplayer", "LevelUI"},
    {"LevelUI", "transLevelNumParent/levelnum0", "LevelInfomationUI"},
    {"LevelInfomationUI", "objLevelInfoOp/next", "HorseSelectUI"},
    {"HorseSelectUI", "objOperateUiParent/start", "GameScence", true},
};

bool Fail(const std::string& why) {
    std::fprintf(stderr, "trotvale --tour: %s\n", why.c_str());
    return false;
}

bool Walk(MenuDriver& driver, const TourStep& step) {
    std::string why;
    if (step.screen && !driver.Tap(step.screen, step.button, &why)) return Fail(why);
    if (!step.screen && step.button) driver.Back();
    const bool ok = step.scene ? MenuDriver::WaitForScene(step.opens, kOpenWithin)
                               : MenuDriver::WaitFor(step.opens, kOpenWithin);
    if (!ok)
        return Fail(std::string(step.opens) + " did not open within " + std::to_string(kOpenWithin) + " s");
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
    return "  --headless --tour [--seed S]  tap through every menu screen, print each as it opens with\n"
           "                                its scene; fails when a screen does not open\n";
}

int RunMenuTour(const eng::AppOptions& o) {
    std::string error;
    if (!eng::Application::OpenSaveStore(o, false, &error) || !LoadSavedGame(&error)) {
        std::fprintf(stderr, "trotvale: %s\n", error.c_str());
        return 2;
    }
    eng::AudioDevice::SetDisabled(true);
    if (o.seed) eng::Random::InitState(*o.seed);
    // The tour plays a returning player: the start button flies into the stable rather than racing.
    game::Services().fileData.bCompleteBaseOperationOfTutorial = true;
    RegisterScenes();
    eng::Input::Install(eng::SceneManager::Active());
    MenuDriver driver;
    eng::SceneManager::LoadScene(menu_scene::kSceneName);
    for (const TourStep& step : kTour)
        if (!Walk(driver, step)) return 1;
    eng::Prefs::Save();
    return 0;
}
