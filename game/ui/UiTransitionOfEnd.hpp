#pragma once
// The layer between the finish and the result: it hides the race controls and waits for one tap
// anywhere ("touch"), then shows the result screen and hides itself.
#include "engine/core/GameObject.hpp"
#include "ui/UI_Logic.hpp"

class UiTransitionOfEnd : public UI_Logic {
public:
    static constexpr const char* TOUCH = "touch";
    static inline eng::Handle<UiTransitionOfEnd> instance;

    eng::Handle<eng::GameObject> objGamingUI;  // the race controls, hidden while this shows
    eng::Handle<eng::GameObject> gameEndUIObj; // the result screen

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void findTransform() override;
    bool commonTouchButton(BaseButton& b) override;
    void commonClickButton(BaseButton& b) override;

    // What the tap does; the headless runner, which has no finger, takes the same step.
    void ShowResultScreen();
};
