#pragma once
// `trotvale --headless --monkey N [--seed S] [--json]`: N random inputs (MonkeyHands) from the title on,
// through every screen and race they lead to, headless, through the engine's input feed. It prints what
// it saw (screens, scenes, races started and finished, the known screens it never saw: MonkeyScreens) and
// fails when the game hangs: a frame that runs for longer than a minute, or ten minutes of game time in which
// nothing moves on (the same scene, the same screen in front, the player's horse standing still). The same
// seed plays the same inputs and gives the same summary. On an empty store each start plays another of
// MonkeyPlayers.
#include <string>
#include <vector>

namespace eng {
struct AppOptions;
}
struct RaceOptions;

struct MonkeyOptions {
    long inputs = 0; // 0: no monkey run
    bool json = false;
    bool hostSim = false; // the development host answers, as --host-sim asks, after every restart too
};

// Takes "--monkey N" out of the arguments; false (and the reason) on a bad N.
bool TakeMonkeyOption(std::vector<std::string>& args, MonkeyOptions& out, std::string* error);
// False (and the reason) when an option given with --monkey would go unused: the monkey runs headless
// from the title and counts inputs, not frames or races. Its --json is taken from the race options.
bool CheckMonkeyOptions(MonkeyOptions& monkey, RaceOptions& race, const eng::AppOptions& app,
                        std::string* error);
const char* MonkeyOptionHelp();
int RunMonkey(const MonkeyOptions& monkey, const eng::AppOptions& options);
