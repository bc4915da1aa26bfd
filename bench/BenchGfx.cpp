/*
 * Makes one hidden window and its renderer on the first request and hands the same pair to later
 * callers; a second function reads the calling thread's CPU clock.
 */
#include "BenchGfx.hpp"

#include "engine/render/gl/VideoDrivers.hpp"

#include <cstdlib>
#include <ctime>
#include <exception>

namespace bench_gfx {

Gfx* Context() {
    static Gfx gfx;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failed one is not repeated and later calls return null
        // straight away.
        tried = true;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        eng::video_drivers::LimitSoftwareRasterWorkers(); // as the game's main does
        try {
            eng::WindowOptions o;
            o.hidden = true;
            o.vsync = false;
            gfx.window = std::make_unique<eng::GLWindow>(o);
            gfx.renderer = std::make_unique<eng::GLRenderer>(false);
        } catch (const std::exception&) {
            gfx.window.reset();
        }
    }
    return gfx.renderer ? &gfx : nullptr;
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

} // namespace bench_gfx
