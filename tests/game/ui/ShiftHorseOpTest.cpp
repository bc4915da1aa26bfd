// The stable browser's economy and moves on the shipped horse and equipment tables: which horse
// stands in which stall, every price and check of an upgrade and a purchase at and around its
// threshold, and the camera and doors of a move along a row and across the stable.
#include "ui/ShiftHorseOp.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reset/EngineReset.hpp"
#include "support/TestServices.hpp"
#include "ui/UiComponents.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Plays the stable browser against the real tables. ShiftHorseOp keeps the stall map and the
// current stall in static fields, while coins, levels and ownership live in the services, so both
// are renewed for each test. A test builds the map with RebuildRealityId, turns to a horse with
// Face, sets up the balance and then calls the operation. The animation test uses InitData instead
// and advances time with Step.
class ShiftHorseOpTest : public testing::Test {
protected:
    void SetUp() override {
        eng::ResetAllEngineState();
        ResetUiClassState();
        services.emplace();
        file().EnsureLoaded();
        services->get().playerHorseData.EnsureLoaded();
    }
    // The services go last, so they still exist while the engine and the static state are being
    // reset.
    void TearDown() override {
        eng::ResetAllEngineState();
        ResetUiClassState();
        services.reset();
    }
    CFileData& file() { return services->get().fileData; }
    ShiftHorseOp& op() { return ShiftHorseOp::GetInstance(); }
    void Own(int id) { services->get().gameData.unlockHorseComplete(id, 0); }
    // Puts the stall of horse `id` in front (the map must be built).
    void Face(int id) {
        // The current index is a stall, not a horse id: with the map 0, 2, 5, 1, 3, 4, facing
        // horse 1 selects stall 3. An id that is not in the map leaves the index as it was.
        for (int k = 0; k < ShiftHorseOp::STALL_COUNT; ++k)
            if (ShiftHorseOp::g_arrHorseRealityID[static_cast<size_t>(k)] == id)
                ShiftHorseOp::iCurHorseIndex = k;
    }
    // Frames of the screen in front, which runs the browser's animation every frame.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            eng::SceneManager::Step();
            // The browser is not part of the scene here, so its animation has to be driven by hand
            // once per frame.
            op().UpdateCameraPosAndDoor();
        }
    }
    std::optional<TestServices> services;
};

TEST_F(ShiftHorseOpTest, OwnedHorsesStandFirstThenTheOthersInIdOrder) {
    struct Row {
        std::vector<int> owned;
        std::array<int, 6> stalls;
    };
    // Horse 0 is owned from the start and keeps stall 0 in every row. With 2 and 5 added, the
    // owned ones fill stalls 0 to 2, and 1, 3 and 4 follow.
    const Row rows[] = {
        {{}, {0, 1, 2, 3, 4, 5}},
        {{3}, {0, 3, 1, 2, 4, 5}},
        {{2, 5}, {0, 2, 5, 1, 3, 4}},
    };
    for (const Row& row : rows) {
        // Each row starts from fresh services, or horse 3 of the second row would still be owned
        // in the third. The framework's own TearDown then closes the last SetUp.
        TearDown();
        SetUp();
        for (int id : row.owned)
            Own(id);
        ShiftHorseOp::RebuildRealityId();
        EXPECT_EQ(ShiftHorseOp::g_arrHorseRealityID, row.stalls);
    }
}

TEST_F(ShiftHorseOpTest, AnUpgradeNeedsThePriceExactlyAndStopsAtTheTopLevel) {
    ShiftHorseOp::RebuildRealityId();
    Face(0);
    const EQUIP_NAME rein = EQUIP_NAME::enum_equip_rein;
    const int price = op().GetEquipUpdatePay(rein);
    // A piece at its top level reports -1 as its price, so a positive price is required before the
    // sums below mean anything.
    ASSERT_GT(price, 0);
    const float speedBefore = services->get().playerHorseData.arrHorseInformation[0].fInitSpeed;

    // SetCoinCount adds to the balance: a new file holds 0, so this leaves price - 1, and the call
    // with 1 further down brings it to the exact price.
    file().SetCoinCount(price - 1);
    EXPECT_EQ(op().IsFinishUpdateEquip(rein), enum_coin_not_enough);
    EXPECT_EQ(op().GetEquipLevel(rein), 0);
    EXPECT_EQ(file().coinCount, price - 1);

    file().SetCoinCount(1); // exactly the price
    EXPECT_EQ(op().IsFinishUpdateEquip(rein), enum_success);
    EXPECT_EQ(op().GetEquipLevel(rein), 1);
    EXPECT_EQ(file().coinCount, 0);
    const Equip& piece = services->get().playerHorseData.arrHorseInformation[0].GetEquip(rein);
    EXPECT_FLOAT_EQ(services->get().playerHorseData.arrHorseInformation[0].fInitSpeed,
                    speedBefore + HorseInformation::RoundedGain(piece.ariseSpeedFactor));

    file().SetCoinCount(100000);
    // One upgrade is already done, so EQUIP_MAX_LEVEL - 1 more reach the top.
    for (int level = 1; level < EQUIP_MAX_LEVEL; ++level)
        ASSERT_EQ(op().IsFinishUpdateEquip(rein), enum_success);
    EXPECT_EQ(op().GetEquipUpdatePay(rein), -1);
    const int coins = file().coinCount;
    // A refused upgrade must cost nothing, which is why the balance is noted just before it.
    EXPECT_EQ(op().IsFinishUpdateEquip(rein), enum_man_level);
    EXPECT_EQ(file().coinCount, coins);
    EXPECT_EQ(op().GetEquipLevel(rein), EQUIP_MAX_LEVEL);
    EXPECT_EQ(op().GetRequireUpEquipIndex(), EQUIP_NAME::enum_equip_saddle) << "the next piece below the top";
}

