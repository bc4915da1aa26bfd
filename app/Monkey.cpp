/*
 * Plays random inputs from the title and looks for two kinds of hang: a frame that never returns,
 * caught by the watchdog thread in real time, and a game that keeps stepping while nothing
 * changes, caught by Stuck in game time. MonkeyRun asks MonkeyHands for each input and lends it
 * Frames to step the game; Frames also notes scenes and results and restarts after a quit. On an
 * empty store each start writes another player and builds new services for it, while a store that
 * holds a game is played as it is. RunMonkey prepares the engine, runs the inputs and prints the
 * log.
 */
#include "Monkey.hpp"

#include "FrameWatchdog.hpp"
#include "HostSimOption.hpp"
#include "MonkeyHands.hpp"
#include "MonkeyPlayers.hpp"
#include "MonkeyScreens.hpp"
#include "RaceLaunch.hpp"
#include "SavedGame.hpp"

#include "GameState.hpp"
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
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "progress/CFileData.hpp"
#include "scenes/MenuSceneBuilder.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UI_Logic.hpp"
#include "ui/UiComponents.hpp"
#include "ui/UiEnd.hpp"
#include "ui/UiFront.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

constexpr long kMaxInputs = 1000000000L;
// A frame that runs this long has hung (a scene load under the sanitizers takes a few seconds).
constexpr double kFrameBudgetSeconds = 60.0;
// Game time in which nothing at all moves on before the monkey calls it a hang.
constexpr uint64_t kStuckFrames = 60ull * 60 * 10;
// An empty scene between a quit and the next start, so the old scene is gone before the class-wide
// state starts afresh.
constexpr const char* kRestartScene = "MonkeyRestart";

bool IsRace(const std::string& scene) {
    return scene == "GameScence" || scene == "DirectFarmScence";
}

// Null outside a race and until the line-up exists, so callers must test it.
const CHorse* PlayerHorse() {
    const RaceContext* race = game::CurrentRace();
    if (!race || !race->m_pInstanHorse) return nullptr;
    return race->m_pInstanHorse->Horse(race->m_AiCount);
}

const eng::Transform* PlayerTransform() {
    const RaceContext* race = game::CurrentRace();
    if (!race || !race->m_pInstanHorse) return nullptr;
    return race->m_pInstanHorse->HorsePos(race->m_AiCount);
}

// What the game shows, as far as telling "nothing moves on" goes.
struct Progress {
    std::string scene;
    // Compared by address only; see Stuck for the one place that follows the pointer.
    const UI_Logic* front = nullptr;
    int shown = 0;
    // Rounded, so that a slight drift of a standing horse seldom counts as moving on.
    long x = 0, z = 0; // the player's horse, whole metres

    // All the fields take part, so a change in one of them is enough to restart the hang count.
    bool operator==(const Progress&) const = default;
};

// What the monkey saw, for the summary.
struct MonkeyLog {
    std::map<std::string, long> kinds;
    std::set<std::string> scenes;
    MonkeyScreens screens;
    std::vector<std::string> players;
    int racesStarted = 0;
    int racesFinished = 0;
    int results = 0;
    int restarts = 0;
};

// Holds the state of one whole run, across the restarts within it. The scenes must be torn down
// before it is destroyed, because it may own the services they run on.
class MonkeyRun {
public:
    // With `players`, the store began empty and each start plays the next of MonkeyPlayers on it, the
    // first chosen by the seed.
    MonkeyRun(uint64_t seed, bool players, bool hostSim)
        : m_seed(seed), m_players(players), m_hostSim(hostSim),
          m_hands(seed, [this](int frames) { Frames(frames); }), m_watchdog(kFrameBudgetSeconds) {}

