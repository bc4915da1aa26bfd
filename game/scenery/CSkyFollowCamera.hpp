#pragma once
// Keeps the sky dome centred under the camera on the ring track, where the camera goes all round a
// field wider than the dome; the dome can then stay inside the camera's far plane everywhere. (On the
// straight track the segments' keeper moves the sky instead.)
#include "engine/core/Behaviour.hpp"

class CSkyFollowCamera : public eng::Behaviour {
public:
    void LateUpdate() override;
};
