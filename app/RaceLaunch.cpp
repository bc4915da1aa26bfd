/*
 * Turns the race options of the command line into a race, headless to the finish or as a scene for
 * the window. TakeRaceOptions strips them from the argument list, CheckRaceOptions refuses
 * combinations that do not fit, and RunAutoplayRace or PrepareWatchedRace sets the race up. The
 * recorder and the replay live in file-wide variables that these steps share. PrepareReplay
 * therefore has to run before either of the last two, and it also fills in the level that both of
 * them choose.
 */
#include "RaceLaunch.hpp"

#include "common/RaceContext.hpp"

#include "GameVersion.hpp"
#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "player/CPlayer.hpp"
#include "player/CTPCamera.hpp"
#include "player/ControlTimeline.hpp"
#include "player/IPlayerControlSource.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/RaceSceneBuilder.hpp"
#include "scenes/RaceStateHash.hpp"
#include "scenes/RaceView.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/GamingScenceUIMgr.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// The race controls and display come up with the line-up (the chase camera counts down and opens the
// gate).

// The recording being made (--record) and the one being played (--replay) in this run.
std::unique_ptr<ControlRecorder> g_recorder;
// Null unless PrepareReplay succeeded; the code below tests this pointer to tell a replay from an
// ordinary race, and the seed and gate count only when it is set.
std::shared_ptr<ReplayControls> g_replay;
uint64_t g_replaySeed = 0;
// The frame count at which the recorded race was first running with an open gate; 0 means it was
// open from the start.
uint64_t g_replayGate = 0;
std::string g_recordPath; // where the window's recording goes once the race is over

// Call it after Random::InitState, because the seed stored here is the one a replay will start
// from. CPlayer gets a plain pointer, while g_recorder keeps the ownership.
void StartRecording(int level) {
    g_recorder = std::make_unique<ControlRecorder>();
    g_recorder->timeline.version = trotvale::Version();
    g_recorder->timeline.level = level;
    g_recorder->timeline.seed = eng::Random::seed();
    g_recorder->timeline.frames.reserve(60 * 60 * 10); // ten minutes of frames: no growth mid-race
    CPlayer::s_pRecorder = g_recorder.get();
}

// A run without a recorder counts as success. The recorder is detached from CPlayer before
// writing, so later frames do not reach the timeline, but g_recorder stays alive for the frame
// count printed below.
bool WriteRecording(const std::string& path) {
    if (!g_recorder) return true;
    CPlayer::s_pRecorder = nullptr;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << g_recorder->timeline.Write();
    // Closing flushes what is still buffered, so the single test below covers a failed open, a
    // failed write and a disk that fills up at the last moment.
    out.close();
    if (!out) {
        std::fprintf(stderr, "trotvale: could not write the recording to %s\n", path.c_str());
        return false;
    }
    std::fprintf(stderr, "trotvale: recorded %zu frames to %s\n", g_recorder->timeline.frames.size(),
                 path.c_str());
    return true;
}

// The recorded controls take the place of a person (or the bot) on the player's horse.
void UseReplay() {
    if (g_replay) IPlayerControlSource::Driver().Fill(g_replay);
}

// In the window: once every horse is in, the race's state hash, and the recording when one is made; a
// replay ends there. It looks before anything of the next frame runs, so the hash is that of the end of
// the frame in which the last horse came in, as the headless race reports it.
class RaceEndReport : public eng::SceneSystem {
public:
    // Without the m_done latch, a window that stays open after the race would print the hash and
    // write the file again on each later frame that still finds all horses finished.
    void OnInputPhase(eng::Scene&) override {
        if (m_done || !headless_race::AllFinished()) return;
        m_done = true;
        std::printf("race end hash %016llx\n", static_cast<unsigned long long>(race_hash::CurrentRaceHash()));
        std::fflush(stdout);
        if (!g_recordPath.empty()) WriteRecording(g_recordPath);
        if (g_replay) eng::SceneManager::RequestQuit();
    }

private:
    bool m_done = false;
};

// A replay opens the gate at the end of the frame before the recorded first racing frame, as the
// camera's count-down (or the headless start) did in the recorded race.
class ReplayGate : public eng::Behaviour {
public:
    // With g_replayGate at 181, the updates up to frame count 179 return early and the one at 180
    // opens the gate, so frame 181 is the first to run with it open. The behaviour then switches
    // itself off, its work being done.
    void Update() override {
        if (eng::Time::frameCount() + 1 < g_replayGate) return;
        game::Race().m_bOpenDoor = true;
        SetEnabled(false);
    }
};

