/*
 * Drives the stable view: one stall index picks the camera's place and, through
 * g_arrHorseRealityID, the horse whose stats, prices and purchases are served. InitData hands over
 * the doors, camera and fade. Move then records start times and positions, and
 * UpdateCameraPosAndDoor has to be called each frame to play the slide, the door and the fade from
 * them until their flags drop. The index and the horse order are static, while the timers and
 * handles live in the single instance.
 */
#include "ui/ShiftHorseOp.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "services/GameServices.hpp"
#include "ui/UiMain.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {
std::unique_ptr<ShiftHorseOp> s_instance;

CFileData& File() {
    return game::Services().fileData;
}

// Shortest general form of a gain: "0.5", "2".
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// One decimal, rounded half to even as the horse record rounds its gains.
double Tenths(float v) {
    return HorseInformation::RoundedGain(v);
}
} // namespace

ShiftHorseOp& ShiftHorseOp::GetInstance() {
    if (!s_instance) s_instance = std::make_unique<ShiftHorseOp>();
    return *s_instance;
}

// Destroys the instance, so a reference kept from GetInstance dangles afterwards; the static
// fields outlive it and are put back by hand.
void ShiftHorseOp::ResetClassState() {
    s_instance.reset();
    iCurHorseIndex = 0;
    g_arrHorseRealityID = {0, 1, 2, 3, 4, 5};
    bInitRealityId = false;
    bBuyHorseFlag = false;
    bSaveCameraAngle = false;
}

void ShiftHorseOp::InitRealityId() {
    if (bInitRealityId) return;
    RebuildRealityId();
    bInitRealityId = true;
}

void ShiftHorseOp::RebuildRealityId() {
    File().EnsureLoaded();
    size_t k = 0;
    // Pass 0 takes the unlocked ids and pass 1 the rest, so each id lands exactly once and k ends
    // at STALL_COUNT. With horses 0 and 3 unlocked the order is 0, 3, 1, 2, 4, 5.
    for (int pass = 0; pass < 2; ++pass)
        for (int id = 0; id < STALL_COUNT; ++id)
            if (File().arrbHorseUnlock[static_cast<size_t>(id)] == (pass == 0)) g_arrHorseRealityID[k++] = id;
}

void ShiftHorseOp::InitData(const std::array<eng::Transform*, STALL_COUNT>& doors, eng::Transform* cam,
                            eng::GUITexture* fade) {
    for (size_t i = 0; i < doors.size(); ++i)
        transBarDoor[i] = doors[i];
    camera = cam;
    transBlackUI = fade;
    if (fade) fOriAlpha = fade->alpha();
    SetCameraPosInLastSelectHorse();
}

void ShiftHorseOp::SetCameraPosInLastSelectHorse() {
    SetCameraPosToTargetHorse(File().iLastSelectHorseIndex);
}

void ShiftHorseOp::SetCameraPosToTargetHorse(int index) {
    iCurHorseIndex = std::clamp(index, 0, STALL_COUNT - 1);
    PlaceCameraAt(iCurHorseIndex);
    iLastHorseIndex = iCurHorseIndex - 1;
    OpenBarDoor();
    if (iCurHorseIndex > 3) bLeftSideOfStable = false;
}

void ShiftHorseOp::SetRequireBuyHorseIndex() {
    // The count serves as a stall index: 2 leads to the third stall, and 6 is clamped to stall 5.
    SetCameraPosToTargetHorse(File().horseCount);
}

void ShiftHorseOp::PlaceCameraAt(int index) {
    if (!camera) return;
    const bool right = RightSide(index);
    camera->SetPosition({right ? RightSideX : LeftSideX, CAMERA_Y, kStallZ[static_cast<size_t>(index)]});
    camera->SetLocalEulerAngles({CAMERA_PITCH, right ? RightSideYaw : LeftSideYaw, 0.0f});
}

bool ShiftHorseOp::IsShowRightBtn() const {
    return iCurHorseIndex + 1 != game::Services().gameData.iTotalHorseCount();
}

