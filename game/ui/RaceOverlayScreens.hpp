#pragma once
// The screens that run each race overlay: a layout is data only, so when the race overlay loader
// builds one it attaches the screen classes to their objects here, one row per overlay.
#include "ui/GamingScenceUIMgr.hpp"

namespace race_overlay_screens {
// Attaches the screens of a freshly built overlay (nothing for an overlay with no screen of its own).
void Attach(GamingScenceUIMgr& mgr, EuRaceOverlay overlay, eng::GameObject& root);
} // namespace race_overlay_screens
