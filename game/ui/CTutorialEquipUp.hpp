#pragma once
// The pointer of the equipment tutorial (on the "UI/TutorialEquiUp" overlay): a ring the horse
// selection puts over the button to press next, the saddle first and then the upgrade.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

namespace eng {
class GameObject;
}

class CTutorialEquipUp : public eng::Behaviour {
public:
    // The ring stands above the screen it points into.
    static constexpr float kPointerDepth = 6.0f;
    static inline eng::Handle<CTutorialEquipUp> instance;
    static void ResetClassState() { instance.reset(); }

    void Awake() override;
    void OnDestroy() override;
    // Puts the ring on `pos` (x and y in screen fractions; its depth stays above the screen).
    void SetParticlePos(const eng::Vector3& pos);
    eng::GameObject* Pointer() const { return oParticle.get(); }

private:
    eng::Handle<eng::GameObject> oParticle;
};
