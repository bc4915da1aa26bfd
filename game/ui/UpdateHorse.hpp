#pragma once
// The horse upgrade and purchase screen: browse all six stalls, upgrade one piece of equipment of an
// owned horse, buy a horse not yet owned, and reach the coin shop and the rewarded video.
#include "engine/core/Object.hpp"
#include "ui/EuEnableUI.hpp"
#include "ui/HorseEquipPanel.hpp"
#include "ui/HorsePanel.hpp"
#include "ui/UI_Logic.hpp"

class UpdateHorse : public UI_Logic {
public:
    static constexpr float kRemarkTime = 1.0f;
    static constexpr float kOffTime = 0.3f;
    static constexpr float kRefreshAfterMove = 0.5f;

    static inline eng::Handle<UpdateHorse> instance;
    static inline EuEnableUI emBackUI = enum_ui_main;
    static inline bool bShow = true;
    static void ResetClassState() {
        instance.reset();
        emBackUI = enum_ui_main;
        bShow = true;
    }

    UpdateHorse();
    void Awake() override;
    void OnDestroy() override;
    void findTransform() override;
    void Start() override;
    void Update() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonLeaveButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;

    void SetHorseInformation();
    void ShiftEquipUpOrPayHorse();
    void RefreshCoinCount() { m_panel.ShowTotals(); }
    void RefreshVideoBtnStatus();
    HorseEquipPanel& Equipment() { return m_equip; }

private:
    HorsePanel m_panel;
    HorseEquipPanel m_equip;
    eng::Handle<eng::GameObject> m_left, m_right, m_pay, m_payHorse, m_video, m_glow, oPayHorseParentUI,
        oUpdateEquipIconParent, textUnlockBackground;
    eng::Handle<eng::GUIText> textHorsePrice, textUnlockInfo;
    void Upgrade();
    void Purchase();
};
