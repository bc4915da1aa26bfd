#pragma once
// Reads the input feed at frame step 1, before any Start or Update of the frame.
#include "engine/core/SceneSystem.hpp"

namespace eng {

class InputSystem : public SceneSystem {
public:
    void OnInputPhase(Scene& scene) override;
};

} // namespace eng
