#pragma once
// The pointer of the equipment tutorial (layout "UI/TutorialEquiUp"): the horse selection places it
// over the button to press next, the saddle and then the pay button.
//
// Design: the overlay's elements are screen-space, so the screen-relative point is where the pointer
// goes; the tutorial camera of the layout draws nothing of its own.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

namespace eng {
class GameObject;
}

class CTutorialEquipUp : public eng::Behaviour {
public:
    // The pointer's depth, as the race tutorial's ring.
    static constexpr float POINTER_DEPTH = 3.0f;
    eng::Handle<eng::GameObject> oParticle, oTutorialCamera;

    void Awake() override;
    // pos: x, y screen-relative (0..1); its depth is replaced by POINTER_DEPTH.
    void SetParticlePos(const eng::Vector3& pos);
};