void ShiftHorseOp::Move(int step) {
    const float now = eng::Time::time();
    bHaveOpenDoor = false;
    iLastHorseIndex = iCurHorseIndex;
    iCurHorseIndex = std::clamp(iCurHorseIndex + step, 0, STALL_COUNT - 1);
    const int crossing = step < 0 ? 3 : 4; // the stall reached when the camera changes sides
    // Between stalls 3 and 4 the camera has to turn round, so it jumps under the fade instead of
    // sliding, and the old door is closed in one go because no slide will run to close it.
    if (iCurHorseIndex == crossing && iLastHorseIndex != crossing) {
        if (transBlackUI) {
            transBlackUI->gameObject().SetActive(true);
            transBlackUI->SetAlpha(fOriAlpha);
        }
        bShiftBlackToTransparent = true;
        fStartShiftTime = now;
        bLeftSideOfStable = step < 0;
        PlaceCameraAt(iCurHorseIndex);
        if (eng::Transform* d = transBarDoor[static_cast<size_t>(iLastHorseIndex)].get()) {
            const eng::Vector3 p = d->localPosition();
            d->SetLocalPosition({p.x, p.y - BAR_DOOR_OFF * DoorSign(iLastHorseIndex), p.z});
        }
        OpenBarDoor();
    } else {
        bStartOff = true;
        // Signed for the left side; UpdateSlide flips it on the right, where z grows with the
        // stall number. Stall 0 to 1 goes 5.8 - 4.7 = 1.1 and stall 4 to 5 goes -7.6 + 4.7 = -2.9,
        // matching kStallZ.
        fOffLength = step < 0 ? CAMERA_OFF : -CAMERA_OFF;
        fStartOffPos = camera ? camera->position().z : 0.0f;
        fStartOffTime = now;
        if (eng::Transform* d = transBarDoor[static_cast<size_t>(iLastHorseIndex)].get())
            fLastDoorOriPos = d->localPosition().y;
    }
    fStartOpenDoorTime = now;
}

void ShiftHorseOp::DoorY(int stall, float y) {
    eng::Transform* d = transBarDoor[static_cast<size_t>(stall)].get();
    if (!d) return;
    d->SetLocalPosition({OPEN_DOOR_X * DoorSign(stall), y, OPEN_DOOR_Z});
}

void ShiftHorseOp::UpdateCameraPosAndDoor() {
    const float now = eng::Time::time();
    // The slide goes first: when it ends it calls OpenBarDoor, and the new door then starts in the
    // same frame.
    if (bStartOff) UpdateSlide(now);
    if (bOpenBarDoor) UpdateDoor(now);
    if (bShiftBlackToTransparent) UpdateFade(now);
}

void ShiftHorseOp::UpdateSlide(float now) {
    const float t = now - fStartOffTime;
    const float distance = bLeftSideOfStable ? fOffLength : -fOffLength;
    const float d = BAR_DOOR_OFF * DoorSign(iLastHorseIndex);
    // Capped at 1, so the last frame, which comes after fOffTime, lands exactly on the target:
    // 0.25 s gives half the way, 0.53 s the whole.
    const float u = std::min(t, fOffTime) / fOffTime;
    if (camera) {
        const eng::Vector3 p = camera->position();
        camera->SetPosition({p.x, p.y, fStartOffPos + distance * u});
    }
    DoorY(iLastHorseIndex, fLastDoorOriPos - d * u);
    if (t > fOffTime) {
        bStartOff = false;
        OpenBarDoor();
    }
}

void ShiftHorseOp::UpdateDoor(float now) {
    const float t = now - fOpenTime;
    // Doors on the left open by +2.27 in y and those on the right by -2.27; closing subtracts the
    // same signed offset through DoorSign.
    const float u = (bLeftSideOfStable ? 1.0f : -1.0f) * BAR_DOOR_OFF;
    DoorY(iCurHorseIndex, fCurDoorOriPos + u * std::min(t, fOffTime) / fOffTime);
    if (t > fOffTime) bOpenBarDoor = false;
}

void ShiftHorseOp::UpdateFade(float now) {
    const float t = now - fStartShiftTime;
    // Without a fade the flag must still drop, or IsMoving would stay true and IsLeft and IsRight
    // false.
    if (!transBlackUI) {
        bShiftBlackToTransparent = false;
        return;
    }
    if (t <= fOffTime) {
        transBlackUI->SetAlpha(fOriAlpha - 0.5f * t);
        return;
    }
    transBlackUI->SetAlpha(fOriAlpha);
    transBlackUI->gameObject().SetActive(false);
    bShiftBlackToTransparent = false;
}