    // Plays the inputs; 0 when the game never hung.
    int Run(long inputs) {
        // Comes before the first scene, so the title already opens on this player's saved game.
        if (m_players) StartPlayer();
        eng::SceneManager::LoadScene(menu_scene::kSceneName);
        NoteScene();
        m_lastChangeFrame = eng::Time::frameCount();
        for (m_input = 1; m_input <= inputs; ++m_input) {
            m_kind = m_hands.Play(Riding());
            ++m_log.kinds[m_kind];
            // Recorded before Stuck is asked, so the input at which a hang is declared is in the
            // printed list too.
            Remember();
            NoteScreens();
            if (Stuck()) return 1;
        }
        return 0;
    }

    // The last inputs, oldest first, with the scene and the screen in front after each.
    void PrintRecent() const {
        // m_recent is a ring once it is full. After 70 inputs slots 0 to 5 hold inputs 65 to 70
        // and m_recentNext is 6, where input 7, the oldest, still lies. Before that m_recentNext
        // is 0 and the order is simply that of insertion.
        for (size_t i = 0; i < m_recent.size(); ++i)
            std::fprintf(stderr, "  %s\n", m_recent[(m_recentNext + i) % m_recent.size()].c_str());
    }

    std::string Where() const {
        return "input " + std::to_string(m_input) + " (" + m_kind + ") in " + m_sceneName;
    }
    const MonkeyLog& log() const { return m_log; }
    uint64_t seed() const { return m_seed; }

private:
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            eng::SceneManager::Step();
            // Reached only when Step has returned, which is what the watchdog waits to hear.
            m_watchdog.Tick();
            // A quit is handled between two frames, so Restart can replace the scenes and services
            // with no frame in progress.
            if (eng::SceneManager::QuitRequested()) Restart();
            // Scene changes are found by comparing names, so a load is noticed whichever input or
            // restart caused it.
            if (eng::SceneManager::ActiveName() != m_sceneName) NoteScene();
            NoteRace();
        }
    }

    // A race is running with its controls in front (not paused, no result or dialog over it): the
    // inputs lean towards the rider's keys.
    static bool Riding() {
        if (!IsRace(eng::SceneManager::ActiveName())) return false;
        const UI_Logic* front = UiFront::Front();
        // A front screen that takes the keyboard focus lies over the rider's controls, so it does
        // not count as riding.
        return !front || !front->m_bKeyboardFocus;
    }

    void Remember() {
        const UI_Logic* front = UiFront::Front();
        std::string line = std::to_string(m_input) + " " + m_kind + " " + m_hands.detail() + "-> " +
                           eng::SceneManager::ActiveName() + " " + (front ? front->gameObject().name() : "-");
        if (const CHorse* p = PlayerHorse())
            line += " lap " + std::to_string(p->m_iLapCount) + " at " + std::to_string(p->m_fTotalRunLength);
        // Until kRecent lines are stored m_recentNext stays 0; from then on it marks the oldest
        // line, the next to be overwritten.
        if (m_recent.size() < kRecent) {
            m_recent.push_back(std::move(line));
        } else {
            m_recent[m_recentNext] = std::move(line);
            m_recentNext = (m_recentNext + 1) % kRecent;
        }
    }

    void NoteScene() {
        m_sceneName = eng::SceneManager::ActiveName();
        m_watchdog.SetScene(m_sceneName);
        m_log.scenes.insert(m_sceneName);
        // A newly noted scene may bring a new race, whose finish has to be counted afresh.
        m_finishCounted = false;
        if (!IsRace(m_sceneName)) return;
        ++m_log.racesStarted;
        m_hands.NewRace();
    }

    void NoteRace() {
        const bool result = static_cast<bool>(UiEnd::instance);
        // Counts the result screen when it appears, not in each frame it stays up.
        if (result && !m_resultShown) ++m_log.results;
        m_resultShown = result;
        // The player's horse can stay in raceEnd for many frames; the flag limits the count to one
        // finish per noted scene.
        if (m_finishCounted || !IsRace(m_sceneName)) return;
        const CHorse* player = PlayerHorse();
        if (player && player->m_euRaceState == EuRaceState::raceEnd) {
            m_finishCounted = true;
            ++m_log.racesFinished;
        }
    }

    void NoteScreens() { m_log.screens.Look(); }

    // Writes the next player over the store and starts on it as a new process would: fresh long-lived
    // services that load the saved game again.
    void StartPlayer() {
        // Seed 1 starts with player index 0 and goes on to 1 and 2 at the restarts; seed 3 starts
        // with index 2. So nearby seeds meet the players from different starting points.
        const uint64_t index = m_seed - 1 + static_cast<uint64_t>(m_log.players.size());
        const MonkeyPlayers::Played player = MonkeyPlayers::Write(index);
        m_log.players.emplace_back(player.name);
        // The binding refers to the old services, so it is dropped before they are destroyed by
        // the assignment below.
        m_bind.reset();
        m_services = std::make_unique<GameServices>();
        // An offline player gets no simulated host even when the option was given.
        if (m_hostSim && !player.offline) UseHostSim(*m_services);
        m_bind.emplace(*m_services);
        std::string error;
        // RunMonkey catches this and ends the run with code 1.
        if (!LoadSavedGame(&error)) throw std::runtime_error(error);
    }

    // The exit prompt's yes ends the program; the monkey starts it again on the same saved game, with
    // every class-wide value as a fresh start has it.
    void Restart() {
        ++m_log.restarts;
        // Frames checks the request after each step, so one left standing would restart the game
        // again and again.
        eng::SceneManager::ClearQuitRequest();
        m_hands.LetGo();
        eng::SceneManager::LoadScene(kRestartScene);
        eng::Prefs::Drain();
        ResetGameState();
        ResetUiClassState();
        // Comes after the resets, so that they cannot wipe what the new player's start has just
        // set up.
        if (m_players) StartPlayer();
        eng::SceneManager::LoadScene(menu_scene::kSceneName);
    }

    Progress Now() const {
        Progress p;
        p.scene = eng::SceneManager::ActiveName();
        p.front = UiFront::Front();
        // Counted as well as the front screen, so that one opening or closing behind it also shows
        // as a change.
        for (const UI_Logic* screen : UiFront::All())
            p.shown += screen->isActiveAndEnabled() ? 1 : 0;
        // Without a race the position stays at 0, and the scene and screens alone decide.
        if (const eng::Transform* t = PlayerTransform()) {
            p.x = std::lround(t->position().x);
            p.z = std::lround(t->position().z);
        }
        return p;
    }

    // Asked once per input but measured in frames, so long and short inputs weigh by the game time
    // they take.
    bool Stuck() {
        Progress now = Now();
        const uint64_t frame = eng::Time::frameCount();
        if (!(now == m_progress)) {
            m_progress = std::move(now);
            m_lastChangeFrame = frame;
            return false;
        }
        // kStuckFrames is 36000, ten minutes at 60 frames a second: with the last change at frame
        // 10000, the first input to end at frame 46000 or later is reported.
        if (frame - m_lastChangeFrame < kStuckFrames) return false;
        std::string shown;
        for (const UI_Logic* screen : UiFront::All())
            if (screen->isActiveAndEnabled()) shown += " " + screen->gameObject().name();
        // The stored front pointer is followed only here, where it has just compared equal to the
        // current front screen, so it does not point at one that is gone.
        std::fprintf(stderr,
                     "trotvale --monkey: hang: nothing moved on for %llu frames up to %s (screen in front "
                     "%s; shown:%s)\n",
                     static_cast<unsigned long long>(frame - m_lastChangeFrame), Where().c_str(),
                     m_progress.front ? m_progress.front->gameObject().name().c_str() : "none",
                     shown.c_str());
        return true;
    }

    static constexpr size_t kRecent = 64;

    uint64_t m_seed;
    bool m_players;
    bool m_hostSim;
    // Null when the store already held a game; the run then stays on the services bound before it.
    std::unique_ptr<GameServices> m_services;
    // Declared after m_services so that it is destroyed first, while the services it binds still
    // exist.
    std::optional<game::ScopedServices> m_bind;
    MonkeyHands m_hands;
    std::vector<std::string> m_recent;
    size_t m_recentNext = 0;
    FrameWatchdog m_watchdog;
    MonkeyLog m_log;
    long m_input = 0;
    // What Where reports until the first input has been played.
    const char* m_kind = "start";
    // The last scene noted, which can differ from the active one until Frames compares them.
    std::string m_sceneName;
    bool m_finishCounted = false;
    bool m_resultShown = false;
    Progress m_progress;
    uint64_t m_lastChangeFrame = 0;
};

