// A horse bought in the menus joins the owned ones at the front of the stable: the stall map puts the
// owned horses first and every stall's model wears the skin of the horse the map puts there. Bought
// through the offer dialog the stable is rebuilt at once; bought on the upgrade screen it is rebuilt
// when that screen is left.
#include "MenuRoadEnv.hpp"

#include "scenery/CloneHorseInStable.hpp"
#include "ui/OfferDialog.hpp"
#include "ui/ShiftHorseOp.hpp"

#include <array>

using menu_road::MenuRoadTest;

namespace {

using StallMap = std::array<int, ShiftHorseOp::STALL_COUNT>;

// The horse whose skin the model in `stall` wears, or -1.
int SkinOf(int stall) {
    const CloneHorseInStable& stable = *CloneHorseInStable::instance;
    for (int id = 0; id < ShiftHorseOp::STALL_COUNT; ++id)
        if (stable.SkinOf(stall) && stable.SkinOf(stall) == stable.textureOfHorse[static_cast<size_t>(id)])
            return id;
    return -1;
}

void ExpectStable(const StallMap& map) {
    EXPECT_EQ(ShiftHorseOp::g_arrHorseRealityID, map);
    for (int k = 0; k < ShiftHorseOp::STALL_COUNT; ++k)
        EXPECT_EQ(SkinOf(k), map[static_cast<size_t>(k)]) << "the model in stall " << k;
}

constexpr StallMap kFirstStart{0, 1, 2, 3, 4, 5};

} // namespace

TEST_F(MenuRoadTest, TheOfferHorseBoughtFromTheMainMenuMovesToTheFrontAtOnce) {
    game::Services().fileData.EnsureLoaded();
    game::Services().fileData.SetCoinCount(OfferDialog::HalfPricePaid());
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_TRUE(CloneHorseInStable::instance);
    ExpectStable(kFirstStart);
    for (const auto& horse : CloneHorseInStable::instance->arrHorseInStable)
        EXPECT_FALSE(horse->transform().Find("Rig/Horse/Rider")->gameObject().activeSelf())
            << "a horse at rest in its stall carries no rider";

    ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/offertime"));
    ASSERT_NO_FATAL_FAILURE(Opens("OfferTimeUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("OfferTimeUI", "objCurOpUiParnet/pay"));
    ASSERT_TRUE(game::Services().fileData.arrbHorseUnlock[2]);
    EXPECT_EQ(game::Services().fileData.coinCount, 0);
    ExpectStable({0, 2, 1, 3, 4, 5});
}

TEST_F(MenuRoadTest, AHorseBoughtOnTheUpgradeScreenTakesItsStallWhenTheScreenIsLeft) {
    CFileData& file = game::Services().fileData;
    file.EnsureLoaded();
    file.maxLevelNum = 24; // horse 3 can be bought
    game::Services().playerHorseData.EnsureLoaded();
    const int price = game::Services().playerHorseData.arrHorseInformation[3].iPrice;
    file.SetCoinCount(price);
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/myhorse"));
    ASSERT_NO_FATAL_FAILURE(Opens("UpdateHorseUI"));
    MenuDriver::Idle(1.0f);
    for (int i = 0; i < 3; ++i) { // along the row to horse 3
        ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", "objOperateUiParent/right"));
        MenuDriver::Idle(1.2f);
    }
    ASSERT_EQ(ShiftHorseOp::GetInstance().GetRealityHorseID(), 3);
    ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", "objOperateUiParent/payHorse"));
    ASSERT_TRUE(file.arrbHorseUnlock[3]);
    EXPECT_EQ(file.coinCount, 0);
    ExpectStable(kFirstStart); // the screen still browses the stalls as they were

    ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", "objOperateUiParent/back"));
    ASSERT_NO_FATAL_FAILURE(Opens("MainUI"));
    ExpectStable({0, 3, 1, 2, 4, 5});
}
