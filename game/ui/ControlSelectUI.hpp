#pragma once
// The steering choice of a first race: tilt or buttons, confirmed with "ok". The choice is saved on
// "ok" only; the start sequence then goes on (raceBefore) and, while the basic tutorial is not
// completed, its push step follows 4.1 s later.
//
// Design: the race's tutorial steps (RaceTutorialSteps) open this chapter when the chase camera's
// intro ends and hold the count-down until the race's bCompleteControlSelect is set here.
#include "engine/core/GameObject.hpp"
#include "ui/UI_Logic.hpp"

class ControlSelectUI : public UI_Logic {
public:
    static constexpr float PUSH_STEP_DELAY = 4.1f;
    static inline eng::Handle<ControlSelectUI> instance;

    eng::Handle<eng::GameObject> oGravityFlag, oManualFlag;

    ControlSelectUI();
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void findTransform() override;
    bool commonTouchButton(BaseButton& b) override;
    void commonClickButton(BaseButton& b) override;

private:
    bool m_bChosen = false;
    void Mark(bool gravity);
    void Confirm();
};