// Puts the separator before every name but the first: with a double quote and a comma, the names a
// and b become "a","b". The text summary passes an empty quote.
template <class Names> std::string Joined(const Names& names, const char* quote, const char* separator) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : separator) + std::string(quote) + n + quote;
    return out;
}

void PrintText(const MonkeyRun& run, long inputs, double wall) {
    const MonkeyLog& log = run.log();
    std::printf("monkey seed %llu: %ld inputs, %llu frames (%.1f s of game time)\n",
                static_cast<unsigned long long>(run.seed()), inputs,
                static_cast<unsigned long long>(eng::Time::frameCount()), eng::Time::timeAsDouble());
    std::printf("scenes %zu: %s\n", log.scenes.size(), Joined(log.scenes, "", " ").c_str());
    std::printf("screens %zu of %zu: %s\n", log.screens.Seen().size(), MonkeyScreens::Known().size(),
                Joined(log.screens.Seen(), "", " ").c_str());
    std::printf("never seen: %s\n", Joined(log.screens.NotSeen(), "", " ").c_str());
    if (!log.players.empty()) std::printf("players: %s\n", Joined(log.players, "", ", ").c_str());
    std::printf("races started %d, finished %d, results shown %d, restarts %d\n", log.racesStarted,
                log.racesFinished, log.results, log.restarts);
    std::string kinds;
    // Goes through the known kinds rather than the log, so the order is fixed and a kind that was
    // not played shows as 0.
    for (const std::string& k : MonkeyHands::KindNames()) {
        const auto it = log.kinds.find(k);
        kinds +=
            (kinds.empty() ? "" : ", ") + k + " " + std::to_string(it == log.kinds.end() ? 0 : it->second);
    }
    std::printf("inputs by kind: %s\n", kinds.c_str());
    std::printf("wall time %.2f s\n", wall);
}