// In the window the replay skips the opening flights before the first frame, so the horses stand at
// their places as in a headless race, and the gate is the replay's, not the count-down's.
void ReplayInWindow(eng::Scene& scene) {
    game::Race().bJumpToStarAnimation = true;
    game::Race().bGateByReplay = true;
    // Gate 0 means that the very first frame already raced. A ReplayGate could open it no sooner
    // than its own first Update, when that frame is under way.
    if (g_replayGate == 0)
        game::Race().m_bOpenDoor = true;
    else
        scene.CreateObject("ReplayGate").AddComponent<ReplayGate>();
}

// Takes the one-based level of the command line and stores it zero-based, so level 12 becomes 11.
// Level 0, which stands for none asked for, is refused here. Callers may index arrLevel with level
// - 1 after a true result, since the table is loaded and the range checked.
bool ChooseLevel(int level, std::string* error) {
    game::Services().levelInformation.EnsureLoaded();
    if (level < 1 || level > LevelInformation::LEVEL_COUNT) {
        *error = "--level takes 1.." + std::to_string(LevelInformation::LEVEL_COUNT);
        return false;
    }
    game::Services().chooseLevel.m_iLevelNum = level - 1;
    return true;
}

// Both formats take the same arguments in the same order, so a field added to one has to be added
// to the other and to the argument list. The word for finished goes out unquoted, which makes it a
// JSON boolean.
void PrintResult(const RaceOptions& o, int frames, unsigned long long hash) {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    // The player's horse is looked up at index m_AiCount, so with 5 as the count it is Horse(5).
    // Without a line-up or a horse, the player's figures print as 0.
    const CHorse* p = lineUp ? lineUp->Horse(game::Race().m_AiCount) : nullptr;
    const bool finished = headless_race::AllFinished();
    const int rank = p ? p->m_iRank : 0;
    const int seconds = p ? p->GetSecondData() : 0;
    const int coins = p ? p->m_iCoinCount : 0;
    const int hits = p ? p->m_iHitCount : 0;
    const int jumps = p ? p->m_iJumpTimesSuccess : 0;
    // The hash goes out as a string of 16 hex digits: JSON readers keep only 53 bits of a number.
    const char* fmt = o.json ? "{\"level\":%d,\"finished\":%s,\"rank\":%d,\"horses\":%d,\"time\":%d,"
                               "\"coins\":%d,\"hits\":%d,\"jumps\":%d,\"frames\":%d,\"hash\":\"%016llx\"}\n"
                             : "level %d finished %s rank %d of %d time %d s coins %d hits %d jumps %d "
                               "frames %d hash %016llx\n";
    std::printf(fmt, o.level, finished ? "true" : "false", rank, headless_race::HorseCount(), seconds, coins,
                hits, jumps, frames, hash);
}

} // namespace

namespace {

// "3..7" gives 3 and 7, "4..4" is a single seed and "7..3" is refused. `out` is written only after
// both ends have passed, so a bad range leaves the defaults in place.
bool ParseSeedRange(const std::string& text, RaceOptions& out) {
    const size_t dots = text.find("..");
    if (dots == std::string::npos) return false;
    long long a = 0, b = 0;
    constexpr long long kMaxSeed = 1000000000LL;
    if (!eng::ParseWholeNumber(text.substr(0, dots), 0, kMaxSeed, a) ||
        !eng::ParseWholeNumber(text.substr(dots + 2), 0, kMaxSeed, b) || a > b)
        return false;
    out.firstSeed = static_cast<uint64_t>(a);
    out.lastSeed = static_cast<uint64_t>(b);
    return true;
}

bool ParseSkill(const std::string& text, float& out) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so `end` must reach the end of the text:
    // "0.5x" fails. An empty text would pass that test and is caught first. The negated range
    // check also refuses NaN, for which both comparisons are false.
    if (text.empty() || end != text.c_str() + text.size() || !(v >= 0.0f && v <= 1.0f)) return false;
    out = v;
    return true;
}

} // namespace

