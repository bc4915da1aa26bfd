#pragma once
// The one way a running race is paused (the race controls' OnDealPause): the race music stops, the
// race-wide state becomes racePause, the race display and the small map hide, and the pause screen
// shows with its display refreshed. It does nothing unless the race is running, so the pause button,
// the back key (Escape, a gamepad's Start) and a lost window focus may all ask in the same frame.
//
// RacePauseKeys is the race scene's object that asks for it on the back key and when the window
// loses focus; the platform bridge asks for it when the application regains focus (race scene's
// IPlatformUiHooks).
#include "engine/core/Behaviour.hpp"

namespace race_pause {
// True when this call paused the race.
bool OnDealPause();
// Fills the platform bridge's screen hooks for the race scene (created with the scene, cleared with it).
void RegisterPlatformHooks(eng::Scene& scene);
} // namespace race_pause

class RacePauseKeys : public eng::Behaviour {
public:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
};
