#pragma once
// What the coin shop and the tool shop share: the coin and star counters, the two tabs, the offer
// button with its live countdown, the rewarded-video button, the back button and the way back to the
// screen that opened the shop (DynamicLoadUI::euShopPriviourUI), and the plain word that this computer
// has no store or no video host.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/UI_Logic.hpp"

#include <array>
#include <string>

class MenuShop : public UI_Logic {
public:
    static constexpr float kTabSwitchDelay = 0.1f;
    static constexpr float kHostTipTime = 3.0f;
    static constexpr const char* kNoStore =
        "There is no store on this computer: coin packs are sold on the phone.";
    static constexpr const char* kNoVideoHost =
        "There are no videos on this computer: they play on the phone.";

    eng::Handle<eng::GUIText> textCoin;
    eng::Handle<eng::GUIText> textStar;
    eng::Handle<eng::GUIText> textOfTime;
    eng::Handle<eng::GUIText> textOfCoin;
    eng::Handle<eng::GUIText> textOfHorse;
    eng::Handle<eng::GUIText> textHostTip;
    eng::Handle<eng::GameObject> oOfferLight;
    eng::Handle<eng::GameObject> offerButton;
    eng::Handle<eng::GameObject> videoButton;
    std::string textureSelectOffertime;
    std::string textureNoSelectOffertime;

    void findTransform() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonLeaveButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    void RefreshVideoButton();
    // Shows a word about the missing host for a few seconds.
    void SayHost(const char* text);

protected:
    struct Names {
        const char* show;     // group of the shown parts
        const char* op;       // group of the buttons
        const char* coinText; // the coin counter's text
        EuEnableUI self;      // for the video reward's coin refresh
        EuMenuScreen screen;  // this shop in the loader
        EuMenuScreen other;   // the other shop
        // When the sliding offer button's hit rectangle is taken again (seconds after creation; 0: none).
        std::array<float, 3> offerRecaptureTimes;
    };
    explicit MenuShop(Names names);
    eng::GameObject& Op(const std::string& name) const;
    eng::GameObject& Show(const std::string& name) const;

    // The shop's own parts: found after the shared ones, refreshed with them, their clicks.
    virtual void FindOwn() {}
    virtual void RefreshOwn() {}
    virtual void OnOwnClick(BaseButton&) {}
    // True while presses and the frame's work must wait (the UI lock, an offer or video dialog).
    virtual bool Blocked() const;
    // The coin shop hides itself when left; the tool shop closes.
    virtual void CloseSelf();
    virtual void Publish(bool on) = 0;
    void SwitchAfterDelay() { Invoke("SwitchToOther", kTabSwitchDelay); }

private:
    void RemoveOfferButton();
    void OpenOffer();
    void PlayVideo();
    void Leave();
    void BackTOPriviousUi();
    void SwitchToOther();
    void OpenDailyTask();
    eng::GUIText* CaptionOf(int sign) const;

    Names m_names;
    eng::Handle<eng::GUIText> m_pressedCaption;
};
