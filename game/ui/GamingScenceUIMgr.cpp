/*
 * Opens and closes the race overlays from two tables indexed by EuRaceOverlay: kOverlays for
 * layout and close policy, kSlots for the member that holds the object. Awake publishes the
 * instance, registers with the bridge and loads the touch area, the pause screen and the
 * wrong-direction sign ahead of use. Later calls go through Active, which also runs
 * race_overlay_screens::Attach on a newly loaded overlay, and Inactive, which follows the row's
 * policy.
 */
#include "ui/GamingScenceUIMgr.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "ui/RaceOverlayScreens.hpp"
#include "ui/RaceOverlaysBridge.hpp"

// The rows must keep the order of EuRaceOverlay and of kSlots: row 1 here is PauseUI, and entry 1
// there is objPauseUI.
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
    {"UI/WrongDirection", "WrongDirection", EuClosePolicy::Hide},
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
    // Opened and closed at once to have it loaded: its policy is Hide, so the object remains for
    // the first real pause.
    ActivePauseUI();
    InactivePauseUI();
    // Loaded with the scene and only ever hidden: a horse turning the wrong way, often several times a
    // race, costs no load in a race frame.
    Active(EuRaceOverlay::kWrongDirectionUI);
    // This pair bypasses ActiveWrongDirectionUI and its partner, so bActiveWrongDirectionUI is not
    // changed by the preloading.
    Inactive(EuRaceOverlay::kWrongDirectionUI);
}

void GamingScenceUIMgr::OnDestroy() {
    RaceOverlaysBridge::Unregister(*this);
    // Leaves instance alone if another manager has replaced this one.
    if (instance.get() == this) instance.reset();
}

void GamingScenceUIMgr::LoadTouchArea() {
    eng::GameObject& area = Open(objTouchArea, kTouchArea);
    // Direct children only: the swipe areas are the touch area's own.
    for (eng::Transform* child : area.transform().children()) {
        // Matched by name, so renaming either child in the layout leaves its handle unset.
        if (child->gameObject().name() == kSlideTop) oSlideTopUI = &child->gameObject();
        if (child->gameObject().name() == kSlideBottom) oSlideBottomUI = &child->gameObject();
    }
}

namespace {
// The slot of each row, in the order of the enumeration.
using SlotField = eng::Handle<eng::GameObject> GamingScenceUIMgr::*;
const std::array<SlotField, GamingScenceUIMgr::kOverlayCount> kSlots{{
    &GamingScenceUIMgr::objGamingUI,
    &GamingScenceUIMgr::objPauseUI,
    &GamingScenceUIMgr::objEndUI,
    &GamingScenceUIMgr::objSmallMapUI,
    &GamingScenceUIMgr::objOtherGamingUI,
    &GamingScenceUIMgr::objJumpOtherAnimationUI,
    &GamingScenceUIMgr::objStoreInGamingUI,
    &GamingScenceUIMgr::objTutorialUI,
    &GamingScenceUIMgr::objControlSelectUI,
    &GamingScenceUIMgr::objPushChapterUI,
    &GamingScenceUIMgr::objJumpChapterUI,
    &GamingScenceUIMgr::objRotateManualChapterUI,
    &GamingScenceUIMgr::objRotateGravityChapterUI,
    &GamingScenceUIMgr::objGamePresentationChapterUI,
    &GamingScenceUIMgr::objUseAddSpeedToolChapterUI,
    &GamingScenceUIMgr::objWrongDirectionUI,
}};
} // namespace

eng::Handle<eng::GameObject>& GamingScenceUIMgr::Slot(EuRaceOverlay overlay) {
    // Returned by reference so that Open, Close and DestroyIn work on the member itself.
    return this->*kSlots[static_cast<size_t>(overlay)];
}

void GamingScenceUIMgr::Active(EuRaceOverlay overlay) {
    eng::Handle<eng::GameObject>& slot = Slot(overlay);
    // An object waiting for destruction still fills the slot but counts as gone, so the overlay
    // that replaces it gets its Attach too. This must be read before Open changes the slot.
    const bool fresh = !slot || slot->destroyPending();
    eng::GameObject& root = Open(slot, RowOf(overlay));
    // Skipped for an overlay that was only hidden, as it was attached when first loaded.
    if (fresh) race_overlay_screens::Attach(*this, overlay, root);
}

void GamingScenceUIMgr::Inactive(EuRaceOverlay overlay) {
    Close(Slot(overlay), RowOf(overlay));
}

void GamingScenceUIMgr::DestroyOverlay(EuRaceOverlay overlay) {
    // No row here uses DestroyKeepAssets, so at present the second argument is true for each
    // overlay.
    DestroyIn(Slot(overlay), RowOf(overlay).close != EuClosePolicy::DestroyKeepAssets);
}

void GamingScenceUIMgr::ActiveWrongDirectionUI() {
    // The flag makes repeated calls cheap: only a change from hidden to shown reaches Active.
    // Calling Active or Inactive directly for this overlay would leave the flag out of step with
    // the screen.
    if (bActiveWrongDirectionUI) return;
    bActiveWrongDirectionUI = true;
    Active(EuRaceOverlay::kWrongDirectionUI);
}

void GamingScenceUIMgr::InactiveWrongDirectionUI() {
    if (!bActiveWrongDirectionUI) return;
    bActiveWrongDirectionUI = false;
    Inactive(EuRaceOverlay::kWrongDirectionUI);
}
