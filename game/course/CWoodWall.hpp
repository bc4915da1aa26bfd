#pragma once
// The "WoodWall" part of a wooden wall: it falls for every horse that runs into it (a shield or
// auto-jump does not stop it), with the fall sound when the player is near, takes its avoid trigger
// ("AvoidFlag") away while it lies, and stands up again 5 s later or when no camera sees it.
//
// Design: it derives from BaseEquipment as the pickups do, but overrides every engine callback, so
// none of the pickup behaviour (spin, hiding, reappearing) runs for it. CheckParentState stands a
// wall up and switches it off when its root was switched off; since this engine drops invocations
// of inactive objects, that only ever happens for a wall that is itself still active.
#include "course/BaseEquipment.hpp"
#include "engine/math/Math.hpp"

#include <string>

class CWoodWall : public BaseEquipment {
public:
    static constexpr float RESET_TIME = 5.0f;
    static constexpr float CHECK_FIRST = 5.0f;
    static constexpr float CHECK_RATE = 2.0f;
    // An AI horse knocks the wall down audibly only this close to the player (run length).
    static constexpr int SOUND_RANGE = 20;
    static constexpr const char* AVOID_FLAG_NAME = "AvoidFlag";

    std::string strWoodWallDownAnimName = "WoodFallDown";
    eng::Handle<eng::GameObject> oAvoidFlag;
    bool bPlayAnim = true;
    eng::Vector3 vtEulerAngleWall{0.0f};
    eng::Vector3 vtLocalPosWall{0.0f};

    CWoodWall();

    void Awake() override;
    void Start() override {}
    // A wall does not spin as a pickup does: it leaves the update pass on its first frame.
    void Update() override { StopUpdates(false); }
    void OnContactBegin(const eng::Contact& contact) override;
    void OnBecameVisible() override {}
    void OnBecameInvisible() override { ResetData(); }

    void CheckParentState();
    void DealCollision(bool bPlaySound);
    void ResetData();

private:
    void StandUp();
};
