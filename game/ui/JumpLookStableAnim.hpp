#pragma once
// The skip overlay of the menu scene's opening flight into the stable ("UI/JumpLookAtStable"): a tap
// anywhere on it ends the flight at once.
#include "ui/UI_Logic.hpp"

class JumpLookStableAnim : public UI_Logic {
public:
    void findTransform() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
};
