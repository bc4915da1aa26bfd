#pragma once
// Which display systems SDL may try, set before its video starts.
//
// When SDL_VIDEODRIVER is not given and no Wayland display can exist (no socket in XDG_RUNTIME_DIR, or
// no such folder), Wayland is left out of the list: probing it would only make the Wayland library
// print "XDG_RUNTIME_DIR is invalid or not set" on a start that then goes on through X11 or offscreen.
// A given SDL_VIDEODRIVER always wins, and so does a reachable Wayland display.
namespace eng::video_drivers {

void ChooseBeforeInit();

// Where no GPU driver is, GL runs on the software rasteriser, which starts a worker per core and wakes
// every one of them for each frame it draws. On 15 cores those wake-ups cost the game's thread about
// 0.8 ms of a race frame, for 0.6 ms less frame time than 8 workers give (6.2 against 6.9 ms): the
// tiles of an 800 x 480 frame keep 8 busy. So at most kSoftwareRasterWorkers, unless LP_NUM_THREADS
// is given. The rasteriser reads it when the first context is made; the environment is changed, so
// call it first thing in main, before any other thread can read the environment (the game and the
// benchmarks do).
constexpr unsigned kSoftwareRasterWorkers = 8;
void LimitSoftwareRasterWorkers();

} // namespace eng::video_drivers
