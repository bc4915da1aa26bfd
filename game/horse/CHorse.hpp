#pragma once
// The motion model of one horse in a race: how fast it wants to go (the target speed, in its stats
// record) and how fast it goes (the actual speed, which moves it), how its stamina drains and recovers,
// how pushes, brakes, obstacles and boosters change its speed, how it steers, its race clock, and how it
// reacts to contacts by the other body's layer.
//
// It is a plain object, not a scene object: the player controller or the AI actor owns it, calls it on
// its schedule (every frame, every 0.01 s, every 1 s) and passes the horse's transform where a position
// is needed. The track-dependent parts (run length, put-back, guard bars, horse contacts) are the
// subclasses CHorseInRingSite and CHorseInLineSite.
//
// Design: the fields keep the names the rest of the race reads (the HUD, the animation, the AI, the
// ranking), so they are public. The two subclasses share the guard-bar and horse-contact blends (speed
// caps, the one-off slowdown, the contact timers); those steps and their fields live here once, and each
// subclass adds only its own geometry.
#include "common/CRect.hpp"
#include "common/EuRaceState.hpp"
#include "engine/core/Contact.hpp"
#include "engine/core/Transform.hpp"
#include "horse/CHorseEntity.hpp"
#include "horse/CheckLapCount.hpp"
#include "horse/EuHorseState.hpp"

#include <string>

class CHorse {
public:
    // Speed bands, as multiples of the base speed: below T1 the horse accelerates by itself and does not
    // decay; from T2 on it sprints (faster decay, stamina drain).
    static constexpr float T1 = 0.75f;
    static constexpr float T2 = 1.5f;

    CHorse(const CHorseEntity& horseEntity, float jumpRate, bool bPlayer);
    virtual ~CHorse() = default;
    CHorse(const CHorse&) = delete;
    CHorse& operator=(const CHorse&) = delete;

    // Track-dependent operations; the base has no track and does nothing.
    // Puts a horse that has left the track back on it (every 1 s).
    virtual void AutoCheckPos(eng::Transform& /*transform*/) {}
    // Recomputes m_fTotalRunLength (and on the ring the part and lap) from the position and returns it.
    virtual float GetHorseRunLength(const eng::Vector3& /*position*/) { return 0.0f; }
    virtual void OnCollisionExit(const eng::Contact& /*contact*/) {}
    virtual void OnCollisionEnter(eng::Transform& /*transform*/, const eng::Contact& /*contact*/) {}
    virtual void OnCollisionStay(eng::Transform& /*transform*/, const eng::Contact& /*contact*/) {}
    // Whether the horse still has room toward the inside / outside of the track (AI steering).
    virtual bool IsInnerBoundOfField(float /*x*/, float /*z*/) { return false; }
    virtual bool IsOuterBoundOfField(float /*x*/, float /*z*/) { return false; }

    // Speed and stamina.
    void AutoIncreaseSpeed(); // self-acceleration, on the 0.01 s schedule
    void AutoRiseSpeed();     // per frame: actual toward target speed, decay of the target
    void AutoRiseStamina();   // per frame: stamina step once a second, display follows
    void IncreaseSpeed();     // one push
    void DecreaseSpeed();     // one brake step
    void CheckSpeed();        // target speed into [0, max speed]
    void CheckStamina();      // true stamina into [0, max stamina]
    void CheckMinSpeed();     // AI horses never want to go slower than a walk
    void AddStaminaByPerfectJump();

    // Player steering: one step toward a heading m_fRotateDamp beside the current one.
    void left(eng::Transform& transform);
    void right(eng::Transform& transform);
    // AI steering: one step toward a heading `angle` beside the current one; faster horses turn faster.
    void Left(eng::Transform& transform, float angle);
    void Right(eng::Transform& transform, float angle);

    // Ring-track part and lap from the position; the base (no ring) does nothing.
    virtual void GetCurPart(const eng::Vector3& /*position*/) {}

    // Race clock: whole seconds since the clock last (re)started, banked on a pause.
    void CalculateGameTime();
    void SetPauseGameTime();
    int GetSecondData() const;

    // Stats and coefficients.
    CHorseEntity m_oHorseEntity;
    float m_fCurSpeed = 0.0f;   // actual speed v
    float m_fCurStamina = 0.0f; // displayed stamina D
    float m_fCurPower = 0.0f;
    float FACTOR_S = 0.0f;
    float FACTOR_P = 0.0f;
    float FACTOR_N = 0.0f;
    float m_fJumpSuccessRate = 0.0f;

    // Speed and stamina timers.
    float fAutoAddSpeed = 0.0f;         // below this actual speed the horse accelerates by itself
    float factorRistSpeed = 0.0f;       // countdown to the next decay step
    float factorRiseStamina = 0.0f;     // countdown to the next stamina step
    float fIncreaseSpeedOffTime = 0.0f; // no decay while > 0
    float tmp = 0.0f;                   // blend factor of actual toward target speed
    float fStartAddSpeedTime = 0.0f;    // time of the last push
    float fValue = 0.0f;                // target speed the last push added
    bool bAddSpeed = true;              // pushes allowed (not while pressing on a horse ahead)

    // Boosters (seconds left).
    float fAddSpeedTime = 0.0f;
    float fShieldTime = 0.0f;
    float fAutoJumpTime = 0.0f;

    // Race progress.
    EuRaceState m_euRaceState = EuRaceState::raceBefore;
    bool m_bPlayer = false;
    int m_iLapCount = 0;
    int m_fTotalRunLength = 0; // whole units from the start line
    int m_iPart = 1;
    CheckLapCount m_oCheckLapCount{4};
    int m_iRank = 0;
    int m_iArrivePlace = 0; // 1 for the first horse over the finish line; 0 until this one crosses it
    int m_iLastRunSecond = 0;
    int m_iCurRunSecond = 0;
    bool bAddTime = false;

