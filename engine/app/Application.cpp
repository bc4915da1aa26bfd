/*
 * Runs the game in one of three ways: headless logic steps, a hidden window that ends in a PNG, or
 * an interactive window loop. Each opens the save store and runs the hook on it, seeds the random
 * generator if asked, then loads the start scene and steps it. In the window loop, WindowRun holds
 * the state shared with the frame pump handler, which answers events during long loads. The exit
 * code is 2 when the store does not open or the scene name is unknown, and 1 when the display,
 * window or picture fails; otherwise ExitStatus decides.
 */
#include "engine/app/Application.hpp"

#include "engine/app/FrameClock.hpp"
#include "engine/app/SdlInputFeed.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/FramePump.hpp"
#include "engine/render/gl/Font.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLRenderer.hpp"
#include "engine/render/gl/GLWindow.hpp"
#include "engine/render/gl/ImageIO.hpp"
#include "engine/render/gl/VideoDrivers.hpp"
#include "engine/store/Prefs.hpp"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The live pieces of a window run, shared by the loop and the frame pump.
struct WindowRun {
    // Holds references only, so the window, renderer and feed must outlive this object.
    WindowRun(GLWindow& w, GLRenderer& r, SdlInputFeed& f) : window(w), renderer(r), feed(f) {}
    GLWindow& window;
    GLRenderer& renderer;
    SdlInputFeed& feed;
    bool quit = false;
    // Set once a frame has been drawn; until then KeepAlive has no picture to present again and
    // clears to black.
    bool rendered = false;
    bool loading = false;           // inside the frame pump: the scene may be half built
    std::vector<bool> pendingFocus; // focus changes in order, held back while a load runs
    Clock::time_point lastShown = Clock::now();

    // Screen works in drawable pixels, while SDL reports the window in its own units, which differ
    // on high-density displays. A drawable 1600 wide in a window 800 wide gives a scale of 2.
    void SyncSize() {
        int dw = window.drawableWidth(), dh = window.drawableHeight();
        Screen::SetSize(dw, dh);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window.sdl(), &ww, &wh);
        // A window size of zero would divide by zero, so the feed then keeps its previous scale.
        if (ww > 0 && wh > 0)
            feed.SetPixelScale(static_cast<float>(dw) / static_cast<float>(ww),
                               static_cast<float>(dh) / static_cast<float>(wh));
    }

    void HandleWindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            pendingFocus.push_back(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Released at once, even during a load: the key-up events may go to another window,
            // and the keys would otherwise stay held.
            feed.ReleaseAll();
            pendingFocus.push_back(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncSize();
            break;
        default:
            break;
        }
    }

    // Drains the whole SDL queue. Each event also reaches the feed, including those handled here,
    // and a quit is only recorded so that the loop can end in its own time.
    void PumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window);
            feed.HandleEvent(e);
        }
        // Behaviours of a scene being built have not all woken yet: they hear about focus afterwards.
        if (loading) return;
        for (bool focused : pendingFocus)
            SceneManager::Active().SendApplicationFocus(focused);
        pendingFocus.clear();
    }

    // While a long load runs: answer the window and show the last picture again now and then.
    void KeepAlive() {
        // The flag makes PumpEvents queue focus changes instead of sending them; the first
        // PumpEvents outside a load delivers them in order.
        loading = true;
        PumpEvents();
        loading = false;
        auto now = Clock::now();
        // Events are answered on every call, but the picture is shown at most once per display
        // period, about 16.7 ms at 60 Hz. The swap may wait for vsync, so swapping on each call
        // would slow the load.
        if (Seconds(now - lastShown) < 1.0 / window.refreshRate()) return;
        lastShown = now;
        if (rendered) {
            renderer.Present(window.drawableWidth(), window.drawableHeight());
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        window.Swap();
    }

    // Render draws the scene and Present puts the result in the window. KeepAlive relies on that
    // split: it calls Present alone and so never touches a half-built scene.
    void RenderAndShow() {
        renderer.Render(SceneManager::Active(), window.drawableWidth(), window.drawableHeight());
        renderer.Present(window.drawableWidth(), window.drawableHeight());
        window.Swap();
        rendered = true;
        lastShown = Clock::now();
    }
};

// A function-local static is built on first use, so the hook can be set even from another file's
// static initialiser.
Application::StoreOpenedHook& StoreOpened() {
    static Application::StoreOpenedHook hook;
    return hook;
}

// The store, then whatever the program loads from it; says why on stderr when either fails.
bool OpenStoreAndLoad(const AppOptions& o, bool useUserFolder) {
    std::string error;
    // The hook runs only after the store has opened, and either step may fill in the error. With
    // no hook set, an open store is enough.
    if (Application::OpenSaveStore(o, useUserFolder, &error) && (!StoreOpened() || StoreOpened()(&error)))
        return true;
    std::fprintf(stderr, "trotvale: %s\n", error.c_str());
    return false;
}

