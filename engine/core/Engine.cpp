/*
 * Resets the engine's shared state, scenes first, so whatever is torn down there still sees the
 * old clock and device.
 */
#include "engine/core/Engine.hpp"

#include "engine/core/Device.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"

namespace eng {

void ResetEngine() {
    SceneManager::Reset();
    Time::Reset();
    Random::InitState(0x5eed);
    Screen::Reset();
    Device::Reset();
}

} // namespace eng
