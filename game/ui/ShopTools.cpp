#include "ui/ShopTools.hpp"

#include "common/GameContext.hpp"
#include "services/GameServices.hpp"
#include "ui/UI_Sign.hpp"

const std::array<ShopTool, ShopTools::COUNT> ShopTools::kTools = {{
    {750, "add speed : x1", "toolAddSpeed", UI_Sign::SHOP_WITH_TOOL_UI_ADDSPEED},
    {1250, "shield : x1", "toolShield", UI_Sign::SHOP_WITH_TOOL_UI_SHIELD},
    {1000, "auto jump : x1", "toolAutoJump", UI_Sign::SHOP_WITH_TOOL_UI_AUTOJUMP},
}};

int ShopTools::IndexOfSign(int sign) {
    for (int i = 0; i < COUNT; ++i)
        if (kTools[i].sign == sign) return i;
    return -1;
}

bool ShopTools::Buy(CFileData& fileData, int index) {
    if (index < 0 || index >= COUNT) return false;
    fileData.EnsureLoaded();
    const int price = kTools[index].price;
    // Checked again here: the dialog may have waited while the balance changed.
    if (fileData.coinCount < price) return false;
    using Add = void (CFileData::*)(int);
    static constexpr std::array<Add, COUNT> add = {&CFileData::SetAddSpeedCount, &CFileData::SetShieldCount,
                                                   &CFileData::SetAutoJumpCount};
    // The booster is saved before its price is taken: a game ended between the two saves keeps both
    // rather than losing the coins.
    (fileData.*add[index])(1);
    fileData.SetCoinCount(-price);
    game::Services().platform.flurryEvent_BuyTool(index + 1);
    return true;
}

int ShopTools::Stock(const CFileData& fileData, int index) {
    const std::array<int, COUNT> stock = {fileData.iToolAddSpeedCount, fileData.iToolShieldCount,
                                          fileData.iToolAutoJumpCount};
    return index >= 0 && index < COUNT ? stock[index] : 0;
}
