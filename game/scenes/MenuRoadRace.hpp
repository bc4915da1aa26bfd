#pragma once
// What a race entered from the menus needs until its own intro camera and result screen exist: the gate
// opens after a look at the line-up, a camera follows the player's horse, and once the player's horse
// has finished the game returns to the menus at the level selection, with the chosen level and horse
// kept. Added only to race scenes entered through the loading scene from the menus.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

class MenuRoadRace : public eng::Behaviour {
public:
    static constexpr float kGateDelay = 3.0f;
    static constexpr float kReturnDelay = 2.0f;

    MenuRoadRace();
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Adds the stand-in (and its camera) to a race scene being built.
    static void AddTo(eng::Scene& scene);

private:
    bool m_bReturning = false;
    eng::Handle<eng::Transform> m_target;
};
