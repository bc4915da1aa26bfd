#pragma once
// The touchable part of a cross bar (one of its crossed rails). The crossed rails fall together: the
// part's parent is the falling assembly, which plays the clip named after itself and stands up again
// 5 s later or when no camera sees the part. The contact rule is the horizontal bar's.
#include "course/ICourseSounds.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/math/Math.hpp"

#include <memory>

class AddForceToCrossBarByCollision : public eng::Behaviour {
public:
    static constexpr float RESET_TIME = 5.0f;

    std::shared_ptr<ICourseSounds> m_oAudio;
    // The assembly's standing pose.
    eng::Vector3 vtOriPos{0.0f};
    eng::Vector3 vtOriEulerAngles{0.0f};
    bool bPlayAnim = true;

    AddForceToCrossBarByCollision();

    void Start() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnBecameInvisible() override { ResetData(); }

    void DealCollision(bool bPlaySound);
    void ResetData();
    void PlaySound();
};
