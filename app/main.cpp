// The trotvale program: parses the command line and runs the window, a screenshot or a headless run.
#include "engine/core/SceneManager.hpp"

#include <cstdio>
#include <string>

#ifdef TROTVALE_HAS_GFX
#include "engine/app/Application.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/app/Showcase.hpp"
#include "engine/audio/AudioDevice.hpp"

#include "RaceLaunch.hpp"
#include "ScreenPreview.hpp"

#include <vector>

namespace {

// The scene the program starts in. Until the game's own scenes are registered the engine showcase
// stands in for the title scene.
std::string StartScene(const eng::AppOptions& o) {
    if (!o.scene.empty()) return o.scene;
    if (eng::SceneManager::IsRegistered("StartScence")) return "StartScence";
    return "Showcase";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    RaceOptions race;
    std::string error;
    std::string screen;
    if (!TakeRaceOptions(args, race, &error) || !TakeScreenOption(args, screen, &error)) {
        std::fprintf(stderr, "trotvale: %s\n", error.c_str());
        return 2;
    }
    eng::ParseResult parsed = eng::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "trotvale: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(eng::CommandLineHelp(), stdout);
        std::fputs(RaceOptionsHelp(), stdout);
        std::fputs(ScreenOptionHelp(), stdout);
        return 0;
    }
    eng::RegisterEngineModules();
    eng::RegisterShowcaseScene();
    const eng::AppOptions& o = parsed.options;
    if (race.autoplay) {
        if (!o.headless) {
            std::fprintf(stderr, "trotvale: --autoplay runs with --headless\n");
            return 2;
        }
        eng::AudioDevice::SetDisabled(true);
        return RunAutoplayRace(race, o.frames, o.seed.has_value(), o.seed.value_or(0));
    }
    std::string start = StartScene(o);
    if (race.level > 0) {
        start = PrepareWatchedRace(race, &error);
        if (start.empty()) {
            std::fprintf(stderr, "trotvale: %s\n", error.c_str());
            return 2;
        }
    }
    if (!screen.empty()) {
        const std::string layout = ResolveScreenLayout(screen, &error);
        if (layout.empty()) {
            std::fprintf(stderr, "trotvale: %s\n", error.c_str());
            return 2;
        }
        start = PrepareScreenPreview(layout);
    }
    return eng::Application::Run(o, start);
}

#else

// Built without graphics (TROTVALE_BUILD_GFX=OFF): only a plain headless run of N frames.
#include "engine/core/Time.hpp"

#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv) {
    long frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frames = std::max(0L, std::strtol(argv[++i], nullptr, 10));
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
