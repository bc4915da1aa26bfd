#pragma once
// The rating prompt ("UI/RateUI"), shown once per installation after the second level is won: "go"
// sends the player to the store page, "cancel" and the back key put it away.
#include "engine/core/Object.hpp"
#include "ui/UI_Logic.hpp"

class RateUI : public UI_Logic {
public:
    static inline eng::Handle<RateUI> instance;
    void findTransform() override;
    void commonClickButton(BaseButton& button) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Hide();
};
