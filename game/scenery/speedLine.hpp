#pragma once
// Speed lines: streaks on a tube round the race camera's view that fade in as the player's horse nears
// its top speed and run past faster the faster it goes.
//
// Each frame: above the show speed (0.9 x the horse's maximum, the player's fShowLineEffectSpeed) the
// wind starts once, the streaks' alpha is 1 - 10 x (1 - speed / max) clamped to [0, 1] and the texture
// scrolls by speed / 15 per second; at or below it the wind stops and the streaks are not drawn.
// The tube rides on the first camera it finds (the main camera if one is tagged).
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <memory>

class CHorse;

class speedLine : public eng::Behaviour {
public:
    static inline bool bPlayWind = true;
    // In front of the camera: the tube runs from here to its far end along the view.
    static constexpr float CAMERA_OFFSET = 0.35f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    std::shared_ptr<CHorse> player;
    eng::Handle<eng::MeshRenderer> wave;
    eng::Vector4 colorWave{1.0f};
    float aph = 0.0f;
    float xx = 0.0f;
    float speed = 0.0f;

    static void Reset() { bPlayWind = true; }

private:
    void FindPlayer();
    void RideOnCamera();
    bool m_bOnCamera = false;
};
