#pragma once
// The coin shop ("UI/ShopWithDollarUI"): six coin packs billed by the host. The coins arrive only with
// the host's purchase message (Platform::onPurcaseSuccess), which refreshes this shop while it is open.
// On a computer there is no store, and the shop says so when a pack is pressed.
#include "engine/core/Object.hpp"
#include "ui/MenuShop.hpp"

class ShopWithDollarUi : public MenuShop {
public:
    static inline eng::Handle<ShopWithDollarUi> instance;

    static constexpr float kTextPressedScale = 0.9f;
    static constexpr float kRemarkRise = 0.007f;
    static constexpr float kPayShift = 0.015f;

    ShopWithDollarUi();
    // Pack 0..5: asks the host to bill it.
    void BuyPack(int index);
    bool commonTouchButton(BaseButton& button) override;
    void commonLeaveButton(BaseButton& button) override;

protected:
    // The pressed look of a pack card: its pictures, its amount and its price move in together.
    struct PressedCard {
        int index = -1;
        eng::Vector3 remarkScale{1.0f}, remarkPos{0.0f}, payScale{1.0f}, payPos{0.0f};
    };
    void PressCard(int index);
    void ReleaseCard();
    eng::GameObject& Card(int index) const;
    PressedCard bDown;

    void FindOwn() override;
    void OnOwnClick(BaseButton& button) override;
    void Publish(bool on) override;
};
