#pragma once
// The tool shop ("UI/ShopWithToolUI"): the three boosters for coins, each asked for first in the
// purchase dialog; short of coins it sends the player to the coin shop.
#include "engine/core/Object.hpp"
#include "ui/IRewardCallBack.hpp"
#include "ui/MenuShop.hpp"

#include <array>

class ShopWithToolUI : public MenuShop, public IRewardCallBack {
public:
    static inline eng::Handle<ShopWithToolUI> instance;

    std::array<eng::Handle<eng::GUIText>, 3> textOfToolCount; // speed-up, shield, auto-jump
    eng::Handle<eng::GUIText> textCoinLessTip;

    ShopWithToolUI();
    void BuyTool(int index);
    void SaveRewardData(int item) override;

protected:
    void FindOwn() override;
    void RefreshOwn() override;
    void OnOwnClick(BaseButton& button) override;
    bool Blocked() const override;
    void Publish(bool on) override;
};
