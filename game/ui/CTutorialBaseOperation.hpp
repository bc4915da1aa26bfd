#pragma once
// The basic-operation tutorial of a first race: the steering choice, then push, jump (three times),
// turn with the chosen steering, and a closing presentation; and on its own the speed-up booster step.
// Each step pauses the race, shows its chapter, its explanation and a pointer ring over the control to
// use, and ends when the race controls or the player's horse report the action done (DisableCurUI).
//
// Design: one row per step says what it shows, which flag it raises, where the ring goes and what
// comes next (kSteps in the .cpp). The explanation names the keyboard keys or the gamepad buttons,
// whichever pressed a key last (Input::lastKeySource). bActiveUI alternates set (no step shown) and
// clear (a step shown); a repeated call in the same phase does nothing.
#include "engine/core/GameObject.hpp"
#include "engine/input/RawInputFrame.hpp"
#include "ui/UI_Logic.hpp"

#include <string>

enum class EuCurActiveUI : int {
    enum_cur_active_ui_push = 0,
    enum_cur_active_ui_rotate = 1,
    enum_cur_active_gravity_rotate = 2,
    enum_cur_active_ui_jump = 3,
    enum_cur_active_ui_control_select = 4,
    enum_cur_active_ui_game_presentation = 5,
    enum_cur_active_ui_use_addspeedtool = 6,
};

class CTutorialBaseOperation : public UI_Logic {
public:
    static constexpr int JUMP_STEPS = 3;
    static constexpr float PRESENTATION_DELAY = 5.0f;
    static constexpr float RING_DEPTH = 3.0f;
    static inline eng::Handle<CTutorialBaseOperation> instance;

    bool bActiveUI = true;
    EuCurActiveUI euActiveUI = EuCurActiveUI::enum_cur_active_ui_push;
    bool bTouchJumpTutorial = false;
    bool bRotateTutorial = false;
    bool bGamePresentation = false;
    bool bUseAddSpeedToolTutorial = false;
    eng::Handle<eng::GameObject> oJumpFlag;
    eng::Handle<eng::GameObject> oRingParent, oTextureRing, oParticleRing, oCameraTutorial, oTxtRemark;
    std::string strPushRemark;
    std::string strRotate = "Follow the instruction to turn your way";

    CTutorialBaseOperation();
    void Awake() override;
    void OnDestroy() override;
    void findTransform() override;
    void Update() override;

    void ActiveCurUI();
    void DisableCurUI();
    bool IsDealCurUI(EuCurActiveUI step) const { return euActiveUI == step; }
    void ShowGamePresentation();
    // The ring at a screen-relative point (x, y in 0..1).
    void SetRingPos(const eng::Vector3& pos);

    // The explanation of a step for the device that pressed a key last.
    static std::string KeyHint(EuCurActiveUI step, eng::KeySource source);

private:
    eng::KeySource m_shownSource = eng::KeySource::Keyboard;
    void ShowRemark();
};
