#pragma once
// The menu camera: asks for the title when the menu scene starts, flies into the stable when the
// first page's start asks for it (skippable), then opens the main menu behind the fade. Entered from a
// race, it restores the screen the race asked for instead.
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"
#include "ui/EuEnableUI.hpp"
#include "ui/UI_Logic.hpp"

class EnterStableOfCamera : public UI_Logic {
public:
    // The flight in: from the title view to the stall of the last selected horse.
    static constexpr float kFlightTime = 3.0f;
    static constexpr int kNarrowScreen = 500;

    static inline eng::Handle<EnterStableOfCamera> instance;
    static inline bool bEndPlayAnimation = true;
    static inline bool bJumpLookStable = false;
    // Entry state: set by the race before it returns, to restore a screen.
    static inline bool bActive = false;
    static inline EuEnableUI g_euActiveCurUi = enum_ui_main;
    static inline eng::Vector3 vtCameraOriPos{};
    static inline eng::Vector3 vtCamearOriEulerAngle{};
    static void ResetClassState();

    eng::Handle<eng::GameObject> objLeaves;
    std::string strLookStable = "LookAtStable";

    EnterStableOfCamera();
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    bool Flying() const { return !bEndPlayAnimation; }

private:
    bool m_bFlightStarted = false;
    float m_fFlightStart = 0.0f;
    eng::Vector3 m_vtTo{}, m_vtToAngles{};
    void BeginFlight();
    void EndFlight();
    void EnableMainUI();
    void RestoreScreen();
    void ShowUnownedStalls(bool show);
};
