#pragma once
// The main menu over the stable: browse the owned horses with the arrows (the camera moves from stall
// to stall), see each one's stats and stars and the coin and star totals, and go to the level
// selection, the horse upgrade screen, the shops, the daily tasks, the offer, or back to the first
// page.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "ui/HorsePanel.hpp"
#include "ui/UI_Logic.hpp"

class UiMain : public UI_Logic {
public:
    static constexpr float kStableFieldOfView = 20.0f, kStableNearClip = 5.0f;
    static constexpr float kTitleFieldOfView = 35.0f, kTitleNearClip = 3.0f;
    static constexpr float kBarShare = 0.85f;

    static inline bool bRefreshData = true;
    static inline bool bResetDataOfCameraAndDoor = false;
    static inline bool bResetData = false;
    static void ResetClassState() {
        bRefreshData = true;
        bResetDataOfCameraAndDoor = false;
        bResetData = false;
    }
    // Hands the stable's doors, fade and camera to the stall browser and puts the camera at the last
    // selected horse (the main menu's InitData, also used when the menu scene is entered from a race).
    static void InitStable();

    UiMain();
    void findTransform() override;
    void Start() override;
    void Update() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonLeaveButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;

    void SetHorseInformation();
    void OnClickBtnBack();

private:
    HorsePanel m_panel;
    eng::Handle<eng::GameObject> m_left, m_right, m_offer, m_offerLight;
    eng::Handle<eng::GUIText> textOfTime;
    void UpdateCurData();
    void BackToFirstPage();
    void Switch(const char* operation);
};
