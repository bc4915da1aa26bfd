#pragma once
// The excellent-jump display. The player controller shows it when a perfect jump is judged and, once a
// second has passed, raises bPlayDisappearAnimation every frame; the display then plays its disappear
// clip once, shows the "+10" stamina text, and hides itself a second later.
//
// Design: the flag is class-wide because the controller and the display never hold each other. The
// display reads it before its first frame and on every frame while it is active, and clears it each
// time, so a raised flag leads to exactly one disappear sequence per frame it was raised in.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <string>

class PerfectJump : public eng::Behaviour {
public:
    static constexpr float HIDE_DELAY = 1.0f;

    eng::Handle<eng::GameObject> textAdd10; // the child text showing the stamina bonus
    // Or, from a prefab: its path below the display, looked up when the display is created.
    std::string strTextPath;
    std::string strDisappearAnimation = "ExcellentDisappearAnim";

    PerfectJump();
    void Awake() override;
    void Start() override;
    void Update() override;
    void UnactiveGameobject();

private:
    void CheckDisappear();
};
