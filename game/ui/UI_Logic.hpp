#pragma once
// The base of every screen and overlay. A screen finds its objects and makes its buttons in
// findTransform() (called once, by Init(), before its first frame, or by the loader right after the
// layout is built so that a wrong layout fails at load), and hears its buttons through the four
// notifications.
//
// A screen in a few lines:
//   class UiExample : public UI_Logic {
//       void findTransform() override {
//           MakeButton("btnStart", UI_Sign::FIRST_UI_START); // child "btnStart" becomes a button
//           m_oCoins = &FindObject("top/coins");               // or fails naming the layout and object
//       }
//       bool commonTouchButton(BaseButton&) override { return !ShiftUiWithBackground::g_bLockUI; }
//       void commonClickButton(BaseButton& b) override {
//           if (b.m_iSign == UI_Sign::FIRST_UI_START) ShiftUI("OpenMain"); // a registered method
//       }
//   };
// The default handlers accept every press and do nothing; every shipped screen overrides them.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

#include <string>
#include <vector>

class BaseButton;
class ClickButton;
namespace eng {
class GameObject;
}

class UI_Logic : public eng::Behaviour {
public:
    // Set while one of this screen's child dialogs is open: its handlers and back key refuse to act.
    bool bDisplayChildUI = false;
    // Off for screens whose keys mean something else (the race controls).
    bool m_bKeyboardFocus = true;

    virtual void findTransform() {}
    virtual bool commonTouchButton(BaseButton& button);
    virtual void commonLeaveButton(BaseButton& button);
    virtual void commonClickButton(BaseButton& button);
    virtual void commonDragButton(BaseButton& button);

    // Calls findTransform() the first time only.
    void Init();
    bool initialised() const { return m_initialised; }
    // Binds the button's four notifications to this screen's handlers.
    void commonClickBtnDelegateSet(BaseButton& button);
    // True in the frame the back key (Escape) is released, for the screen in front only and once per
    // frame, and never while a screen switch locks the interface. Ask it once per frame.
    bool InputAndroidEscape();

    // Finds a descendant by path ("a/b"); throws eng::ResourceError naming the layout and the object.
    eng::GameObject& FindObject(const std::string& path) const;
    // Attaches a ClickButton to the descendant at `path` (which must draw a texture or a text), with its
    // identifier, bound to this screen.
    ClickButton& MakeButton(const std::string& path, int sign);
    ClickButton& MakeButton(eng::GameObject& object, int sign);
    // The buttons this screen made that are shown now.
    std::vector<ClickButton*> ShownButtons() const;
    // The layout file this screen was built from ("" when it was not built from one).
    std::string layoutPath() const;

    // Screen switch behind the fade: locks the interface, shows the fade, and runs this screen's
    // registered method `operation` (RegisterMethod in the screen's constructor) once the fade is fully
    // dark (kShiftDelay). Ignored while another switch is under way.
    static constexpr float kShiftDelay = 0.5f;
    void ShiftUI(const std::string& operation);

    // A screen that overrides Start calls UI_Logic::Start() first.
    void Start() override { Init(); }

    // Class-wide state back to a fresh start (tests, scene loads).
    static void ResetClassState() { s_escapeTakenFrame = ~uint64_t{0}; }

private:
    // The back key of one frame goes to one screen: the frame in which it was taken.
    static inline uint64_t s_escapeTakenFrame = ~uint64_t{0};

    bool m_initialised = false;
    std::vector<eng::Handle<ClickButton>> m_buttons;
};