// Arguments not known here go to `rest` in their old order for the engine's parser. An option with
// a value steps `i` once more to pass over it, and when an option is given twice the later value
// stands. On an error `args` is unchanged, but `out` may already hold the options read before it.
bool TakeRaceOptions(std::vector<std::string>& args, RaceOptions& out, std::string* error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--json") {
            out.json = true;
        } else if (a == "--autoplay-all") {
            out.autoplayAll = true;
        } else if (a == "--seeds") {
            if (i + 1 >= args.size() || !ParseSeedRange(args[i + 1], out)) {
                *error = "--seeds takes a range A..B of whole numbers with A <= B";
                return false;
            }
            out.seedsGiven = true;
            ++i;
        } else if (a == "--bot-skill") {
            if (i + 1 >= args.size() || !ParseSkill(args[i + 1], out.botSkill)) {
                *error = "--bot-skill takes a number from 0 to 1";
                return false;
            }
            out.botSkillGiven = true;
            ++i;
        } else if (a == "--record" || a == "--replay") {
            // A value that begins with a dash is taken for the next option, so "--record --json"
            // is an error and does not write to a file named "--json".
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-') {
                *error = a + " takes a file name";
                return false;
            }
            (a == "--record" ? out.record : out.replay) = args[i + 1];
            ++i;
        } else if (a == "--level") {
            long long n = 0;
            if (i + 1 >= args.size() ||
                !eng::ParseWholeNumber(args[i + 1], 1, LevelInformation::LEVEL_COUNT, n)) {
                *error = "--level takes a level number 1.." + std::to_string(LevelInformation::LEVEL_COUNT);
                return false;
            }
            out.level = static_cast<int>(n);
            ++i;
        } else if (a == "--races") {
            long long n = 0;
            if (i + 1 >= args.size() || !eng::ParseWholeNumber(args[i + 1], 1, kMaxRaces, n)) {
                *error = "--races takes a number of races 1.." + std::to_string(kMaxRaces);
                return false;
            }
            out.races = static_cast<int>(n);
            // A series is made of autoplay races, so it gets the default level below and falls
            // under the --autoplay rules as well.
            out.autoplay = true;
            ++i;
        } else {
            rest.push_back(a);
        }
    }
    // No default with --replay: PrepareReplay treats a level other than 0 as one asked for and
    // compares it with the recording's.
    if (out.autoplay && out.level == 0 && out.replay.empty()) out.level = 1;
    args = std::move(rest);
    return true;
}

namespace {

// One combination to refuse: `broken` returns true when the options do not fit, and `why` is the
// reason shown to the user. The lambdas must stay without captures to convert to a plain function
// pointer.
struct RaceOptionRule {
    bool (*broken)(const RaceOptions&, const eng::AppOptions&);
    const char* why;
};
// Tested from the top, and the first broken rule supplies the message, so the order matters.
// "--races 3" without --headless breaks the first two rules, because --races sets autoplay, and
// the user reads about --races, the option actually typed.
const RaceOptionRule kRaceOptionRules[] = {
    {[](const RaceOptions& r, const eng::AppOptions& a) { return r.races > 0 && !a.headless; },
     "--races runs with --headless"},
    {[](const RaceOptions& r, const eng::AppOptions& a) { return r.autoplay && !a.headless; },
     "--autoplay runs with --headless"},
    {[](const RaceOptions& r, const eng::AppOptions& a) { return r.autoplayAll && !a.headless; },
     "--autoplay-all runs with --headless"},
    {[](const RaceOptions& r, const eng::AppOptions&) {
         return r.autoplayAll && (r.autoplay || r.level > 0);
     },
     "--autoplay-all races every level; it does not go with --autoplay or --level"},
    {[](const RaceOptions& r, const eng::AppOptions&) { return r.seedsGiven && !r.autoplayAll; },
     "--seeds goes with --autoplay-all (--autoplay takes --seed)"},
    {[](const RaceOptions& r, const eng::AppOptions& a) { return r.autoplayAll && a.Given("--seed"); },
     "--autoplay-all takes --seeds A..B, not --seed"},
    {[](const RaceOptions& r, const eng::AppOptions&) {
         return r.botSkillGiven && !r.autoplay && !r.autoplayAll;
     },
     "--bot-skill goes with --autoplay or --autoplay-all"},
    {[](const RaceOptions& r, const eng::AppOptions&) {
         return r.json && !r.autoplay && !r.autoplayAll && r.replay.empty();
     },
     "--json prints the result of an autoplay race; it goes with --headless --autoplay"},
    {[](const RaceOptions& r, const eng::AppOptions& a) {
         return (r.autoplay || r.level > 0) && a.Given("--scene");
     },
     "--scene does nothing with --level or --autoplay, which start in the level's race"},
    {[](const RaceOptions& r, const eng::AppOptions&) { return !r.replay.empty() && r.autoplay; },
     "--replay rides the recorded controls; it does not go with --autoplay"},
    {[](const RaceOptions& r, const eng::AppOptions&) { return !r.replay.empty() && !r.record.empty(); },
     "--record and --replay do not go together"},
    {[](const RaceOptions& r, const eng::AppOptions& a) { return r.autoplayAll && a.Given("--frames"); },
     "--autoplay-all races every level to its finish; it does not take --frames"},
    {[](const RaceOptions& r, const eng::AppOptions& a) {
         // The earlier --json rule lets a replay through whether or not it is headless; this one
         // refuses the replay in the window.
         return r.json && !r.replay.empty() && !a.headless;
     },
     "--json prints the result of a headless race; a replay in the window prints its end hash"},
    {[](const RaceOptions& r, const eng::AppOptions&) { return r.races > 0 && !r.record.empty(); },
     "--record records one race; it does not go with --races"},
    {[](const RaceOptions& r, const eng::AppOptions& a) {
         // Speaks for the window only; a headless recording without --autoplay gets its reason
         // from the next rule.
         return !r.record.empty() && !r.autoplay && r.level == 0 && !a.headless;
     },
     "--record records a race: give --level N (window) or --headless --autoplay"},
    {[](const RaceOptions& r, const eng::AppOptions& a) {
         return !r.record.empty() && a.headless && !r.autoplay;
     },
     "--record with --headless records an --autoplay race"},
};

} // namespace

