#pragma once
// Keeps a particle effect on a screen element: the children "textureRing" (an interface texture, which
// the tutorial moves onto the control it points at) and "particleRing" (particles drawn by the tutorial
// camera `oCameraTutorial`). Before the first frame and every frame the particles are put at the point
// the camera sees under the ring's screen position, at the particles' own depth in front of it, so the
// sparkle follows the ring wherever it is moved and at any window size.
#include "engine/core/Behaviour.hpp"

namespace eng {
class Camera;
}

class ChangeParticleCoordinate : public eng::Behaviour {
public:
    static constexpr float kDefaultDepth = 10.0f;

    eng::Handle<eng::GameObject> oTextureRing;
    eng::Handle<eng::GameObject> oParticleRing;
    eng::Handle<eng::Camera> oCameraTutorial;

    // Makes it available to layouts as {"type": "ChangeParticleCoordinate"}.
    static void RegisterComponent();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Place();
};
