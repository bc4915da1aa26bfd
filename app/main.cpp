// The trotvale program: parses the command line and runs the window, a screenshot or a headless run.
#include "engine/core/SceneManager.hpp"
#include "services/GameServices.hpp"

#include <cstdio>
#include <string>

#ifdef TROTVALE_HAS_GFX
#include "engine/app/Application.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/app/Showcase.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/render/gl/VideoDrivers.hpp"

#include "engine/store/Prefs.hpp"

#include "ContentReport.hpp"
#include "HostSimOption.hpp"
#include "MenuTour.hpp"
#include "Monkey.hpp"
#include "RaceLaunch.hpp"
#include "RaceSeries.hpp"
#include "SavedGame.hpp"
#include "ScreenPreview.hpp"
#include "ai/CAutoplayBot.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/Scenes.hpp"

#include <utility>
#include <vector>

namespace {

// The scene the program starts in: the menu scene with the title, unless --scene names another
// (the engine showcase is --scene Showcase).
std::string StartScene(const eng::AppOptions& o) {
    if (!o.scene.empty()) return o.scene;
    return "StartScence";
}

// A headless race: the store and the saved game first, as in every other mode, then the race.
int Autoplay(const RaceOptions& race, const eng::AppOptions& o) {
    std::string error;
    // The || stops at the first failure: the saved game is read only once the store is open, and
    // error holds the reason of the step that failed.
    if (!eng::Application::OpenSaveStore(o, false, &error) || !LoadSavedGame(&error)) {
        std::fprintf(stderr, "trotvale: %s\n", error.c_str());
        return 2;
    }
    eng::AudioDevice::SetDisabled(true);
    // Kept apart from the number, because value_or(0) alone would make a run with seed 0 look the
    // same as one with no seed.
    const bool seeded = o.seed.has_value();
    const int code = race.races > 0 ? RunRaceSeries(race, o.frames, seeded, o.seed.value_or(0))
                                    : RunAutoplayRace(race, o.frames, seeded, o.seed.value_or(0));
    eng::Prefs::Drain();
    return eng::Application::ExitStatus(code);
}

// The content report: the store and the saved game once, then every race in a child process.
int ContentReport(const RaceOptions& race, const eng::AppOptions& o) {
    std::string error;
    if (!eng::Application::OpenSaveStore(o, false, &error) || !LoadSavedGame(&error)) {
        std::fprintf(stderr, "trotvale: %s\n", error.c_str());
        return 2;
    }
    eng::AudioDevice::SetDisabled(true);
    game::Services().levelInformation.EnsureLoaded();
    return RunContentReport({race.firstSeed, race.lastSeed, race.json});
}

// Each of these is a run of its own: given together, one of them would go unused.
std::string TwoRuns(const RaceOptions& r, bool tour, bool monkey, const std::string& screen) {
    // The order of this table decides what the message says, as only the first two options given
    // are named: --monkey, --screen and --replay together are reported as --monkey and --screen.
    // --autoplay counts only while races is 0, so a series with autoplay also set is one run, not
    // two.
    const std::pair<bool, const char*> runs[] = {{tour, "--tour"},
                                                 {monkey, "--monkey"},
                                                 {!screen.empty(), "--screen"},
                                                 {r.autoplayAll, "--autoplay-all"},
                                                 {r.races > 0, "--races"},
                                                 {r.autoplay && r.races == 0, "--autoplay"},
                                                 {!r.replay.empty(), "--replay"}};
    std::vector<const char*> given;
    for (const auto& [on, name] : runs)
        if (on) given.push_back(name);
    if (given.size() < 2) return "";
    return std::string(given[0]) + " and " + given[1] + " are two different runs; give one (see --help)";
}

// Returns the exit status as well as printing, so main can leave with return Fail(error); bad
// options and failed preparation end in status 2.
int Fail(const std::string& error) {
    std::fprintf(stderr, "trotvale: %s\n", error.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    eng::video_drivers::LimitSoftwareRasterWorkers();
    // The long-lived services live as long as the program; every scene reaches them through the lookup.
    GameServices services;
    // Declared after services, so it is destroyed first, while the services it was bound to still
    // exist.
    game::ScopedServices bindServices(services);
    std::vector<std::string> args(argv + 1, argv + argc);
    RaceOptions race;
    std::string error;
    std::string screen;
    if (!TakeRaceOptions(args, race, &error)) return Fail(error);
    // Cuts the option and its value out of args, so the general parser below does not see that
    // pair. Without the option, screen stays empty, which later code reads as not given.
    if (!TakeScreenOption(args, screen, &error)) return Fail(error);
    const bool hostSim = TakeHostSimOption(args);
    if (hostSim) UseHostSim(services);
    bool tour = false;
    TakeTourOption(args, tour);
    MonkeyOptions monkey;
    if (!TakeMonkeyOption(args, monkey, &error)) return Fail(error);
    monkey.hostSim = hostSim;
    eng::ParseResult parsed = eng::ParseCommandLine(args);
    if (!parsed.ok()) return Fail(parsed.error);
    // Help is answered before the checks for clashing options, so two different runs given with
    // --help still print the text. Errors from taking the options above come first: --screen
    // followed directly by --help fails, as its value may not start with a dash.
    if (parsed.options.help) {
        std::fputs(eng::CommandLineHelp(), stdout);
        std::fputs(RaceOptionsHelp(), stdout);
        std::fputs(ScreenOptionHelp(), stdout);
        std::fputs(HostSimOptionHelp(), stdout);
        std::fputs(TourOptionHelp(), stdout);
        std::fputs(MonkeyOptionHelp(), stdout);
        return 0;
    }
    const eng::AppOptions& o = parsed.options;
    if (const std::string two = TwoRuns(race, tour, monkey.inputs > 0, screen); !two.empty())
        return Fail(two);
    // These two checks wait until here because they need the general options in o as well as their
    // own.
    if (!CheckMonkeyOptions(monkey, race, o, &error)) return Fail(error);
    if (!CheckRaceOptions(race, o, &error)) return Fail(error);
    if (!screen.empty() && (race.autoplay || race.level > 0 || o.Given("--scene")))
        return Fail("--screen shows one screen; it does not go with --level, --autoplay or --scene");
    eng::RegisterEngineModules();
    eng::RegisterShowcaseScene();
    RegisterScenes();
    // A static shared by the whole class, so it is set before any branch below can start a race.
    CAutoplayBot::s_fSkill = race.botSkill;
    // A replay is prepared before a run is chosen. With --headless it takes the same path as
    // --autoplay; otherwise it carries on to the branches below.
    if (!race.replay.empty()) {
        if (!PrepareReplay(race, &error)) return Fail(error);
        if (o.headless) return Autoplay(race, o);
    }
    // From here the first matching branch returns, and the window is reached only when none does.
    // TwoRuns has already refused two of these given on the command line.
    if (monkey.inputs > 0) return RunMonkey(monkey, o);
    if (race.autoplay) return Autoplay(race, o);
    if (race.autoplayAll) return ContentReport(race, o);
    if (tour) {
        if (!o.headless || race.level > 0 || o.Given("--frames") || o.Given("--scene"))
            return Fail("--tour runs with --headless from the title to a race; it takes neither --level, "
                        "--frames nor --scene");
        return RunMenuTour(o);
    }
    // Autoplay and ContentReport call LoadSavedGame themselves after opening the store. Here the
    // load is handed over as a hook instead, so it has to be set before Application::Run.
    eng::Application::SetStoreOpenedHook(LoadSavedGame);
    std::string start = StartScene(o);
    if (race.level > 0) {
        start = PrepareWatchedRace(race, &error);
        if (start.empty()) return Fail(error);
    }
    // --screen with --level was refused above, so at most one of these two blocks changes start.
    // The preview scene is registered only once a layout has been found.
    if (!screen.empty()) {
        const std::string layout = ResolveScreenLayout(screen, &error);
        if (layout.empty()) return Fail(error);
        start = PrepareScreenPreview(layout);
    }
    return eng::Application::Run(o, start);
}

#else

// Built without graphics (TROTVALE_BUILD_GFX=OFF): only a plain headless run of N frames.
#include "engine/core/Time.hpp"

#include <charconv>
#include <cstring>

namespace {

// Plain decimal 0..2147483647 and nothing else, as the full command line takes it.
bool ParseFrames(const char* text, long& out) {
    int n = 0;
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, n);
    // from_chars reports an empty text, or a number too big for int such as 2147483648, through
    // ec. The p != end test turns away trailing characters as in 12x, and n < 0 turns away -5,
    // which from_chars itself accepts. On failure out keeps its old value.
    if (ec != std::errc() || p != end || n < 0) return false;
    out = n;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    long frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // As the last argument --frames has no value and goes to the refusal below. The ++i steps
        // onto the value, so the loop does not take it for an option.
        if (a == "--frames" && i + 1 < argc) {
            if (!ParseFrames(argv[++i], frames)) {
                std::fprintf(stderr, "trotvale: --frames needs a whole number 0..2147483647, not \"%s\"\n",
                             argv[i]);
                return 2;
            }
        } else if (a != "--headless") {
            std::fprintf(stderr, "trotvale was built without graphics: only --headless [--frames N] works\n");
            return 2;
        }
    }
    eng::SceneManager::Register("Empty", [](eng::Scene&) {});
    eng::SceneManager::LoadScene("Empty");
    for (long i = 0; i < frames; ++i)
        eng::SceneManager::Step();
    std::printf("frames %llu simulated %.3f s\n", static_cast<unsigned long long>(eng::Time::frameCount()),
                eng::Time::timeAsDouble());
    return 0;
}

#endif