bool CheckRaceOptions(const RaceOptions& race, const eng::AppOptions& app, std::string* error) {
    for (const RaceOptionRule& rule : kRaceOptionRules)
        if (rule.broken(race, app)) {
            *error = std::string(rule.why) + " (see --help)";
            return false;
        }
    return true;
}

// The level count 60 is plain text here, not taken from LevelInformation::LEVEL_COUNT, so a change
// of that constant has to be carried over by hand.
const char* RaceOptionsHelp() {
    return "\n"
           "Races:\n"
           "  --level N                     start in a race of level N (1..60); in the window the gate\n"
           "                                opens after 3 s and the camera follows the player's horse\n"
           "  --headless --autoplay         race the level (default 1) to the finish with no window and\n"
           "                                print the player's result (rank, time, coins, hits, jumps)\n"
           "  --json                        print that result as JSON (with --autoplay, --autoplay-all,\n"
           "                                --headless --replay or --monkey)\n"
           "  --bot-skill X                 the autoplay bot's jump timing, 0 (sloppy) .. 1 (exact, "
           "default)\n"
           "  --headless --autoplay-all     the content report: every level raced with every seed of\n"
           "                                --seeds (each race in a process of its own, one per core), one\n"
           "                                row per race and a summary per chapter; exits 1 if a race\n"
           "                                crashed or did not finish\n"
           "  --seeds A..B                  the seeds of the content report (default 1..1)\n"
           "  --headless --races N          N autoplay races in a row in one process, each through the\n"
           "                                loading scene, from the level (default 1) on, wrapping after\n"
           "                                60; one JSON row each with its peak resident memory\n"
           "  --record FILE                 write the player's control record of every race frame\n"
           "  --replay FILE                 race again with a recording's controls (headless with\n"
           "                                --headless, else in the window); ends in the same state\n"
           "                                hash as the recorded race (the window closes then)\n";
}

// Only registers the scene; the race is built when the scene manager runs the function below. An
// empty return value means failure, with the reason in *error.
std::string PrepareWatchedRace(const RaceOptions& o, std::string* error) {
    if (!ChooseLevel(o.level, error)) return "";
    const Level& level = game::Services().levelInformation.arrLevel[static_cast<size_t>(o.level - 1)];
    const std::string raceScene = headless_race::SceneNameOf(level.euSite);
    if (raceScene.empty()) {
        *error = "level " + std::to_string(o.level) + " has no race track";
        return "";
    }
    RegisterScenes();
    // "GameScence" is the ring track; a level with another scene name is built as a straight one.
    const auto kind =
        raceScene == "GameScence" ? race_scene::TrackKind::Ring : race_scene::TrackKind::Straight;
    g_recordPath = o.record;
    // The track kind and the level are captured by value, since the function runs later, when `o`
    // may be gone.
    eng::SceneManager::Register("WatchRace", [kind, levelNumber = o.level](eng::Scene& scene) {
        // The race's numbers start from its seed here, after --seed and whatever loading the saved game
        // drew, as in a headless race.
        eng::Random::InitState(g_replay ? g_replaySeed : eng::Random::seed());
        // After InitState, whose seed the recording stores, and before Build, so that the recorder
        // is in place before the scene's objects are made.
        if (!g_recordPath.empty()) StartRecording(levelNumber);
        race_scene::Build(scene, kind);
        if (g_replay) {
            UseReplay();
            ReplayInWindow(scene);
        }
        // The result is not used; this call is what brings the end-of-race report into the scene.
        scene.GetSystem<RaceEndReport>();
        race_scene::AddRaceView(scene);
    });
    return "WatchRace";
}

