/*
 * Steers SDL's driver choice through a hint and the software rasteriser's worker count through the
 * environment, in both cases yielding to a non-empty value already given.
 */
#include "engine/render/gl/VideoDrivers.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace eng::video_drivers {
namespace {

// Without Wayland, in the order SDL itself tries them.
constexpr const char* kWithoutWayland = "x11,kmsdrm,offscreen,dummy";

bool Given(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Where the Wayland library would look for the display's socket.
bool WaylandReachable() {
    namespace fs = std::filesystem;
    // With an error code, a failed check counts as unreachable instead of throwing.
    std::error_code ec;
    const std::string display = Given("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "wayland-0";
    // An absolute WAYLAND_DISPLAY is the socket path itself and needs no runtime folder.
    if (!display.empty() && display.front() == '/') return fs::exists(display, ec);
    if (!Given("XDG_RUNTIME_DIR")) return false;
    return fs::exists(fs::path(std::getenv("XDG_RUNTIME_DIR")) / display, ec);
}

} // namespace

void LimitSoftwareRasterWorkers() {
    // hardware_concurrency() may return 0 for unknown, which also leaves the setting alone.
    if (Given("LP_NUM_THREADS") || std::thread::hardware_concurrency() <= kSoftwareRasterWorkers) return;
    setenv("LP_NUM_THREADS", std::to_string(kSoftwareRasterWorkers).c_str(), 0);
}

void ChooseBeforeInit() {
    if (Given("SDL_VIDEODRIVER") || WaylandReachable()) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, kWithoutWayland);
}

} // namespace eng::video_drivers