void PrintJson(const MonkeyRun& run, long inputs, double wall) {
    const MonkeyLog& log = run.log();
    std::string kinds;
    // Each key is written with its own quotes here, since the format string adds only the braces
    // around the list.
    for (const std::string& k : MonkeyHands::KindNames()) {
        const auto it = log.kinds.find(k);
        kinds += (kinds.empty() ? "\"" : ",\"") + k +
                 "\":" + std::to_string(it == log.kinds.end() ? 0 : it->second);
    }
    std::printf("{\"seed\":%llu,\"inputs\":%ld,\"frames\":%llu,\"scenes\":[%s],\"screens\":[%s],"
                "\"screens_not_seen\":[%s],\"players\":[%s],\"races_started\":%d,\"races_finished\":%d,"
                "\"results\":%d,\"restarts\":%d,\"kinds\":{%s},"
                "\"wall_s\":%.2f}\n",
                static_cast<unsigned long long>(run.seed()), inputs,
                static_cast<unsigned long long>(eng::Time::frameCount()),
                Joined(log.scenes, "\"", ",").c_str(), Joined(log.screens.Seen(), "\"", ",").c_str(),
                Joined(log.screens.NotSeen(), "\"", ",").c_str(), Joined(log.players, "\"", ",").c_str(),
                log.racesStarted, log.racesFinished, log.results, log.restarts, kinds.c_str(), wall);
}

} // namespace

// Returns false only for a missing or bad number; without the option it returns true and leaves
// out as it was.
bool TakeMonkeyOption(std::vector<std::string>& args, MonkeyOptions& out, std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--monkey") continue;
        long long n = 0;
        if (i + 1 >= args.size() || !eng::ParseWholeNumber(args[i + 1], 1, kMaxInputs, n)) {
            *error = "--monkey takes a number of inputs 1.." + std::to_string(kMaxInputs);
            return false;
        }
        out.inputs = static_cast<long>(n);
        // Removes the option and its number together, so that later parsing does not meet a stray
        // number.
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return true;
    }
    return true;
}

