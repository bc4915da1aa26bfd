#include "engine/render/gl/GLWindow.hpp"
#include "engine/render/gl/VideoDrivers.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace eng {
namespace {

// Sanitizer builds only: the GL driver modules are kept loaded until the process ends. The driver
// keeps allocations for the life of the process and unloads itself at exit; once unloaded, the leak
// checker can neither see the pointers that held them nor name the module, and reports driver memory
// as our leak. Pinned, those allocations stay reachable and every real leak is still reported.
void PinDriverModules() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libLLVM") ||
                         std::strstr(name, "libgallium")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

void RequestContext(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Every frame is drawn into an off-screen target with its own depth and only copied to the window,
    // so the window's buffers need no depth or stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

} // namespace

bool GLWindow::DisplayAvailable(std::string* why) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    video_drivers::ChooseBeforeInit();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

GLWindow::GLWindow(const WindowOptions& o) : m_gles(o.gles) {
    // Touch and mouse stay apart: the input layer decides when the mouse counts as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    video_drivers::ChooseBeforeInit();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(SdlError("cannot open a display"));
    m_driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
    RequestContext(o.gles);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
    if (!m_window) {
        std::string msg = SdlError("cannot create the window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(msg);
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        std::string msg = SdlError(o.gles ? "cannot create an OpenGL ES 3.0 context"
                                          : "cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(msg);
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    PinDriverModules();
    m_vsync = o.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
}

GLWindow::~GLWindow() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GLWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(m_window, m_context);
}

void GLWindow::Swap() {
    SDL_GL_SwapWindow(m_window);
}

int GLWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return w;
}

int GLWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return h;
}

int GLWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(m_window);
    if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

std::string GLWindow::glVersion() const {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(v ? v : "?") + " (" + (r ? r : "?") + ")";
}

} // namespace eng
