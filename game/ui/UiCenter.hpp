#pragma once
// The settings over the first page: sound, music, notifications, tilt or button steering, steering
// sensitivity, the player's name, and the credits. Values take effect at once; they are stored when
// the screen closes.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/Rect.hpp"
#include "ui/UI_Logic.hpp"

class UiCenter : public UI_Logic {
public:
    static constexpr float kKnobInset = 0.01f;
    // The keys and gamepad panels and the hold-push switch, beyond the original settings: signs of
    // their own.
    static constexpr int kSignKeys = 2100, kSignHoldPush = 2101, kSignKeysDone = 2102, kSignKeyAction = 2110;
    static constexpr int kSignPad = 2103, kSignPadDone = 2104, kSignPadAction = 2120;
    static constexpr float kNearFull = 10.0f;

    static inline eng::Handle<UiCenter> instance;
    static inline bool bRefresh = false;
    static void ResetClassState() {
        instance.reset();
        bRefresh = false;
    }

    UiCenter();
    void Awake() override;
    void OnDestroy() override;
    void findTransform() override;
    void Start() override;
    void Update() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;

    void InitData();
    void OnClickBtnCancel();
    // The sensitivity the slider shows, 0..1 of its length.
    float SliderValue() const;
    bool KeysPanelOpen() const;
    bool PadPanelOpen() const;
    // The action waiting for its new key (or pad button), or -1.
    int WaitingForKey() const { return m_iWaitingAction; }
    int WaitingForPad() const { return m_iWaitingPad; }

private:
    eng::Handle<eng::GUIText> textUserName;
    eng::Handle<eng::GUITexture> objSensitiveBar, m_gravity, m_manual;
    eng::Handle<eng::GameObject> objSensitive, objSoundFlag, objMusicFlag, objNotifyFlag, m_holdPushFlag,
        m_keysPanel, m_padPanel;
    int m_iWaitingAction = -1, m_iWaitingPad = -1;
    std::string textureGravitySelect, textureGravityNoSelect, textureManualSelect, textureManualNoSelect;
    float fBackgroundWidth = 0, fBackgroundLeft = 0;
    eng::Rect rectSensitiveBar{};
    eng::Vector3 vtSensitivePos{};
    void SetControl();
    void SetSlider(float filledWidth);
    void ChangeSencitive();
    void ShowKeys();
    void UpdateKeysPanel();
    void UpdatePadPanel();
    bool ClickKeys(int sign);
    bool ClickPad(int sign);
    bool PanelSign(int sign) const;
};

class CreditUI : public UI_Logic {
public:
    void findTransform() override;
    void Update() override;
    void commonClickButton(BaseButton& button) override;
    void OnDealCancel();
};
