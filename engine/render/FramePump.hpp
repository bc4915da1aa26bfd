#pragma once
// Keeps the window alive during long work on the logic thread (scene builds, content generation).
//
// Design: the game is single-threaded, so a load that takes a second would freeze the window and make
// the desktop offer to kill it. Long loops call `FramePump::Pump()` every so often; the window backend
// installs a handler that handles pending window events and, at most once per display refresh, shows
// the last picture again. Headless runs install nothing and the call costs a branch.
#include <functional>

namespace eng {

class FramePump {
public:
    static void Pump() {
        if (s_handler) s_handler();
    }
    static void SetHandler(std::function<void()> handler) { s_handler = std::move(handler); }
    static void Reset() { s_handler = nullptr; }

private:
    static inline std::function<void()> s_handler;
};

} // namespace eng
