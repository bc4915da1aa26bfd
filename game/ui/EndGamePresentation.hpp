#pragma once
// The closing presentation of the basic tutorial: a full-screen tap ("blackBackground") ends the
// tutorial's last step and hides the presentation for good.
#include "ui/UI_Logic.hpp"

class EndGamePresentation : public UI_Logic {
public:
    void findTransform() override;
    bool commonTouchButton(BaseButton& b) override;
    void commonClickButton(BaseButton& b) override;

private:
    bool m_bDone = false;
};
