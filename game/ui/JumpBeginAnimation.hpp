#pragma once
// The full-screen skip button over a race's opening camera flight: a tap asks the chase camera to jump
// to its last intro clip (bJumpToStarAnimation); the overlay hides itself once the race runs.
#include "ui/UI_Logic.hpp"

class JumpBeginAnimation : public UI_Logic {
public:
    void findTransform() override;
    void Update() override;
    bool commonTouchButton(BaseButton& b) override;
    void commonClickButton(BaseButton& b) override;
};
