#pragma once
// The title over the stable: plays its show clip, reveals the first page at 60 % of it, and plays its
// disappear clip when the start button is pressed. The first page object is built by the title, kept
// hidden until then, and only hidden (never destroyed) while the menu scene lives.
#include "engine/core/Object.hpp"
#include "engine/gui/Rect.hpp"
#include "engine/math/Math.hpp"
#include "ui/UI_Logic.hpp"

class UiTitleAnimation : public UI_Logic {
public:
    static constexpr const char* kFirstPageLayout = "UI/FirstPageUI";
    static constexpr const char* kFirstPageName = "FirstPageUI";
    static constexpr float kRevealAt = 0.6f;
    static constexpr float kHideAfter = 1.5f;

    static inline bool bPlayShowAnimation = false;
    static inline bool bEndPlayShowAnimation = false;
    static inline bool bPlayDisappear = false;
    static void ResetClassState() { bPlayShowAnimation = bEndPlayShowAnimation = bPlayDisappear = false; }

    std::string strShowAnimation = "titleShowAnimation";
    std::string strDisappearAnimation = "titleDisappearAnimation";
    eng::Handle<eng::GameObject> objFirstPageUI;
    eng::Rect rectOriSize;
    eng::Vector4 colorOriTransparent{1, 1, 1, 1};

    UiTitleAnimation();
    void findTransform() override;
    void Update() override;
    // The first page, built on first use under the screen loader.
    eng::GameObject& FirstPage();
};
