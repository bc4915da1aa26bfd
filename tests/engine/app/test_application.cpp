// Whole runs of the program's backends: a screenshot of the showcase, the window loop's focus, resize
// and load handling, the no-display message, and the save-store folder.
#include "engine/app/Application.hpp"
#include "engine/app/EngineModules.hpp"
#include "engine/app/Showcase.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/FramePump.hpp"
#include "engine/render/RenderReset.hpp"
#include "engine/render/gl/ImageIO.hpp"
#include "engine/store/Prefs.hpp"

#include "support/TempDir.hpp"
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Runs whole backends inside the test process. Engine, render state and preferences are global, so
// they are reset before each test, and the save store goes to a temporary folder.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        ResetRenderState();
        Prefs::Reset();
        // The null driver lets OpenAL Soft run without a sound device. The final 0 keeps a value
        // already set in the environment.
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
    void TearDown() override {
        // A hook set by a test may capture that test's locals by reference, so it must not outlive
        // the test.
        Application::SetStoreOpenedHook(nullptr);
        Prefs::Reset();
        ResetEngine();
    }
    AppOptions Options() {
        AppOptions o;
        o.width = 320;
        o.height = 192;
        o.dataDir = (m_dir / "data").string();
        return o;
    }
    // Must stay declared before m_dir, whose initializer calls it: members are initialized in
    // declaration order.
    testsupport::TempDir m_tmp{"app"};
    fs::path m_dir = m_tmp.Dir();
};

struct Rgb {
    float r, g, b;
};

// Averages the half-open box from (x0, y0) up to but not including (x1, y1), with channels scaled
// to 0..1. The box must lie inside the image and hold at least one pixel, since the sums are
// divided by the pixel count.
Rgb Average(const DecodedImage& img, int x0, int y0, int x1, int y1) {
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Rows are packed at four bytes a pixel: in an 800 pixel wide image, pixel (10, 432)
            // starts at byte (432 x 800 + 10) x 4 = 1382440.
            const uint8_t* p =
                &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) *
                          4];
            sum.r += p[0] / 255.0f;
            sum.g += p[1] / 255.0f;
            sum.b += p[2] / 255.0f;
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

// Records what the window loop tells the scene, and pokes it from inside frames.
struct Probe {
    // Static, so the records outlive the scene and can be read after the run. They also carry over
    // between tests, so a test that reads them clears them first.
    static inline std::vector<std::string> log;
    static inline std::vector<int> widths;
};

class ProbeBehaviour : public Behaviour {
public:
    void Update() override {
        SDL_Window* w = SDL_GL_GetCurrentWindow();
        // Recorded before the resize request below, so the first entry is the starting width and
        // later ones show when the new size arrives.
        Probe::widths.push_back(Screen::width());
        // Loss and return of focus are sent in separate frames, so the scene has to be told of
        // each one.
        if (Time::frameCount() == 1) PushWindowEvent(w, SDL_WINDOWEVENT_FOCUS_LOST);
        if (Time::frameCount() == 2) PushWindowEvent(w, SDL_WINDOWEVENT_FOCUS_GAINED);
        if (Time::frameCount() == 3) SDL_SetWindowSize(w, 256, 160);
    }
    void OnApplicationFocus(bool focused) override { Probe::log.push_back(focused ? "focus" : "no focus"); }

private:
    static void PushWindowEvent(SDL_Window* w, Uint8 what) {
        // Zeroed first so that the unused fields are defined. SDL_PushEvent copies the event into
        // its queue, so a local is enough.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(w);
        e.window.event = what;
        SDL_PushEvent(&e);
    }
};

class FocusListener : public Behaviour {
public:
    void OnApplicationFocus(bool focused) override { Probe::log.push_back(focused ? "focus" : "no focus"); }
};

} // namespace