void ShiftHorseOp::OpenBarDoor() {
    bOpenBarDoor = true;
    fOpenTime = eng::Time::time();
    // The door should be closed by now: UpdateDoor adds the offset to this height, so an open door
    // would travel 2.27 further.
    if (eng::Transform* d = transBarDoor[static_cast<size_t>(iCurHorseIndex)].get())
        fCurDoorOriPos = d->localPosition().y;
    bHaveOpenDoor = true;
}

// Shuts the door at once by taking back the whole opening offset, so it expects a fully open door.
void ShiftHorseOp::CloseCurDoor() {
    eng::Transform* d = transBarDoor[static_cast<size_t>(iCurHorseIndex)].get();
    if (!d) return;
    const eng::Vector3 p = d->localPosition();
    d->SetLocalPosition({p.x, p.y - BAR_DOOR_OFF * DoorSign(iCurHorseIndex), p.z});
}

void ShiftHorseOp::SaveCameraData() {
    bSaveCameraAngle = true;
    SaveIndexHorse = iCurHorseIndex;
    if (eng::Transform* d = transBarDoor[static_cast<size_t>(iCurHorseIndex)].get())
        SaveDoorPos = d->localPosition();
    if (camera) {
        SaveCameraPos = camera->position();
        SaveCameraAngle = camera->localEulerAngles();
    }
    SaveLeftSideOfStable = bLeftSideOfStable;
}

void ShiftHorseOp::ResetCameraToNearHorseOfPlayer() {
    // Must come before the index is restored, since it closes the door of iCurHorseIndex.
    CloseCurDoor();
    if (bSaveCameraAngle) {
        iCurHorseIndex = SaveIndexHorse;
        if (eng::Transform* d = transBarDoor[static_cast<size_t>(iCurHorseIndex)].get())
            d->SetLocalPosition(SaveDoorPos);
        if (camera) {
            camera->SetPosition(SaveCameraPos);
            camera->SetLocalEulerAngles(SaveCameraAngle);
        }
    } else {
        UiMain::bResetDataOfCameraAndDoor = true;
    }
    bLeftSideOfStable = SaveLeftSideOfStable;
}

void ShiftHorseOp::SavaSelectHorseIndex() {
    File().SaveLastSelectHorseIndex(iCurHorseIndex);
}

// Hands out the live record, not a copy, so AddUpgradeGain in IsFinishUpdateEquip acts on the
// stored horse. The records are loaded first, and at() rejects an id outside them.
HorseInformation& ShiftHorseOp::Horse() const {
    PlayerHorseData& horses = game::Services().playerHorseData;
    horses.EnsureLoaded();
    return horses.arrHorseInformation.at(static_cast<size_t>(GetRealityHorseID()));
}

bool ShiftHorseOp::IsOwned() const {
    return File().arrbHorseUnlock[static_cast<size_t>(GetRealityHorseID())];
}
// The screens show the record's speed times 7 and its power times 20, cut to whole numbers. The
// Percent getters return a fraction of 250 without the cut: a speed of 12.5 shows 87 and gives
// 0.35.
int ShiftHorseOp::GetHorseSpeed() const {
    return static_cast<int>(Horse().fInitSpeed * 7.0f);
}
float ShiftHorseOp::GetHorseSpeedPercent() const {
    return Horse().fInitSpeed * 7.0f / 250.0f;
}
int ShiftHorseOp::GetHorsePower() const {
    return static_cast<int>(Horse().fInitPower * 20.0f);
}
float ShiftHorseOp::GetHorsePowerPercent() const {
    return Horse().fInitPower * 20.0f / 250.0f;
}
int ShiftHorseOp::GetHorseStamina() const {
    return static_cast<int>(Horse().fMaxStamina);
}
float ShiftHorseOp::GetHorseStaminaPercent() const {
    return Horse().fMaxStamina / 250.0f;
}
int ShiftHorseOp::GetHorseStarCount() const {
    return Horse().iStarCount;
}
std::string ShiftHorseOp::GetHorseName() const {
    return Horse().strName;
}
int ShiftHorseOp::GetUnLockLevelNum() const {
    return Horse().iUnlockLevelCount;
}

int ShiftHorseOp::GetHorseToolEquipLevel() const {
    return game::Services().gameData.SumEquipLevelsOfHorse(GetRealityHorseID());
}

int ShiftHorseOp::GetHorseBuyPrice() const {
    const int price = Horse().iPrice;
    // The offer applies to horse 2 alone; half of an odd price is cut down, 1501 to 750.
    return GetRealityHorseID() == 2 && File().bShowOfferTime ? static_cast<int>(price * 0.5) : price;
}