// Also runs a headless replay. Returns 0 when all horses finished and the result was paid, 1 when
// either failed, and 2 when the race could not be set up or its recording not written. A replay's
// seed goes before `seed`, which counts only if `seeded` is true.
int RunAutoplayRace(const RaceOptions& o, long maxFrames, bool seeded, unsigned long long seed) {
    std::string error;
    if (!ChooseLevel(o.level, &error)) {
        std::fprintf(stderr, "trotvale: %s\n", error.c_str());
        return 2;
    }
    // From the seed, whatever loading the saved game drew: a recording names the seed and nothing else.
    eng::Random::InitState(g_replay ? g_replaySeed : seeded ? seed : eng::Random::seed());
    if (!o.record.empty()) StartRecording(o.level);
    try {
        headless_race::LoadChosenRace();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trotvale: %s\n", e.what());
        return 2;
    }
    UseReplay();
    // A negative maxFrames means no limit was given, and kMaxRaceFrames, 108000 frames, applies.
    const int limit = maxFrames >= 0 ? static_cast<int>(maxFrames) : kMaxRaceFrames;
    int frames = 0;
    // A replay's gate opens when it did in the recorded race: the race clock counts from the first frame.
    for (; g_replay && frames < limit && eng::Time::frameCount() < g_replayGate; ++frames)
        eng::SceneManager::Step();
    // Without a replay the loop above does not run, and the gate opens before the first step of
    // the race.
    headless_race::OpenGate();
    // Frames spent waiting for a replay's gate count towards the limit: with a limit of 1000 and
    // 180 steps waited, 820 are left for the race.
    frames += headless_race::RunToFinish(limit - frames);
    // Read before PayResult goes on with the result overlay, so the hash is of the race as its
    // last frame left it, the moment RaceEndReport picks in the window.
    const unsigned long long hash = race_hash::CurrentRaceHash();
    // The bot taps the result overlay away as a person would, so the race pays into the saved game.
    const bool paid = headless_race::PayResult();
    PrintResult(o, frames, hash);
    // The result is already printed here, but a recording that could not be written still turns
    // the exit code into 2.
    if (!o.record.empty() && !WriteRecording(o.record)) return 2;
    return headless_race::AllFinished() && paid ? 0 : 1;
}

// Checks the file, its format, its version and its level in that order. The options and the replay
// variables are set only after all four pass, so a refused recording leaves them as they were.
bool PrepareReplay(RaceOptions& o, std::string* error) {
    std::ifstream in(o.replay, std::ios::binary);
    if (!in) {
        *error = "cannot read the recording " + o.replay;
        return false;
    }
    // The whole file is read at once; an empty one leaves an empty text for ControlTimeline::Read
    // to judge.
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    std::optional<ControlTimeline> t = ControlTimeline::Read(text.str(), &why);
    if (!t) {
        *error = o.replay + ": " + why;
        return false;
    }
    // The versions must be equal to the letter: a recording holds controls, not positions, and
    // these lead to the same race only if the game computes it the same way.
    if (t->version != trotvale::Version()) {
        *error = o.replay + ": recorded with version " + t->version + ", this is " + trotvale::Version();
        return false;
    }
    // Level 0 accepts whatever the recording holds; --level 5 with a recording of level 7 is
    // refused.
    if (o.level != 0 && o.level != t->level) {
        *error = o.replay + ": a recording of level " + std::to_string(t->level) + ", not of level " +
                 std::to_string(o.level);
        return false;
    }
    o.level = t->level;
    // Seed and gate are copied out before the timeline is moved into ReplayControls, because `t`
    // should not be read after the move.
    g_replaySeed = t->seed;
    g_replayGate = t->gate;
    g_replay = std::make_shared<ReplayControls>(std::move(*t));
    return true;
}