TEST_F(ApplicationTest, ScreenshotOfTheShowcaseShowsItsLayout) {
    // The 0 keeps a driver chosen by the caller; the window tests pass 1 to force the offscreen
    // one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RegisterEngineModules();
    RegisterShowcaseScene();
    AppOptions o = Options();
    o.width = 800; // the size the GUI layout is drawn for
    o.height = 480;
    o.frames = 30;
    o.screenshot = (m_dir / "shot.png").string();
    ASSERT_EQ(Application::RunScreenshot(o, "Showcase"), 0);
    DecodedImage img;
    std::string error;
    ASSERT_TRUE(DecodeImageFile(o.screenshot, img, error)) << error;
    ASSERT_EQ(img.width, 800);
    ASSERT_EQ(img.height, 480);
    // Regions by the layout, in pixels from the bottom-left.
    const Rgb sky = Average(img, 400, 330, 560, 380);   // above the horizon, between title and inset
    const Rgb track = Average(img, 380, 110, 420, 160); // the dirt ahead
    const Rgb title = Average(img, 10, 432, 18, 440);   // the title panel, top left, left of the text
    const Rgb inset = Average(img, 600, 300, 780, 460); // the overhead camera, top right
    EXPECT_GT(sky.b, sky.r) << "sky";
    EXPECT_GT(sky.b, 0.6f) << "sky";
    // The checks compare channels instead of exact colours: dirt must be clearly redder than blue,
    // and the title panel must average below 0.3 a channel.
    EXPECT_GT(track.r, track.b + 0.1f) << "track";
    EXPECT_LT(title.r + title.g + title.b, 0.9f) << "title panel";
    EXPECT_GT(inset.g, inset.b) << "overhead camera";
}

TEST_F(ApplicationTest, WindowLoopPassesFocusAndResizeToTheGame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1); // asked for: counts as a display
    Probe::log.clear();
    Probe::widths.clear();
    SceneManager::Register("Probe", [](Scene& s) { s.CreateObject("Probe").AddComponent<ProbeBehaviour>(); });
    AppOptions o = Options();
    o.frames = 30; // half a second of display frames: enough logic frames for the probe
    ASSERT_EQ(Application::RunWindow(o, "Probe"), 0);
    // The probe acts in frames 1 to 3, so a run of at least five leaves room for a later frame
    // that sees the new width.
    ASSERT_GE(Time::frameCount(), 5u);
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"no focus", "focus"}));
    ASSERT_FALSE(Probe::widths.empty());
    EXPECT_EQ(Probe::widths.front(), 320);
    EXPECT_EQ(Probe::widths.back(), 256);
    EXPECT_TRUE(fs::exists(m_dir / "data" / "save.db"));
}

TEST_F(ApplicationTest, QuitDuringALongLoadIsHonoured) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    int pumps = 0;
    SceneManager::Register("Slow", [&pumps](Scene& s) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // Queued before the pumping starts, so the quit is seen while the scene is still being
        // built.
        SDL_PushEvent(&quit);
        for (int i = 0; i < 5; ++i, ++pumps)
            FramePump::Pump(); // the window answers while the load runs
        s.CreateObject("Loaded");
    });
    AppOptions o = Options();
    // Far more frames than needed, so a frame count of 0 can only come from the quit and not from
    // the limit.
    o.frames = 1000;
    ASSERT_EQ(Application::RunWindow(o, "Slow"), 0);
    // The load is not cut short: all five pumps run before the quit takes effect.
    EXPECT_EQ(pumps, 5);
    EXPECT_EQ(Time::frameCount(), 0u); // the quit seen during the load ended the run at once
}

TEST_F(ApplicationTest, FocusChangesDuringALoadReachTheLoadedScene) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Probe::log.clear();
    SceneManager::Register("Loading", [](Scene& s) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        // Handles the event while the scene has no listener yet, so the loop has to pass the lost
        // focus on once loading is done. The log must then hold it exactly once.
        FramePump::Pump();
        s.CreateObject("Listener").AddComponent<FocusListener>(); // built after the focus went
    });
    AppOptions o = Options();
    o.frames = 3;
    ASSERT_EQ(Application::RunWindow(o, "Loading"), 0);
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"no focus"}));
}

