#pragma once
// The race scene's overlay loader: one object in each race scene, parent of every race overlay. It
// loads an overlay's layout the first time the race needs it, shows and hides it and destroys it on
// close as its row of kOverlays says. It is the race code's IRaceOverlays.
//
// When created it loads the touch area (the swipe areas "slideTop" and "slideBottom" of the race
// controls) and loads the pause overlay hidden, so that pausing never waits for a load.
#include "engine/core/GameObject.hpp"
#include "race/IRaceOverlays.hpp"
#include "ui/CommonLoadUI.hpp"

#include <array>

namespace eng {
class Scene;
}

enum class EuRaceOverlay : int {
    kGamingUI,
    kPauseUI,
    kEndUI,
    kSmallMapUI,
    kOtherGamingUI,
    kJumpOtherAnimationUI,
    kStoreInGamingUI,
    kTutorialUI,
    kControlSelectChapterUI,
    kPushChapterUI,
    kJumpChapterUI,
    kRotateManualChapterUI,
    kRotateGravityChapterUI,
    kGamePresentationChapterUI,
    kUseAddSpeedToolChapterUI,
    kWrongDirectionUI,
    kCount
};

class GamingScenceUIMgr : public CommonLoadUI {
public:
    static constexpr int kOverlayCount = static_cast<int>(EuRaceOverlay::kCount);
    static const std::array<ScreenRow, kOverlayCount> kOverlays;
    static constexpr ScreenRow kTouchArea{"UI/TouchArea", "TouchArea", EuClosePolicy::Hide};
    static constexpr const char* kSlideTop = "slideTop";
    static constexpr const char* kSlideBottom = "slideBottom";

    static inline eng::Handle<GamingScenceUIMgr> instance;

    eng::Handle<eng::GameObject> objGamingUI;
    eng::Handle<eng::GameObject> objPauseUI;
    eng::Handle<eng::GameObject> objEndUI;
    eng::Handle<eng::GameObject> objSmallMapUI;
    eng::Handle<eng::GameObject> objOtherGamingUI;
    eng::Handle<eng::GameObject> objJumpOtherAnimationUI;
    eng::Handle<eng::GameObject> objStoreInGamingUI;
    eng::Handle<eng::GameObject> objTutorialUI;
    eng::Handle<eng::GameObject> objControlSelectUI;
    eng::Handle<eng::GameObject> objPushChapterUI;
    eng::Handle<eng::GameObject> objJumpChapterUI;
    eng::Handle<eng::GameObject> objRotateManualChapterUI;
    eng::Handle<eng::GameObject> objRotateGravityChapterUI;
    eng::Handle<eng::GameObject> objGamePresentationChapterUI;
    eng::Handle<eng::GameObject> objUseAddSpeedToolChapterUI;
    eng::Handle<eng::GameObject> objWrongDirectionUI;
    eng::Handle<eng::GameObject> objTouchArea;
    eng::Handle<eng::GameObject> oSlideTopUI;
    eng::Handle<eng::GameObject> oSlideBottomUI;
    bool bActiveWrongDirectionUI = false;

    // Creates the loader object in a race scene and makes it the race's overlays.
    static GamingScenceUIMgr& Create(eng::Scene& scene);

    void Awake() override;
    void OnDestroy() override;

    void Active(EuRaceOverlay overlay);
    void Inactive(EuRaceOverlay overlay);
    void DestroyOverlay(EuRaceOverlay overlay);
    eng::GameObject* Object(EuRaceOverlay overlay) { return Slot(overlay).get(); }

    void ActiveGamingUI() { Active(EuRaceOverlay::kGamingUI); }
    void InactiveGamingUI() { Inactive(EuRaceOverlay::kGamingUI); }
    void ActivePauseUI() { Active(EuRaceOverlay::kPauseUI); }
    void InactivePauseUI() { Inactive(EuRaceOverlay::kPauseUI); }
    void ActiveEndUI() { Active(EuRaceOverlay::kEndUI); }
    void InactiveEndUI() { Inactive(EuRaceOverlay::kEndUI); }
    void ActiveSmallMapUI() { Active(EuRaceOverlay::kSmallMapUI); }
    void InactiveSmallMapUI() { Inactive(EuRaceOverlay::kSmallMapUI); }
    void ActiveOtherGamingUI() { Active(EuRaceOverlay::kOtherGamingUI); }
    void InactiveOtherGamingUI() { Inactive(EuRaceOverlay::kOtherGamingUI); }
    void ActiveJumpOtherAnimationUI() { Active(EuRaceOverlay::kJumpOtherAnimationUI); }
    void InactiveJumpOtherAnimationUI() { Inactive(EuRaceOverlay::kJumpOtherAnimationUI); }
    void ActiveStoreInGamingUI() { Active(EuRaceOverlay::kStoreInGamingUI); }
    void InactiveStoreInGamingUI() { Inactive(EuRaceOverlay::kStoreInGamingUI); }
    void ActiveTutorialUI() { Active(EuRaceOverlay::kTutorialUI); }
    void InactiveTutorialUI() { Inactive(EuRaceOverlay::kTutorialUI); }
    void ActiveControlSelectChapterUI() { Active(EuRaceOverlay::kControlSelectChapterUI); }
    void InactiveControlSelectChapterUI() { Inactive(EuRaceOverlay::kControlSelectChapterUI); }
    void ActivePushChapterUI() { Active(EuRaceOverlay::kPushChapterUI); }
    void InactivePushChapterUI() { Inactive(EuRaceOverlay::kPushChapterUI); }
    void ActiveJumpChapterUI() { Active(EuRaceOverlay::kJumpChapterUI); }
    void InactiveJumpChapterUI() { Inactive(EuRaceOverlay::kJumpChapterUI); }
    void ActiveRotateManualChapterUI() { Active(EuRaceOverlay::kRotateManualChapterUI); }
    void InactiveRotateManualChapterUI() { Inactive(EuRaceOverlay::kRotateManualChapterUI); }
    void ActiveRotateGravityChapterUI() { Active(EuRaceOverlay::kRotateGravityChapterUI); }
    void InactiveRotateGravityChapterUI() { Inactive(EuRaceOverlay::kRotateGravityChapterUI); }
    void ActiveGamePresentationChapterUI() { Active(EuRaceOverlay::kGamePresentationChapterUI); }
    void InactiveGamePresentationChapterUI() { Inactive(EuRaceOverlay::kGamePresentationChapterUI); }
    void ActiveUseAddSpeedToolChapterUI() { Active(EuRaceOverlay::kUseAddSpeedToolChapterUI); }
    void InactiveUseAddSpeedToolChapterUI() { Inactive(EuRaceOverlay::kUseAddSpeedToolChapterUI); }
    // Idempotent: the race loop calls them every racing frame.
    void ActiveWrongDirectionUI();
    void InactiveWrongDirectionUI();
    // Exists for small phones; no close path calls it (the pause overlay is only ever hidden).
    void DestroyPauseUI() { DestroyOverlay(EuRaceOverlay::kPauseUI); }

private:
    eng::Handle<eng::GameObject>& Slot(EuRaceOverlay overlay);
    void LoadTouchArea();
};
