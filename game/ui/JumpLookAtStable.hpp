#pragma once
// The skip overlay of the stable flight: a tap anywhere on it ends the flight at once.
#include "ui/UI_Logic.hpp"

class JumpLookAtStable : public UI_Logic {
public:
    static constexpr int kSkipSign = 0;
    void findTransform() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
};
