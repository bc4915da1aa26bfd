#pragma once
// The stable browser shared by the main menu, the horse selection and the horse upgrade screen: which
// stall stands in front of the camera, which horse stands in each stall (owned ones first), the camera
// slide and the sliding doors between stalls, and the two purchases of the menus (an equipment level
// and a horse). One object for the whole run (GetInstance); its stall state outlives scenes, its door,
// fade and camera references are handed over by the menu scene each time it places the camera.
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/gui/GUITexture.hpp"
#include "progress/Equip.hpp"

#include <array>
#include <string>

enum RES_MSG : int {
    enum_have_deal = 0,
    enum_coin_not_enough = 1,
    enum_level_not_enough = 2,
    enum_star_not_enough = 3,
    enum_man_level = 4,
    enum_success = 5,
};

class HorseInformation;

class ShiftHorseOp {
public:
    static constexpr int STALL_COUNT = 6;
    // horseAnimationInStable.bPlaySound: the stall horse keeps quiet while a shop is open over the
    // stable (the shops lower it). It lives with the stable's operations, which the stall horse reads.
    static inline bool bStableHorsePlaySound = true;
    static constexpr float CAMERA_OFF = 4.7f;
    static constexpr float BAR_DOOR_OFF = 2.27f;
    static constexpr float OPEN_DOOR_X = 2.105f;
    static constexpr float OPEN_DOOR_Z = 0.743f;
    static constexpr float CAMERA_Y = 1.15f;
    static constexpr float CAMERA_PITCH = 0.5f;
    static constexpr float MAX_EQUIP_LEVEL = 5;
    // Where the camera stands before each stall (stalls 0-3 on one side, 4-5 facing them).
    static constexpr std::array<float, STALL_COUNT> kStallZ{5.8f, 1.1f, -3.6f, -8.3f, -7.6f, -2.9f};
    static constexpr float LeftSideX = -5.8f, RightSideX = 6.0f;
    static constexpr float LeftSideYaw = 87.5f, RightSideYaw = 267.5f;

    static ShiftHorseOp& GetInstance();
    static void ResetClassState();

    static inline int iCurHorseIndex = 0;
    static inline std::array<int, STALL_COUNT> g_arrHorseRealityID{0, 1, 2, 3, 4, 5};
    static inline bool bInitRealityId = false;
    static inline bool bBuyHorseFlag = false;
    static inline bool bSaveCameraAngle = false;

    bool bLeftSideOfStable = true;
    int iLastHorseIndex = -1;
    float fOffTime = 0.5f;
    bool bStartOff = false;
    float fStartOffPos = 0, fOffLength = 0, fStartOffTime = 0;
    std::array<eng::Handle<eng::Transform>, STALL_COUNT> transBarDoor;
    eng::Handle<eng::Transform> camera;
    eng::Handle<eng::GUITexture> transBlackUI;
    bool bOpenBarDoor = false;
    float fCurDoorOriPos = 0, fLastDoorOriPos = 0, fOpenTime = 0;
    float fOriAlpha = 1.0f;
    bool bShiftBlackToTransparent = false;
    float fStartShiftTime = 0;
    bool bHaveOpenDoor = false;
    float fStartOpenDoorTime = -100.0f;
    int SaveIndexHorse = 0;
    eng::Vector3 SaveDoorPos{}, SaveCameraPos{}, SaveCameraAngle{};
    bool SaveLeftSideOfStable = true;
    EQUIP_NAME euCurUpdateEquip = EQUIP_NAME::enum_equip_rein;

    // Ownership order: the owned horse ids ascending, then the others ascending.
    static void InitRealityId();
    static void RebuildRealityId();

    void InitData(const std::array<eng::Transform*, STALL_COUNT>& doors, eng::Transform* cam,
                  eng::GUITexture* fade);
    void SetCameraPosInLastSelectHorse();
    void SetCameraPosToTargetHorse(int index);
    void SetRequireBuyHorseIndex();
    // Puts the camera before `index`'s stall, facing it.
    void PlaceCameraAt(int index);

    bool IsMoving() const { return bStartOff || bOpenBarDoor || bShiftBlackToTransparent; }
    bool IsLeft() const { return !IsMoving() && iCurHorseIndex > 0; }
    bool IsRight() const { return !IsMoving() && iCurHorseIndex < STALL_COUNT - 1; }
    bool IsShowLeftBtn() const { return iCurHorseIndex > 0; }
    bool IsShowRightBtn() const;
    bool IsShowRightBtnShop() const { return iCurHorseIndex < STALL_COUNT - 1; }
    void Left() { Move(-1); }
    void Right() { Move(+1); }
    void UpdateCameraPosAndDoor();
    void OpenBarDoor();
    void CloseCurDoor();
    void SetOpenDoorFlag() { bHaveOpenDoor = true; }
    void ResetOpenDoorFlag() { bHaveOpenDoor = false; }
    void SaveCameraData();
    void ResetCameraToNearHorseOfPlayer();
    void SavaSelectHorseIndex();

    int GetCurNumOfHorse() const { return iCurHorseIndex + 1; }
    int GetHorseIdInCurDoor() const { return iCurHorseIndex; }
    int GetRealityHorseID() const { return g_arrHorseRealityID[static_cast<size_t>(iCurHorseIndex)]; }
    bool IsOwned() const;

    int GetHorseSpeed() const;
    float GetHorseSpeedPercent() const;
    int GetHorsePower() const;
    float GetHorsePowerPercent() const;
    int GetHorseStamina() const;
    float GetHorseStaminaPercent() const;
    int GetHorseStarCount() const;
    int GetHorseToolEquipLevel() const;
    int GetHorseBuyPrice() const;
    std::string GetHorseName() const;
    int GetUnLockLevelNum() const;
    int GetEquipLevel(EQUIP_NAME e) const;
    int GetEquipUpdatePay(EQUIP_NAME e) const;
    bool IsToLevel() const;
    EQUIP_NAME GetRequireUpEquipIndex();
    std::string GetEquipUpdateValue(EQUIP_NAME e) const;
    std::string GetEquipPowerOFFValue(EQUIP_NAME e) const;
    std::string GetEquipSpeedOFFValue(EQUIP_NAME e) const;
    std::string GetEquipStaminaOFFValue(EQUIP_NAME e) const;

    RES_MSG IsFinishUpdateEquip(EQUIP_NAME e);
    RES_MSG UnlockHorse();

private:
    HorseInformation& Horse() const;
    static bool RightSide(int stall) { return stall > 3; }
    void Move(int step);
    void DoorY(int stall, float y);
    float DoorSign(int stall) const { return RightSide(stall) ? -1.0f : 1.0f; }
    void UpdateSlide(float now);
    void UpdateDoor(float now);
    void UpdateFade(float now);
};
