#pragma once
// The SDL window and its GL context: OpenGL 3.3 core on desktop, OpenGL ES 3.0 on request (phones, and
// the --gles switch that lets a desktop check the phone path).
//
// Works with SDL_VIDEODRIVER=offscreen (EGL, no X server), where the window is never shown.
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace eng {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Trotvale";
    int width = 800;
    int height = 480;
    bool fullscreen = false;
    bool resizable = true;
    bool gles = false;
    bool hidden = false; // tests and screenshots
    bool vsync = true;
};

class GLWindow {
public:
    // Initialises SDL video and creates the window and context. Throws WindowError saying why (no
    // display, no GL 3.3, ...).
    explicit GLWindow(const WindowOptions& options);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    void Swap();
    // Makes this window's context the current one (when several exist, as in tests).
    void MakeCurrent();
    // Size of the drawable in pixels (differs from the window size on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    bool gles() const { return m_gles; }
    // The swap waits for the display refresh.
    bool vsync() const { return m_vsync; }
    // Display refresh rate in Hz (60 when unknown).
    int refreshRate() const;
    SDL_Window* sdl() const { return m_window; }
    const std::string& driver() const { return m_driver; }
    std::string glVersion() const;

    // True when SDL can open some video device here (a display, Wayland, or the offscreen driver).
    static bool DisplayAvailable(std::string* why = nullptr);

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_gles = false;
    bool m_vsync = false;
    std::string m_driver;
};

} // namespace eng