int ShiftHorseOp::GetEquipLevel(EQUIP_NAME e) const {
    return game::Services().gameData.GetEquipLevelOfHorse(GetRealityHorseID(), e);
}

int ShiftHorseOp::GetEquipUpdatePay(EQUIP_NAME e) const {
    const int level = GetEquipLevel(e);
    // The present level indexes arisePrice, so entry 0 pays for the first upgrade; -1 marks a
    // piece with no upgrade left.
    if (level > EQUIP_MAX_LEVEL - 1) return -1;
    return Horse().GetEquip(e).arisePrice[static_cast<size_t>(level)];
}

bool ShiftHorseOp::IsToLevel() const {
    return game::Services().gameData.iMaxLevelNum() >= Horse().iUnlockLevelCount;
}

// Picks the first piece in enum order that is not at the top level and keeps it in
// euCurUpdateEquip; when all are at the top it falls back to the rein.
EQUIP_NAME ShiftHorseOp::GetRequireUpEquipIndex() {
    euCurUpdateEquip = EQUIP_NAME::enum_equip_rein;
    for (int e = 0; e < EQUIP_COUNT; ++e)
        if (GetEquipLevel(static_cast<EQUIP_NAME>(e)) != EQUIP_MAX_LEVEL) {
            euCurUpdateEquip = static_cast<EQUIP_NAME>(e);
            break;
        }
    return euCurUpdateEquip;
}

std::string ShiftHorseOp::GetEquipUpdateValue(EQUIP_NAME e) const {
    const Equip& q = Horse().GetEquip(e);
    std::string out;
    const double p = Tenths(q.arisePowerFactor * 20.0f), s = Tenths(q.ariseSpeedFactor * 7.0f),
                 t = Tenths(q.ariseStaminaFactor);
    // The gains are already rounded to tenths, so this drops what came out as zero: 0.04 gets no
    // line, 0.5 gives "power + 0.5".
    if (p > 0.005) out += "power + " + Number(p) + "\n";
    if (s > 0.005) out += "speed + " + Number(s) + "\n";
    if (t > 0.005) out += "stamina + " + Number(t) + "\n";
    return out;
}

// Not rounded to tenths as in GetEquipUpdateValue: a gain of 0.25 gives "+0.25", and one too small
// to show gives an empty text.
std::string ShiftHorseOp::GetEquipPowerOFFValue(EQUIP_NAME e) const {
    const float v = Horse().GetEquip(e).arisePowerFactor * 20.0f;
    return v > 0.1f ? "+" + Number(v) : "";
}
std::string ShiftHorseOp::GetEquipSpeedOFFValue(EQUIP_NAME e) const {
    const float v = Horse().GetEquip(e).ariseSpeedFactor * 7.0f;
    return v > 0.1f ? "+" + Number(v) : "";
}
std::string ShiftHorseOp::GetEquipStaminaOFFValue(EQUIP_NAME e) const {
    const float v = Horse().GetEquip(e).ariseStaminaFactor;
    return v > 0.1f ? "+" + Number(v) : "";
}

RES_MSG ShiftHorseOp::IsFinishUpdateEquip(EQUIP_NAME e) {
    // Has to come before the price check: GetEquipUpdatePay returns -1 at the top level, which
    // even a balance of 0 would cover.
    if (GetEquipLevel(e) > EQUIP_MAX_LEVEL - 1) return enum_man_level;
    const int price = GetEquipUpdatePay(e);
    CGameData& data = game::Services().gameData;
    if (data.iTotalCoinCount() < price) return enum_coin_not_enough;
    data.UpdateEquipOfHorse(GetRealityHorseID(), e, price);
    Horse().AddUpgradeGain(e);
    return enum_success;
}

RES_MSG ShiftHorseOp::UnlockHorse() {
    if (IsOwned()) return enum_have_deal;
    // The offer waives the level requirement and also halves the price in GetHorseBuyPrice, but
    // the coins are still checked. A player short of both level and coins is told about the level.
    const bool offer = GetRealityHorseID() == 2 && File().bShowOfferTime;
    CGameData& data = game::Services().gameData;
    if (data.iMaxLevelNum() < Horse().iUnlockLevelCount && !offer) return enum_level_not_enough;
    if (data.iTotalCoinCount() < GetHorseBuyPrice()) return enum_coin_not_enough;
    data.unlockHorseComplete(GetRealityHorseID(), GetHorseBuyPrice());
    return enum_success;
}