TEST_F(ShiftHorseOpTest, APurchaseChecksOwnershipLevelAndCoinsInThatOrder) {
    ShiftHorseOp::RebuildRealityId();
    const HorseInformation& h1 = services->get().playerHorseData.arrHorseInformation[1];
    struct Row {
        const char* what;
        int id;
        int maxLevel;
        int coins;
        bool offer;
        RES_MSG expected;
        int paid;
    };
    // The prices and levels are copied into the rows here, before the loop replaces the services
    // that h1 refers to. In the two short rows the other threshold is met, so only one check can
    // refuse. The halved price is an integer division: a price of 901 would cost 450.
    const Row rows[] = {
        {"owned", 0, 60, 100000, false, enum_have_deal, 0},
        {"one level short", 1, h1.iUnlockLevelCount - 1, 100000, false, enum_level_not_enough, 0},
        {"one coin short", 1, h1.iUnlockLevelCount, h1.iPrice - 1, false, enum_coin_not_enough, 0},
        {"exactly the price", 1, h1.iUnlockLevelCount, h1.iPrice, false, enum_success, h1.iPrice},
        {"the offer halves horse 2 and lifts its level", 2, 1, 100000, true, enum_success,
         services->get().playerHorseData.arrHorseInformation[2].iPrice / 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        ShiftHorseOp::RebuildRealityId();
        file().maxLevelNum = row.maxLevel;
        file().SetCoinCount(row.coins);
        file().bShowOfferTime = row.offer;
        Face(row.id);
        const int owned = file().horseCount;
        EXPECT_EQ(op().UnlockHorse(), row.expected);
        // Refused rows have paid set to 0, so this also checks that a refusal leaves the balance
        // alone.
        EXPECT_EQ(file().coinCount, row.coins - row.paid);
        const bool bought = row.expected == enum_success;
        EXPECT_EQ(file().horseCount, owned + (bought ? 1 : 0));
        // Horse 0 counts as unlocked whatever the outcome, since it is owned from the start.
        EXPECT_EQ(file().arrbHorseUnlock[static_cast<size_t>(row.id)], row.id == 0 || bought);
    }
}

TEST_F(ShiftHorseOpTest, AMoveSlidesTheCameraThenOpensTheDoorAndACrossingJumpsUnderTheFade) {
    std::array<eng::Transform*, ShiftHorseOp::STALL_COUNT> doors{};
    for (int k = 0; k < ShiftHorseOp::STALL_COUNT; ++k) {
        eng::GameObject& d = eng::GameObject::Create("door" + std::to_string(k));
        // Stalls 0 to 3 form one row and 4 and 5 the other, whose doors have x and y negated.
        d.transform().SetLocalPosition({k > 3 ? -ShiftHorseOp::OPEN_DOOR_X : ShiftHorseOp::OPEN_DOOR_X,
                                        k > 3 ? -1.0f : 1.0f, ShiftHorseOp::OPEN_DOOR_Z});
        doors[static_cast<size_t>(k)] = &d.transform();
    }
    eng::Transform& cam = eng::GameObject::Create("cam").transform();
    op().InitData(doors, &cam, nullptr); // stall 0 (the last selected horse); its door opens
    EXPECT_FLOAT_EQ(cam.position().z, ShiftHorseOp::kStallZ[0]);
    EXPECT_FALSE(op().IsRight()) << "busy while the first door opens";
    // At 60 frames a second a door or a slide takes half a second, about 30 frames; 32 leaves a
    // small margin for rounding.
    Step(32);
    EXPECT_NEAR(doors[0]->localPosition().y, 1.0f + ShiftHorseOp::BAR_DOOR_OFF, 1e-4f);
    ASSERT_TRUE(op().IsRight());

    op().Right();
    Step(15); // a quarter second: half way
    EXPECT_NEAR(cam.position().z, ShiftHorseOp::kStallZ[0] - ShiftHorseOp::CAMERA_OFF * 0.5f, 0.1f);
    EXPECT_FALSE(op().IsLeft());
    // 15 + 17 = 32 frames since the move began, so the slide is over but the new door has yet to
    // open.
    Step(17);
    EXPECT_NEAR(cam.position().z, ShiftHorseOp::kStallZ[1], 1e-3f);
    EXPECT_NEAR(doors[0]->localPosition().y, 1.0f, 1e-3f) << "the previous door closed on the way";
    // Door 1 starts only after the camera has arrived, so it needs a further half second.
    Step(32);
    EXPECT_NEAR(doors[1]->localPosition().y, 1.0f + ShiftHorseOp::BAR_DOOR_OFF, 1e-4f);

    // The index and the camera are set separately; both must stand at stall 3, the last of its
    // row, for the next step to be a crossing.
    ShiftHorseOp::iCurHorseIndex = 3;
    op().PlaceCameraAt(3);
    op().Right(); // across the stable: at once
    // No frame runs between the call and these checks, so the jump has to happen inside Right
    // itself.
    EXPECT_FLOAT_EQ(cam.position().x, ShiftHorseOp::RightSideX);
    EXPECT_FLOAT_EQ(cam.position().z, ShiftHorseOp::kStallZ[4]);
    EXPECT_NEAR(cam.localEulerAngles().y, ShiftHorseOp::RightSideYaw, 1e-3f);
    EXPECT_FALSE(op().bLeftSideOfStable);
    Step(32);
    EXPECT_NEAR(doors[4]->localPosition().y, -1.0f - ShiftHorseOp::BAR_DOOR_OFF, 1e-4f)
        << "the far row's door travels the other way in its upturned frame";
    EXPECT_TRUE(op().IsLeft());
}

} // namespace
