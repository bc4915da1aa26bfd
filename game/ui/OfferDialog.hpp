#pragma once
// What the two twin dialogs of the 48-hour horse offer share (UiOfferTime from the main menu and the
// shops, LevelOfferTime from the level selection): the live countdown and the pay button that buys the
// third horse at half price. They differ in the dialog they close, the class whose flags they set and
// whether a short balance also hides the banner.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "ui/UI_Logic.hpp"

class OfferDialog : public UI_Logic {
public:
    static constexpr int kOfferHorse = 2;
    static constexpr float kErrorTime = 2.0f;
    static constexpr const char* kAlreadyOwned = "you already have this horse !";
    static constexpr const char* kCoinsShort = "your coins are less than 7750";

    eng::Handle<eng::GUIText> textPay;
    eng::Handle<eng::GUIText> textErrorRemark;
    eng::Handle<eng::GUIText> textOfferTime;

    // The exact half (the balance is compared with it) and what is paid (the half truncated).
    static double HalfPrice();
    static int HalfPricePaid() { return static_cast<int>(HalfPrice()); }

    OfferDialog();
    void findTransform() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonLeaveButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
    void Update() override;
    void Pay();

protected:
    virtual void CloseSelf() = 0;
    virtual void SetCancel() = 0;
    virtual void SetWrapHorseData() = 0;
    virtual bool HidesBannerWhenShort() const = 0;

private:
    void SendToCoinShop();
    void Buy();
    void ShowError(const char* text);
    void Cancel();
};

class UiOfferTime : public OfferDialog {
public:
    static inline bool bCancel = false;
    static inline bool bFromShopUI = false;
    static inline bool bWrapHorseData = false;

protected:
    void CloseSelf() override;
    void SetCancel() override { bCancel = true; }
    void SetWrapHorseData() override { bWrapHorseData = true; }
    bool HidesBannerWhenShort() const override { return false; }
};

class LevelOfferTime : public OfferDialog {
public:
    static inline bool bCancel = false;
    static inline bool bFromShopUI = false;
    static inline bool bWrapHorseData = false;

protected:
    void CloseSelf() override;
    void SetCancel() override { bCancel = true; }
    void SetWrapHorseData() override { bWrapHorseData = true; }
    bool HidesBannerWhenShort() const override { return true; }
};
