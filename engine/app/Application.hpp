#pragma once
// Running the program: the window with its frame loop, a screenshot run, or a headless run.
//
// Window loop: events (input, focus, resize, quit), then as many fixed 1/60 s logic frames as the time
// since the last display frame asks for (FrameClock), then one render and a buffer swap that waits for
// the display (vsync; without vsync the loop sleeps to the display rate). During long loads the frame
// pump keeps handling window events, so the window never stops answering.
#include "engine/app/CommandLine.hpp"

#include <functional>
#include <string>

namespace eng {

class Application {
public:
    // Runs by the options (headless, screenshot or window), starting in `startScene`, which must be
    // registered. Returns the process exit code: 0 success, 1 the run failed (no display, no GL, ...),
    // 2 bad options or data folder.
    static int Run(const AppOptions& options, const std::string& startScene);

    static int RunWindow(const AppOptions& options, const std::string& startScene);
    static int RunScreenshot(const AppOptions& options, const std::string& startScene);
    static int RunHeadless(const AppOptions& options, const std::string& startScene);

    // True when a real display can be used. With no display SDL falls back to its offscreen driver,
    // which suits screenshots but would run an invisible window; that counts as no display unless
    // SDL_VIDEODRIVER asked for it.
    static bool DisplayUsable(std::string* why);
    static std::string NoDisplayMessage(const std::string& why);

    // Opens the save store: DIR/save.db for --data-dir (the folder is created), memory for
    // --memory-store, the user's data folder when `useUserFolder`, otherwise memory (the documented
    // default of headless and screenshot runs). False (and the reason) when the folder cannot be used.
    static bool OpenSaveStore(const AppOptions& options, bool useUserFolder, std::string* error);
    // The exit status of a run that ended with `code`: a good run (0) whose store was meant to be a file
    // but fell back to memory (the store said why) says so and ends with kStoreLostStatus instead.
    static int ExitStatus(int code);
    static constexpr int kStoreLostStatus = 3;

    // Runs right after the save store opens in every mode, before the seed is applied and the first
    // scene loads: the program loads its saved state here. False (and the reason) stops the run.
    using StoreOpenedHook = std::function<bool(std::string* error)>;
    static void SetStoreOpenedHook(StoreOpenedHook hook);
};

} // namespace eng
