#pragma once
// The race's main camera. Before the race it flies the three opening flights (intro_flights), darkening
// between two of them, while the horses walk in to their places; the last flight carries the count-down
// "3", "2", "1" ("UI/Data3", "UI/Data2", "UI/Data1"), and 1.3 s after "1" it asks the start gate to open
// (m_bOpenDoor). Skipping the intro (the race's bJumpToStarAnimation, set by the skip overlay) jumps to
// the last flight and puts the horses at their places. In the race it follows the player's horse from
// behind in the late step: it slides toward the side the player steers to (tmpX), rises and looks up
// during a jump (tmpY, tmpLook). Once the player has finished and the camera has settled behind the
// horse, it rides on the horse and stops.
//
// Design: the markers the camera moves between are points fixed to the player's horse (kMarkers, in
// the horse's own axes), so the camera needs nothing from the scene but the horse and the gate.
//
// The end of the intro is one point, for whatever must happen before the count-down (the first race's
// steering choice): in the frame the last flight begins, before "3" shows, the camera sets the race's
// bIntroOver and calls IRaceOverlays::IntroOver() once. An answer that needs the player first sets the
// race to raceWaitControlTypeSelect; the camera then holds (its flight stopped, nothing counted), and
// once the race is back at raceBefore the last flight and its count-down start again from the top.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

#include <array>

namespace eng {
class Animation;
class GameObject;
} // namespace eng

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

    static constexpr float OPEN_DOOR_DELAY = 1.3f;
    static constexpr float ROTATION_DAMPING = 6.0f;
    // A flight fades out from this share of its length on.
    static constexpr float FADE_FROM = 0.9f;
    // The fade: darkening toward DARK at 6 per second, brightening toward 0 at 10 per second.
    static constexpr float DARK = 0.6f;
    static constexpr int LAST_FLIGHT = 2;

    EuCameraState m_euCurState = EuCameraState::enum_raceBefore;
    EuCameraState m_euLastCurState = EuCameraState::enum_raceBefore;
    // The intro: the current flight, and the fade between flights (fOffTmp is the darkening's alpha).
    int sCurPlayAnimationNum = 0;
    bool bPlayerAnimation = true;
    bool bShiftPos = false, bToGloomy = false, bEndShift = false;
    bool bPlayCountDownAnim = false;
    bool bShowThree = true, bShowTwo = true, bShowOne = true;
    // The count-down objects and the intro's sounds may go (the count-down has shown "1").
    bool bClear = false;
    float tmpX = 0.0f, tmpY = 0.0f, tmpLook = 0.0f, tmpMoveBar = 0.0f, fOffTmp = 0.0f;
    bool bRiseY = false;

    CTPCamera();
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void SetOpenDoorFlag();
    // The count-down's objects go and the follow view takes over from where the camera is.
    void EndIntro();

    // The count-down's progress 0..1 on the last flight's clock (negative before it starts).
    float CountDownProgress() const;

private:
    void StartWalkIns();
    void IntroStep();
    void Skip();
    void Fade();
    void PlayFlight(int i, bool fromTheTop);
    void LastFlight();
    void CountDown(float p);
    void ShowDigit(int i);
    void NextState();
    void Move();
    void Look();
    eng::Vector3 Marker(int which) const;
    eng::Transform* Horse();
    eng::Animation* Flights() const;

    std::array<eng::Handle<eng::GameObject>, 3> arrPromptData;
    eng::Handle<eng::Transform> m_oHorse;
    eng::Vector3 m_vtAfterAnimation{0.0f, 0.0f, 0.0f};
    bool m_bDoorScheduled = false;
    bool m_bSkipTaken = false;
    bool m_bIntroOverSaid = false;
    bool m_bHeld = false;
};