    // Jumps and counters of this race.
    bool m_bJump = false;
    int iJumpCount = 0;
    bool bJumpBar = false;
    int m_iJumpTimesSuccess = 0;
    int m_iPerfectJumpCount = 0;
    int m_iHitCount = 0;
    int m_iCoinCount = 0;
    int m_iHitAriseSpeedToolTimes = 0;
    EuHorseState m_euState = EuHorseState::enum_stop;

    // Steering.
    float m_fRotateDamp = 0.0f;
    float m_fRotate_factor = 0.0f;
    bool bLeft = true;
    bool bRight = true;
    eng::Vector3 v3RotaAngle{0.0f};
    eng::Quaternion quatTarget{1, 0, 0, 0};
    bool m_bLeftCollide = false;
    bool m_bRightCollide = false;
    bool m_bAvoidWoodWall = false;
    // The AI match model's clocks (game time) and push rhythm: when the last turn back to the track
    // direction began, when the steering round an obstacle began, the seconds to the next push, and
    // whether the animation should show a push this frame.
    float m_fStartRotateTime = 0.0f;
    float m_fStartAvoidWallTime = 0.0f;
    float m_fPumpTime = 0.0f;
    bool bPlayPushAnimation = false;

    // Last hazards hit (name, position, time), so one obstacle counts once.
    std::string strLastHitObjName;
    eng::Vector3 vtLastHitObjPos{0.0f};
    float fBeginCollideTime = 0.0f;
    std::string strLastHitWaterName;
    eng::Vector3 vtLastHitWaterPos{0.0f};
    float fBeginWaterTime = 0.0f;
    std::string strLastHitSandName;
    eng::Vector3 vtLastHitSandPos{0.0f};
    float fBeginSandTime = 0.0f;

    // Track geometry (values set by the track subclass).
    float m_fMinNearCurveDis = 0.0f;
    float m_fMaxNearCurveDis = 0.0f;
    float m_fOuterBoundCurve = 0.0f;
    float fMinNearStraDis = 114.5f;
    float damping = 2.0f;
    float collDamping = 2.0f;
    CRect m_oRect;
    float m_fCollisionInnerAngleFactor = 10.0f;
    float m_fCollisionInnerPosFactor = 2.0f;

    // Blends of the current guard-bar or horse contact, shared by both tracks.
    float factor = 1.0f;                // slowdown factor of the current contact
    bool bEnterCollision = true;        // the next guard-bar call is the first of its contact
    bool bBeginTime = true;             // the guard-bar contact timer is not running yet
    float fBeginRotateTime = 0.0f;      // when the guard-bar contact began
    bool bBeginTimeCollideHorse = true; // the horse contact timer is not running yet
    float fBeginRotateTimeCollideHorse = 0.0f;

protected:
    // The reactions common to both tracks when a contact begins, by the other body's layer; guard bars
    // and horses go to the track's CollisionWithBar / DealHorseCollision.
    void CommonCollisionEnter(eng::Transform& transform, const eng::Contact& contact);
    // While a contact continues only guard bars and horses are handled again.
    void CommonCollisionStay(eng::Transform& transform, const eng::Contact& contact);
    // A contact ended: effects off, side flags and permissions back, contact blends re-armed.
    void CommonCollisionExit(const eng::Contact& contact);

    virtual void CollisionWithBar(eng::Transform& /*transform*/, const eng::Contact& /*contact*/) {}
    virtual void DealHorseCollision(eng::Transform& /*transform*/, const eng::Contact& /*contact*/) {}

    // Guard bar, steps common to both tracks: speed caps, the one-off slowdown and the contact timer,
    // for the angle a (degrees, 0..180) between the bar's and the horse's forward directions.
    void BarContactSpeedStep(float a);

    struct HorseContactStart {
        bool ahead = false; // the other horse is in front of this one
        float a = 0.0f;     // angle between the two horses' forward directions
        float t = 0.0f;     // seconds since the contact began
    };
    // Horse contact, steps common to both tracks: the "ahead" test and its slowdown, the contact timer,
    // and moving this horse away from the contact point by t units.
    HorseContactStart HorseContactStartStep(eng::Transform& transform, const eng::Transform& other,
                                            const eng::Contact& contact);

    // The other horse of a horse contact: its line-up transform when it is listed, else the touched
    // object's own transform.
    static eng::Transform& OtherHorseTransform(const eng::Contact& contact);
    // Its model, when it is listed in the line-up.
    static CHorse* OtherHorseModel(const eng::Contact& contact);

    static void SetHorseY(eng::Transform& transform);

private:
    using Reaction = void (CHorse::*)(eng::Transform&, const eng::Contact&);
    static const Reaction* ReactionTable();

    void OnAvoidZone(eng::Transform&, const eng::Contact&);
    void OnWoodWall(eng::Transform&, const eng::Contact&);
    void OnObstacle(eng::Transform&, const eng::Contact&);
    void OnSetJump(eng::Transform&, const eng::Contact&);
    void OnGuardBar(eng::Transform&, const eng::Contact&);
    void OnHorse(eng::Transform&, const eng::Contact&);
    void OnWater(eng::Transform&, const eng::Contact&);
    void OnSand(eng::Transform&, const eng::Contact&);

    // Slows the target speed to max(keep x T, floor), where floor = 0.3 x max speed; a horse at or below
    // the floor loses nothing.
    void SlowDownTo(float keep);
    void ForbidPlayerAddSpeed() const;
    void Steer(eng::Transform& transform, float deltaYaw, float blend);
};
