#pragma once
// Which display systems SDL may try, set before its video starts.
//
// When SDL_VIDEODRIVER is not given and no Wayland display can exist (no socket in XDG_RUNTIME_DIR, or
// no such folder), Wayland is left out of the list: probing it would only make the Wayland library
// print "XDG_RUNTIME_DIR is invalid or not set" on a start that then goes on through X11 or offscreen.
// A given SDL_VIDEODRIVER always wins, and so does a reachable Wayland display.
namespace eng::video_drivers {

void ChooseBeforeInit();

} // namespace eng::video_drivers
