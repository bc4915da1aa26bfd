#pragma once
// The coin shop ("UI/ShopWithDollarUI"): six coin packs billed by the host. The coins arrive only with
// the host's purchase message (Platform::onPurcaseSuccess), which refreshes this shop while it is open.
// On a computer there is no store, and the shop says so when a pack is pressed.
#include "engine/core/Object.hpp"
#include "ui/MenuShop.hpp"

class ShopWithDollarUi : public MenuShop {
public:
    static inline eng::Handle<ShopWithDollarUi> instance;

    ShopWithDollarUi();
    // Pack 0..5: asks the host to bill it.
    void BuyPack(int index);

protected:
    void FindOwn() override;
    void OnOwnClick(BaseButton& button) override;
    void Publish(bool on) override;
};
