#pragma once
// The race's main camera. Before the race it looks at the line-up and counts down "3", "2", "1"
// ("UI/Data3", "UI/Data2", "UI/Data1"), then opens the start gate 1.3 s after "1" (m_bOpenDoor). In
// the race it follows the player's horse from behind in the late step: it slides toward the side the
// player steers to (tmpX), rises and looks up during a jump (tmpY, tmpLook). Once the player has
// finished and the camera has settled behind the horse, it rides on the horse and stops.
//
// Design: the markers the camera moves between are points fixed to the player's horse (kMarkers, in
// the horse's own axes), so the camera needs nothing from the scene but the horse. The count-down runs
// on a clock of its own (kCountDownLength), as the last of the intro's camera flights; skipping the
// intro (bJumpToStarAnimation) goes straight to it.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

#include <array>

namespace eng {
class GameObject;
}

enum class EuCameraState {
    enum_raceBefore = 0,
    enum_walk,
    enum_follow,
    enum_left,
    enum_right,
    enum_jump,
    enum_corePos,
    enum_transition
};

class CTPCamera : public eng::Behaviour {
public:
    static inline eng::Handle<CTPCamera> m_oInstance;

    // The intro's flights before the count-down, and the count-down flight itself.
    static constexpr float INTRO_LENGTH = 3.0f;
    static constexpr float COUNT_DOWN_LENGTH = 3.0f;
    static constexpr float OPEN_DOOR_DELAY = 1.3f;
    static constexpr float ROTATION_DAMPING = 6.0f;

    EuCameraState m_euCurState = EuCameraState::enum_raceBefore;
    EuCameraState m_euLastCurState = EuCameraState::enum_raceBefore;
    bool bJumpToStarAnimation = false;
    bool bShowThree = true, bShowTwo = true, bShowOne = true;
    float tmpX = 0.0f, tmpY = 0.0f, tmpLook = 0.0f, tmpMoveBar = 0.0f, fOffTmp = 0.0f;
    bool bRiseY = false;
    // Seconds into the intro; the count-down is its last COUNT_DOWN_LENGTH seconds.
    float fIntroTime = 0.0f;

    CTPCamera();
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void SetOpenDoorFlag();

    // The count-down's progress 0..1 (negative before it starts).
    float CountDownProgress() const { return (fIntroTime - INTRO_LENGTH) / COUNT_DOWN_LENGTH; }

private:
    void IntroStep();
    void CountDown(float p);
    void ShowDigit(int i);
    void NextState();
    void Move();
    void Look();
    eng::Vector3 Marker(int which) const;
    eng::Transform* Horse();

    std::array<eng::Handle<eng::GameObject>, 3> arrPromptData;
    eng::Handle<eng::Transform> m_oHorse;
    eng::Vector3 m_vtAfterAnimation{0.0f, 0.0f, 0.0f};
    bool m_bDoorScheduled = false;
};
