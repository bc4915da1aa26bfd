#pragma once
// The full-screen skip button over a race's opening camera flights: a tap (or Space or Enter) asks the
// chase camera to jump to its last flight (the race's bJumpToStarAnimation); the overlay hides itself
// once the race runs.
#include "ui/UI_Logic.hpp"

class JumpBeginAnimation : public UI_Logic {
public:
    void findTransform() override;
    void Update() override;
    bool commonTouchButton(BaseButton& b) override;
    void commonClickButton(BaseButton& b) override;

private:
    void Skip();
};
