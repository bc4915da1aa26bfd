#pragma once
// The in-race tool shop ("UI/StoreInGamingUI"), opened paused by the race when a booster with none in
// stock is used. It sells the same boosters through the same purchase dialog (on the race loader);
// short of coins it says so and stays open. Cancel or the back key resumes the race.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "ui/IRewardCallBack.hpp"
#include "ui/UI_Logic.hpp"

class StoreInGamingUI : public UI_Logic, public IRewardCallBack {
public:
    static inline eng::Handle<StoreInGamingUI> instance;
    eng::Handle<eng::GUIText> textCoin;
    eng::Handle<eng::GUIText> textCoinLessTip;

    StoreInGamingUI();
    void findTransform() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
    void Update() override;
    void OnDestroy() override;

    void BuyTool(int index);
    void SaveRewardData(int item) override;
    void Refresh();

private:
    void Resume();
};