bool CheckMonkeyOptions(MonkeyOptions& m, RaceOptions& race, const eng::AppOptions& app, std::string* error) {
    // Zero means the option was not given, since TakeMonkeyOption accepts no number below 1.
    if (m.inputs == 0) return true;
    // The --json switch arrives in the race options; it is moved over and cleared there, and it is
    // not among the race options refused below.
    m.json = race.json;
    race.json = false;
    const bool racing = race.level > 0 || race.autoplay || race.autoplayAll || !race.record.empty() ||
                        !race.replay.empty() || race.botSkillGiven || race.seedsGiven;
    // The first rule that is broken gives the message, so only one reason is reported at a time.
    const char* why = !app.headless ? "--monkey runs with --headless"
                      : racing      ? "--monkey starts at the title; it does not go with the race options"
                      : app.Given("--frames") ? "--monkey counts inputs; it does not take --frames"
                      : app.Given("--scene")  ? "--monkey starts at the title; it does not take --scene"
                                              : nullptr;
    if (why) *error = std::string(why) + " (see --help)";
    return why == nullptr;
}

const char* MonkeyOptionHelp() {
    return "  --headless --monkey N         N random inputs (taps, drags, keys, gamepad, back key, focus\n"
           "    [--seed S] [--json]         loss, tilt) from the title through every screen and race they\n"
           "                                reach; prints the screens, scenes and races seen and the known\n"
           "                                screens never seen (an empty store: players in turn, from new\n"
           "                                to veteran); exits 1 when the game hangs\n";
}

// A store that cannot be opened or a save that cannot be loaded gives 2; a hang or an exception
// sets the code to 1.
int RunMonkey(const MonkeyOptions& m, const eng::AppOptions& o) {
    std::string error;
    if (!eng::Application::OpenSaveStore(o, false, &error)) {
        std::fprintf(stderr, "trotvale: %s\n", error.c_str());
        return 2;
    }
    // A store that holds a game is played as it is; an empty one meets a new player first and other
    // players after each restart.
    const bool players = !eng::Prefs::HasKey(CFileData::FIRST_AWAKE_MORE_GAME);
    // With players nothing is loaded yet, because StartPlayer first has to write a save.
    if (!players && !LoadSavedGame(&error)) {
        std::fprintf(stderr, "trotvale: %s\n", error.c_str());
        return 2;
    }
    eng::AudioDevice::SetDisabled(true);
    const uint64_t seed = o.seed.value_or(1);
    // The engine's random numbers and the monkey's hands share the seed, so the same seed asks for
    // the same run.
    eng::Random::InitState(seed);
    // Odd seeds play a phone (the buttons follow the fingers), even seeds a desktop (the mouse).
    ClickButton::g_euInputPath = seed % 2 ? ClickButton::InputPath::Touch : ClickButton::InputPath::Mouse;
    RegisterScenes();
    eng::SceneManager::Register(kRestartScene, [](eng::Scene&) {});
    eng::Input::Install(eng::SceneManager::Active());
    const auto start = std::chrono::steady_clock::now();
    // Lives outside the try block, so its log, recent inputs and position can still be printed
    // after an exception.
    MonkeyRun run(seed, players, m.hostSim);
    int code = 0;
    try {
        code = run.Run(m.inputs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trotvale --monkey: %s: %s\n", run.Where().c_str(), e.what());
        code = 1;
    }
    if (code != 0) {
        std::fprintf(stderr,
                     "the last inputs (what they aimed at -> the scene and the screen in front after):\n");
        run.PrintRecent();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    (m.json ? PrintJson : PrintText)(run, m.inputs, wall);
    // The scenes go while run still owns the services of its current player; run itself is
    // destroyed only on return.
    eng::SceneManager::Reset();
    eng::Prefs::Drain();
    return eng::Application::ExitStatus(code);
}
