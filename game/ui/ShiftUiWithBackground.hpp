#pragma once
// The black fade that covers every switch between menu screens, and the UI lock it holds.
//
// One cycle, from ShiftUI: the alpha rises linearly from 0 to kDarkAlpha in kFadeTime, holds
// kHoldTime, falls linearly until it is below kEndAlpha, then the layout hides itself and releases the
// lock: about 1.05 s in all, with the screen change (run by the caller) at 0.5 s, under full dark.
//
// Class-wide: g_bLockUI (no button reacts while set), g_bEnableShift (no switch under way; a switch
// only starts while it is true) and fStartTime (the clock origin of the current phase) outlive scenes;
// the loading scene releases the lock so that none survives a scene change.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/gui/GUITexture.hpp"

#include <vector>

class ShiftUiWithBackground : public eng::Behaviour {
public:
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kDarkAlpha = 0.5f;
    static constexpr float kHoldTime = 0.1f;
    static constexpr float kEndAlpha = 0.05f;

    static inline eng::Handle<ShiftUiWithBackground> instance;
    static inline bool g_bLockUI = false;
    static inline bool g_bEnableShift = true;
    static inline float fStartTime = 0.0f;

    std::vector<eng::Handle<eng::GUITexture>> textureChild;
    int nLen = 0;
    std::vector<eng::Vector4> colorBackground;
    float a = 0.0f;
    float fAlpha = 0.0f;
    bool bBlack = true;
    bool bBright = false;

    ShiftUiWithBackground();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Sleep();

    // Shows the fade layout through the scene's menu loader, or directly when there is none.
    static void ShowFade();
    // The lock flags and the clock origin back to a fresh start.
    static void ResetClassState();

private:
    void ApplyAlpha();
    void Finish();
};
