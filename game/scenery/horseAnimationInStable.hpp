#pragma once
// The horse in the open stall: stands still for a moment after each stall move, then looks up once,
// and afterwards breathes or shakes its head at random; a touch on it makes it look up again.
// The three idle moves are played by this component on the model's head, neck and body (the stall
// model carries no clips of its own), under the clip names and play speeds the menus use.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/gui/Rect.hpp"
#include "engine/math/Math.hpp"

#include <string>

class horseAnimationInStable : public eng::Behaviour {
public:
    static constexpr float kStillAfterMove = 0.5f;
    static constexpr float kTouchInterval = 1.0f;
    static constexpr float kNodLength = 1.2f, kShakeLength = 1.6f;

    std::string strShakeHeadUD = "ShakeHeadUD";
    std::string strShakeHeadLR = "ShakeHeadLR";
    std::string strBreath = "Breath";
    int m_iID = 0;
    bool bTransite = true;
    bool bPlayAnim = true;
    bool bPlayBreathAnim = true;
    float fPlayBreathTime = 0.0f;
    eng::Rect m_rectTouchRangeOfHorseInStable{};
    float fLastTouchTime = -100.0f;

    void Init(int stall) { m_iID = stall; }
    void Start() override;
    void Update() override;

    // What plays now ("" when still) and how far through it is (0..1).
    const std::string& Playing() const { return m_playing; }
    float NormalizedTime() const;
    int lookUps = 0; // times the look-up reaction started (the look-up sound's cue)
    int sneezes = 0; // times it sneezed during a look-up (the sneeze sound's cue)

private:
    std::string m_playing;
    float m_fClipTime = 0.0f;
    float m_fSpeed = 1.0f;
    bool m_bSneezed = false;
    eng::Handle<eng::Transform> m_head, m_neck, m_body;
    eng::Vector3 m_headRest{}, m_neckRest{}, m_bodyScale{1, 1, 1};

    void CrossFade(const std::string& clip);
    void StopAll();
    bool IsTouched();
    void Pose();
    float ClipLength() const;
};
