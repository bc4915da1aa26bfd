/*
 * Forwards the scene's input phase to Input::Update; the scene argument is unused.
 */
#include "engine/input/InputSystem.hpp"

#include "engine/input/Input.hpp"

namespace eng {

void InputSystem::OnInputPhase(Scene&) {
    Input::Update();
}

} // namespace eng
