#pragma once
// The pause screen over a race: resume, race the level again, leave to the level list, button or
// tilt steering, and the steering sensitivity on a slider (saved when the finger lifts off it).
//
// Design: the loader builds it hidden when the race scene starts and only hides and shows it after
// that; its Start (slider measurement) runs at the first pause. Every later pause asks for a fresh
// display through the race's bShowText. Restart and quit leave through the loading scene once; the taps after
// the first way out do nothing.
#include "engine/core/GameObject.hpp"
#include "engine/gui/Rect.hpp"
#include "ui/UI_Logic.hpp"

class ClickButton;

class UiPause : public UI_Logic {
public:
    static inline eng::Handle<UiPause> instance;

    eng::Handle<eng::GameObject> objPauseOp;
    eng::Handle<ClickButton> clickbtnRestart, clickbtnResume, clickbtnQuit, clickbtnGravity, clickbtnManual,
        clickbtnSensitive;
    eng::Handle<eng::GameObject> oManualFlag, oGravityFlag, oCurSenstiveBar, oCurSensitivePoint;
    eng::Rect rectSensitiveBar;
    float fBackgroundWidth = 0.0f;
    float fBackgroundLeft = 0.0f;
    eng::Vector3 vtOriPosSensitivePoint{0.0f};
    // The slider's filled width in screen pixels.
    float fBarWidth = 0.0f;
    bool bLeaving = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void findTransform() override;
    bool commonTouchButton(BaseButton& b) override;
    void commonClickButton(BaseButton& b) override;

    void OnResume();
    void InitShow();

private:
    void MoveSlider(float x);
    void Restart();
    void Quit();
};