TEST_F(ApplicationTest, NoDisplaySaysHowToGetAPicture) {
    const char* keep[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::pair<std::string, std::string>> saved;
    // The values are copied into strings because the pointers from getenv may not survive the
    // changes below. Variables that were not set are not saved, and so stay unset afterwards.
    for (const char* k : keep)
        if (const char* v = std::getenv(k)) saved.emplace_back(k, v);
    for (const char* k : keep)
        unsetenv(k);
    std::string why;
    const bool usable = Application::DisplayUsable(&why);
    // Restored before the first check, so the environment is whole again whatever the checks
    // report.
    for (auto& [k, v] : saved)
        setenv(k.c_str(), v.c_str(), 1);
    EXPECT_FALSE(usable);
    const std::string msg = Application::NoDisplayMessage(why);
    EXPECT_NE(msg.find("needs a display"), std::string::npos);
    EXPECT_NE(msg.find("SDL_VIDEODRIVER=offscreen trotvale --screenshot"), std::string::npos);
}

TEST_F(ApplicationTest, DataDirIsCreatedOrRefusedClearly) {
    AppOptions o = Options();
    // Neither a nor b exists yet, so opening the store has to create both levels.
    o.dataDir = (m_dir / "a" / "b").string();
    std::string error;
    ASSERT_TRUE(Application::OpenSaveStore(o, false, &error)) << error;
    Prefs::SetInt("k", 7);
    Prefs::Save();
    EXPECT_TRUE(fs::exists(m_dir / "a" / "b" / "save.db"));
    // The temporary stream is closed at the end of this statement, leaving a plain file where the
    // store needs a folder.
    std::ofstream(m_dir / "file") << "x";
    o.dataDir = (m_dir / "file").string();
    EXPECT_FALSE(Application::OpenSaveStore(o, false, &error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    o.dataDir.clear();
    ASSERT_TRUE(Application::OpenSaveStore(o, false, &error));
    EXPECT_TRUE(Prefs::Path().empty()); // in memory
}

// The program loads its saved game from the hook: it must see the opened store before any scene runs,
// and a load that fails must stop the run instead of playing on from nothing.
TEST_F(ApplicationTest, StoreOpenedHookRunsBeforeTheFirstSceneAndCanStopTheRun) {
    std::string seenPath;
    bool sceneBuilt = false;
    SceneManager::Register("Empty", [&](Scene&) { sceneBuilt = true; });
    Application::SetStoreOpenedHook([&](std::string*) {
        seenPath = Prefs::Path();
        // Runs inside the hook, so it fails if the scene was built before the store was opened.
        EXPECT_FALSE(sceneBuilt);
        return true;
    });
    AppOptions o = Options();
    o.headless = true;
    o.frames = 1;
    EXPECT_EQ(Application::RunHeadless(o, "Empty"), 0);
    EXPECT_EQ(seenPath, (m_dir / "data" / "save.db").string());
    EXPECT_TRUE(sceneBuilt);

    // The first run set this to true; without the reset the last check would fail even when the
    // hook stops the run.
    sceneBuilt = false;
    Application::SetStoreOpenedHook([](std::string* error) {
        *error = "the saved game could not be loaded: test";
        return false;
    });
    // The hook's text is expected on the error stream, so capture has to begin before the run.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Application::RunHeadless(o, "Empty"), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be loaded: test"), std::string::npos);
    EXPECT_FALSE(sceneBuilt);
}

TEST_F(ApplicationTest, HeadlessRunsTheFrames) {
    SceneManager::Register("Empty", [](Scene&) {});
    AppOptions o = Options();
    o.headless = true;
    o.frames = 90;
    o.seed = 5;
    EXPECT_EQ(Application::RunHeadless(o, "Empty"), 0);
    EXPECT_EQ(Time::frameCount(), 90u);
    // A scene name that was not registered ends with 2, the same code as a run refused by the
    // hook.
    EXPECT_EQ(Application::RunHeadless(o, "Missing"), 2);
}