// Must run before LoadStart, so that random numbers drawn while the scene is built also follow the
// seed. Without a seed the generator is left alone.
void ApplySeed(const AppOptions& o) {
    if (o.seed) Random::InitState(*o.seed);
}

bool LoadStart(const std::string& scene) {
    if (!SceneManager::IsRegistered(scene)) {
        std::fprintf(stderr, "trotvale: no scene named \"%s\"\n", scene.c_str());
        return false;
    }
    SceneManager::LoadScene(scene);
    // Comes after LoadScene because it installs input into the active scene, which that call has
    // just set.
    Input::Install(SceneManager::Active());
    return true;
}

} // namespace

bool Application::DisplayUsable(std::string* why) {
    // Read before ChooseBeforeInit, so the answer reflects what the environment held on entry.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool explicitDriver = asked && *asked;
    video_drivers::ChooseBeforeInit();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // The name is copied while the video subsystem is still up, since SDL owns the string.
    const std::string name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL can start on a driver that shows nothing. That counts as a failure unless the user asked
    // for a driver by name, so SDL_VIDEODRIVER=offscreen passes.
    if (!explicitDriver && (name == "offscreen" || name == "dummy")) {
        if (why) *why = "no X11 or Wayland display is reachable (DISPLAY and WAYLAND_DISPLAY are not usable)";
        return false;
    }
    return true;
}

std::string Application::NoDisplayMessage(const std::string& why) {
    return "trotvale needs a display to open its window: " + why +
           ".\n"
           "Without a display you can still\n"
           "  render a picture:  SDL_VIDEODRIVER=offscreen trotvale --screenshot out.png --frames 60\n"
           "  run the logic:     trotvale --headless --frames 600\n";
}

namespace {
// Whether the open store was meant to be a file: a run that kept progress in memory instead has lost it.
bool& FileStoreWanted() {
    static bool wanted = false;
    return wanted;
}
} // namespace

// A code that is already non-zero passes through, so an earlier failure is not hidden. A zero
// becomes kStoreLostStatus only when a file was wanted and the store has no path at the end.
int Application::ExitStatus(int code) {
    if (code != 0 || !FileStoreWanted() || !Prefs::Path().empty()) return code;
    std::fprintf(stderr, "trotvale: the saved game could not be kept in its file (see above); nothing of "
                         "this run was saved\n");
    return kStoreLostStatus;
}

