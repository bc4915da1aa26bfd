#include "ui/GamingScenceUIMgr.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "ui/RaceOverlaysBridge.hpp"

const std::array<ScreenRow, GamingScenceUIMgr::kOverlayCount> GamingScenceUIMgr::kOverlays{{
    {"UI/GamingUI", "GamingUI", EuClosePolicy::DestroySmallPhone},
    {"UI/PauseUI", "PauseUI", EuClosePolicy::Hide},
    {"UI/EndUI", "EndUI", EuClosePolicy::DestroySmallPhone},
    {"UI/SmallMapUI", "SmallMapUI", EuClosePolicy::DestroySmallPhone},
    {"UI/otherGamingUI", "otherGamingUI", EuClosePolicy::Hide},
    {"UI/JumpOtherAnimationUi", "JumpOtherAnimationUi", EuClosePolicy::Hide},
    {"UI/StoreInGamingUI", "StoreInGamingUI", EuClosePolicy::Destroy},
    {"UI/TutorialUI", "TutorialUI", EuClosePolicy::Hide},
    {"TutorialUI/ControlSelectChapter", "ControlSelectChapter", EuClosePolicy::Hide},
    {"TutorialUI/PushChapter", "PushChapter", EuClosePolicy::Hide},
    {"TutorialUI/JumpChapter", "JumpChapter", EuClosePolicy::Hide},
    {"TutorialUI/RotateManualChapter", "RotateManualChapter", EuClosePolicy::Hide},
    {"TutorialUI/RotateGravityChapter", "RotateGravityChapter", EuClosePolicy::Hide},
    {"TutorialUI/GamePresentationChapter", "GamePresentationChapter", EuClosePolicy::Hide},
    {"TutorialUI/UseAddSpeedToolChapter", "UseAddSpeedToolChapter", EuClosePolicy::Hide},
    {"UI/WrongDirection", "WrongDirection", EuClosePolicy::DestroyKeepAssets},
}};

namespace {
const ScreenRow& RowOf(EuRaceOverlay o) {
    return GamingScenceUIMgr::kOverlays[static_cast<size_t>(o)];
}
} // namespace

GamingScenceUIMgr& GamingScenceUIMgr::Create(eng::Scene& scene) {
    return scene.CreateObject("GamingScenceUIMgr").AddComponent<GamingScenceUIMgr>();
}

void GamingScenceUIMgr::Awake() {
    instance = this;
    ReadDeviceClass();
    RaceOverlaysBridge::Register(*this);
    LoadTouchArea();
    ActivePauseUI();
    InactivePauseUI();
}

void GamingScenceUIMgr::OnDestroy() {
    RaceOverlaysBridge::Unregister(*this);
    if (instance.get() == this) instance.reset();
}

void GamingScenceUIMgr::LoadTouchArea() {
    eng::GameObject& area = Open(objTouchArea, kTouchArea);
    // Direct children only: the swipe areas are the touch area's own.
    for (eng::Transform* child : area.transform().children()) {
        if (child->gameObject().name() == kSlideTop) oSlideTopUI = &child->gameObject();
        if (child->gameObject().name() == kSlideBottom) oSlideBottomUI = &child->gameObject();
    }
}

eng::Handle<eng::GameObject>& GamingScenceUIMgr::Slot(EuRaceOverlay overlay) {
    switch (overlay) {
    case EuRaceOverlay::kGamingUI:
        return objGamingUI;
    case EuRaceOverlay::kPauseUI:
        return objPauseUI;
    case EuRaceOverlay::kEndUI:
        return objEndUI;
    case EuRaceOverlay::kSmallMapUI:
        return objSmallMapUI;
    case EuRaceOverlay::kOtherGamingUI:
        return objOtherGamingUI;
    case EuRaceOverlay::kJumpOtherAnimationUI:
        return objJumpOtherAnimationUI;
    case EuRaceOverlay::kStoreInGamingUI:
        return objStoreInGamingUI;
    case EuRaceOverlay::kTutorialUI:
        return objTutorialUI;
    case EuRaceOverlay::kControlSelectChapterUI:
        return objControlSelectUI;
    case EuRaceOverlay::kPushChapterUI:
        return objPushChapterUI;
    case EuRaceOverlay::kJumpChapterUI:
        return objJumpChapterUI;
    case EuRaceOverlay::kRotateManualChapterUI:
        return objRotateManualChapterUI;
    case EuRaceOverlay::kRotateGravityChapterUI:
        return objRotateGravityChapterUI;
    case EuRaceOverlay::kGamePresentationChapterUI:
        return objGamePresentationChapterUI;
    case EuRaceOverlay::kUseAddSpeedToolChapterUI:
        return objUseAddSpeedToolChapterUI;
    case EuRaceOverlay::kWrongDirectionUI:
        return objWrongDirectionUI;
    case EuRaceOverlay::kCount:
        break;
    }
    return objGamingUI; // unreachable: every overlay has its slot
}

void GamingScenceUIMgr::Active(EuRaceOverlay overlay) {
    Open(Slot(overlay), RowOf(overlay));
}

void GamingScenceUIMgr::Inactive(EuRaceOverlay overlay) {
    Close(Slot(overlay), RowOf(overlay));
}

void GamingScenceUIMgr::DestroyOverlay(EuRaceOverlay overlay) {
    DestroyIn(Slot(overlay), RowOf(overlay).close != EuClosePolicy::DestroyKeepAssets);
}

void GamingScenceUIMgr::ActiveWrongDirectionUI() {
    if (bActiveWrongDirectionUI) return;
    bActiveWrongDirectionUI = true;
    Active(EuRaceOverlay::kWrongDirectionUI);
}

void GamingScenceUIMgr::InactiveWrongDirectionUI() {
    if (!bActiveWrongDirectionUI) return;
    bActiveWrongDirectionUI = false;
    Inactive(EuRaceOverlay::kWrongDirectionUI);
}