bool Application::OpenSaveStore(const AppOptions& o, bool useUserFolder, std::string* error) {
    // Recorded before any attempt to open, so it stays true when the code below falls back to
    // memory, and ExitStatus can then report the loss.
    FileStoreWanted() = !o.dataDir.empty() || (useUserFolder && !o.memoryStore);
    try {
        if (!o.dataDir.empty()) {
            std::error_code ec;
            // The error code form does not throw, and its result is not the test: the directory
            // check below decides, and ec only adds detail to the message.
            std::filesystem::create_directories(o.dataDir, ec);
            if (!std::filesystem::is_directory(o.dataDir)) {
                if (error)
                    *error = "--data-dir " + o.dataDir + " is not a folder that can be created" +
                             (ec ? " (" + ec.message() + ")" : "");
                return false;
            }
            Prefs::Open((std::filesystem::path(o.dataDir) / "save.db").string());
            return true;
        }
        if (useUserFolder && !o.memoryStore) {
            if (char* pref = SDL_GetPrefPath("Trotvale", "Trotvale")) {
                std::string path = std::string(pref) + "save.db";
                // The path is already copied, so the SDL string is freed before Open, which may
                // throw.
                SDL_free(pref);
                Prefs::Open(path);
                return true;
            }
            std::fprintf(stderr, "trotvale: no user data folder (%s); progress will not be kept\n",
                         SDL_GetError());
        }
        // Reached when no file was asked for, or when SDL gave no user folder.
        Prefs::OpenInMemory();
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

void Application::SetStoreOpenedHook(StoreOpenedHook hook) {
    StoreOpened() = std::move(hook);
}

int Application::Run(const AppOptions& o, const std::string& startScene) {
    // Headless wins when a screenshot is requested as well.
    if (o.headless) return RunHeadless(o, startScene);
    if (!o.screenshot.empty()) return RunScreenshot(o, startScene);
    return RunWindow(o, startScene);
}

int Application::RunHeadless(const AppOptions& o, const std::string& startScene) {
    // Passing false keeps the run away from the user's own save: without a data folder the store
    // lives in memory.
    if (!OpenStoreAndLoad(o, false)) return 2;
    // Set before the scene loads, so that nothing in its start-up can open a sound device.
    AudioDevice::SetDisabled(true);
    ApplySeed(o);
    if (!LoadStart(startScene)) return 2;
    // A negative count means none was given, and 60 steps are run. The steps are not paced, so the
    // wall time printed below is usually far shorter than the simulated time.
    const long frames = o.frames >= 0 ? o.frames : 60;
    auto start = Clock::now();
    for (long i = 0; i < frames && !SceneManager::QuitRequested(); ++i)
        SceneManager::Step();
    std::printf("frames %llu simulated %.3f s wall %.6f s\n",
                static_cast<unsigned long long>(Time::frameCount()), Time::timeAsDouble(),
                Seconds(Clock::now() - start));
    Prefs::Drain();
    return ExitStatus(0);
}

int Application::RunScreenshot(const AppOptions& o, const std::string& startScene) {
    if (!OpenStoreAndLoad(o, false)) return 2;
    ApplySeed(o);
    std::string error;
    try {
        WindowOptions w;
        w.width = o.width;
        w.height = o.height;
        w.gles = o.gles;
        w.hidden = true;
        w.vsync = false;
        w.resizable = false;
        GLWindow window(w);
        GLRenderer renderer(o.gles);
        // The scene may read the screen size while it is built, so the size is set before
        // LoadStart.
        Screen::SetSize(window.drawableWidth(), window.drawableHeight());
        if (!LoadStart(startScene)) return 2;
        const long frames = o.frames >= 0 ? o.frames : AppOptions::kDefaultScreenshotFrames;
        // One logic frame per picture: the same command gives the same image.
        for (long i = 0; i < frames; ++i) {
            SDL_PumpEvents();
            SceneManager::Step();
            renderer.Render(SceneManager::Active(), window.drawableWidth(), window.drawableHeight());
        }
        // With zero frames the loop draws nothing, so the freshly loaded scene is rendered once to
        // give ReadPixels a picture.
        if (frames == 0)
            renderer.Render(SceneManager::Active(), window.drawableWidth(), window.drawableHeight());
        if (!WritePng(o.screenshot, renderer.width(), renderer.height(), renderer.ReadPixels(), error)) {
            std::fprintf(stderr, "trotvale: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s (%dx%d, %ld frames, %s, %d draw calls)\n", o.screenshot.c_str(),
                    renderer.width(), renderer.height(), frames, window.driver().c_str(),
                    renderer.stats().drawCalls);
        return ExitStatus(0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trotvale: %s\n", e.what());
        return 1;
    }
}

int Application::RunWindow(const AppOptions& o, const std::string& startScene) {
    std::string why;
    // Checked before the store is opened, so a run without a display leaves the user's save
    // untouched.
    if (!DisplayUsable(&why)) {
        std::fputs(NoDisplayMessage(why).c_str(), stderr);
        return 1;
    }
    if (!OpenStoreAndLoad(o, true)) return 2;
    ApplySeed(o);
    try {
        WindowOptions w;
        w.width = o.width;
        w.height = o.height;
        w.fullscreen = o.fullscreen;
        w.gles = o.gles;
        GLWindow window(w);
        GLRenderer renderer(o.gles);
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // no gamepad support is fine
        AudioDevice::available();                   // says once on stderr when there is no sound
        auto feed = std::make_shared<SdlInputFeed>();
        Input::SetFeed(feed);
        // However the run ends, nothing keeps pointing at this run's window, feed or sound device.
        struct Detach {
            ~Detach() {
                FramePump::Reset();
                Input::SetFeed(nullptr);
                AudioDevice::Reset();
            }
        } detach;
        WindowRun run(window, renderer, *feed);
        run.SyncSize();
        // Installed before LoadStart so that the first load already keeps the window responsive.
        FramePump::SetHandler([&run] { run.KeepAlive(); });
        if (!LoadStart(startScene)) return 2;
        FrameClock clock;
        auto last = Clock::now();
        const double displayPeriod = 1.0 / window.refreshRate();
        for (long shown = 0;
             !run.quit && !SceneManager::QuitRequested() && (o.frames < 0 || shown < o.frames); ++shown) {
            run.PumpEvents();
            if (Screen::keepAwake() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
            auto now = Clock::now();
            // The clock turns elapsed time into a number of logic steps. When that is zero, the
            // frame is still drawn and shown.
            int steps = clock.Advance(Seconds(now - last));
            last = now;
            // A step can run a long load whose KeepAlive records a quit, so the flag is checked
            // again before each step.
            for (int i = 0; i < steps && !run.quit; ++i)
                SceneManager::Step();
            run.RenderAndShow();
            // Vsync makes the swap wait; where it does not (no vsync, or a driver that ignores it) the
            // loop sleeps to the display rate rather than spinning.
            double spare = displayPeriod - Seconds(Clock::now() - now);
            // With a period of 16.7 ms and 5 ms used, 11.7 ms is spare and the cast makes it an 11
            // ms sleep. Rounding down, and skipping gaps of 2 ms or less, lowers the risk of
            // oversleeping.
            if (spare > 0.002) SDL_Delay(static_cast<Uint32>(spare * 1000.0));
        }
        // The scene goes now, while everything its objects reach on their way out still exists; left
        // to the program's exit it would go after some of that. Then what it saved reaches the disk.
        SceneManager::Reset();
        Prefs::Drain();
        return ExitStatus(0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trotvale: %s\n", e.what());
        return 1;
    }
}

} // namespace eng
