/*
 * Follows the horse and equipment tables from their text to the records the game uses, and then
 * the upgrades and purchases made on them. The HorseTableFormat tests feed strings straight to the
 * parsers and check the file, record and field named in each TableError. The HorseDataTest cases
 * work on the shared game services: playerHorseData.Init combines both tables with the equipment
 * levels held in fileData, while gameData sets prices and books purchases in fileData and Prefs.
 * Levels are folded in when Init runs, so a level bought later must be added to the live record
 * separately. The last test covers LevelHorse on its own.
 */
#include "ProgressTestEnv.hpp"

#include "progress/CGameData.hpp"
#include "progress/HorseTableFormat.hpp"
#include "progress/LevelHorse.hpp"
#include "progress/TableError.hpp"
#include "services/GameServices.hpp"

using namespace progress_test;

TEST(HorseTableFormat, HorseRecordCells) {
    // The line break and blank before 20.5 are skipped as part of a number, while the blanks
    // around the name are kept.
    const auto rows = HorseTableFormat::ParseHorses("\n 20.5,110,6.25,11,80,4,2500,12, Grey Wind |");
    ASSERT_EQ(rows.size(), 1u);
    const HorseRow& h = rows[0];
    EXPECT_FLOAT_EQ(h.fMaxSpeed, 20.5f);
    EXPECT_FLOAT_EQ(h.fMaxStamina, 110.0f);
    EXPECT_FLOAT_EQ(h.fInitPower, 6.25f);
    EXPECT_FLOAT_EQ(h.fInitSpeed, 11.0f);
    EXPECT_FLOAT_EQ(h.fInitStamina, 80.0f);
    EXPECT_EQ(h.iStarCount, 4);
    EXPECT_EQ(h.iPrice, 2500);
    EXPECT_EQ(h.iUnlockLevelCount, 12);
    EXPECT_EQ(h.strName, " Grey Wind ");
}

TEST(HorseTableFormat, HorseRecordsMustBeComplete) {
    struct Case {
        const char* text;
        int record;
        const char* field;
    };
    // Record indices count from 0. The first text has eight cells because the name is absent. In
    // the second, record 0 is good and the error must point at record 1: an empty cell is an error
    // in this table, unlike in the equipment table. Initial stamina must be a whole number
    // although the record keeps it as a float, so 80.5 is refused.
    const Case cases[] = {
        {"20,110,6,11,80,4,2500,12|", 0, "cell count"},
        {"20,110,6,11,80,4,2500,12,A|20,,6,11,80,4,2500,12,B|", 1, "fMaxStamina"}, // no "0" here
        {"20,110,6,11,80.5,4,2500,12,A|", 0, "fInitStamina"},                      // whole number
        {"20,110,6,11,80,4,lots,12,A|", 0, "iPrice"},
    };
    for (const auto& c : cases) {
        try {
            HorseTableFormat::ParseHorses(c.text);
            ADD_FAILURE() << c.text;
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "Data/unlockHorseInfo");
            EXPECT_EQ(e.record(), c.record) << c.text;
            EXPECT_EQ(e.field(), c.field) << c.text;
        }
    }
}

TEST(HorseTableFormat, EquipmentListsPowerFirstAndDefaultsEmptyCells) {
    // Cells run power, speed, stamina, then the prices of the five levels. Four consecutive
    // records make one horse, in the order rein, saddle, shoe, whip, so index 2 below is the shoe.
    const std::string text = "0.2,0.5,,100,200,300,400,500|" // rein: empty stamina reads 0
                             "0.1,0.3,2,1,2,3,4,5|"
                             ",0.4,1,1,,3,4,5|" // shoe: empty power and price read 0
                             "0.3,0.6,4,10,20,30,40,50|";
    const auto horses = HorseTableFormat::ParseEquips(text, 1);
    ASSERT_EQ(horses.size(), 1u);
    const Equip& rein = horses[0][0];
    EXPECT_FLOAT_EQ(rein.arisePowerFactor, 0.2f);
    EXPECT_FLOAT_EQ(rein.ariseSpeedFactor, 0.5f);
    EXPECT_FLOAT_EQ(rein.ariseStaminaFactor, 0.0f);
    EXPECT_EQ(rein.arisePrice, (std::array<int32_t, 5>{100, 200, 300, 400, 500}));
    EXPECT_FLOAT_EQ(horses[0][2].arisePowerFactor, 0.0f);
    EXPECT_EQ(horses[0][2].arisePrice[1], 0);
    EXPECT_EQ(horses[0][3].arisePrice[4], 50);
}

TEST(HorseTableFormat, EquipmentErrors) {
    struct Case {
        std::string text;
        int horses;
        int record;
        const char* field;
    };
    const std::string piece = "0.2,0.5,3,100,200,300,400,500|";
    // The second argument fixes how many records are needed, four for each horse. Three pieces for
    // one horse fail at index 3, the first absent record; five pieces for two horses fail at index
    // 5, because eight are needed. In the last case "2e" is the second price of the third record,
    // hence arisePrice[1] of record 2.
    const Case cases[] = {
        // Only the rein record's cell count of leading cells defaults to "0".
        {"0.2,0.5,3,100,200,300,400|" + piece + piece + piece, 1, 0, "cell count"},
        {piece + piece + piece, 1, 3, "record"},
        {piece + piece + piece + piece + piece, 2, 5, "record"},
        {piece + piece + "0.2,0.5,3,100,2e,300,400,500|" + piece, 1, 2, "arisePrice[1]"},
    };
    for (const auto& c : cases) {
        try {
            HorseTableFormat::ParseEquips(c.text, c.horses);
            ADD_FAILURE() << c.text;
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "Data/equipData");
            EXPECT_EQ(e.record(), c.record) << c.text;
            EXPECT_EQ(e.field(), c.field) << c.text;
        }
    }
}

TEST(HorseInformation, LiveUpgradeGainRoundsHalfToEven) {
    struct Case {
        float gain;
        float added;
    };
    // Gains are rounded to one decimal, and a tie goes to the even digit: 0.25 is 2.5 tenths and
    // becomes 0.2, while 0.75 is 7.5 tenths and becomes 0.8. Plain half-up rounding would fail on
    // 0.25, 1.25 and 0.05.
    const Case cases[] = {{0.25f, 0.2f}, {0.26f, 0.3f}, {0.75f, 0.8f}, {1.25f, 1.2f},   {0.5f, 0.5f},
                          {0.24f, 0.2f}, {0.0f, 0.0f},  {0.05f, 0.0f}, {-0.25f, -0.2f}, {3.0f, 3.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HorseInformation::RoundedGain(c.gain), c.added) << c.gain;
}

class HorseDataTest : public ProgressTest {};

TEST_F(HorseDataTest, EquipmentLevelsAreCompoundedAtLoad) {
    Load();
    // The levels go straight into memory, so Init has to run after them to fold them into the
    // records.
    game::Services().fileData.arrEuipLevelHorse[1][0] = 2; // rein
    game::Services().fileData.arrEuipLevelHorse[1][3] = 1; // whip
    game::Services().playerHorseData.Init();
    const HorseInformation& h = game::Services().playerHorseData.arrHorseInformation[1];
    // Rein speed gain 0.5 at level 2 adds 1; the whip adds one more level of each gain.
    EXPECT_FLOAT_EQ(h.fInitSpeed, 11.0f + 1.0f + 0.5f);
    // The equipment's stamina gain raises the maximum, not the initial stamina: 110 + 2 * 3 from
    // the rein + 3 from the whip = 119. Horse 0 has no levels and keeps its table values.
    EXPECT_FLOAT_EQ(h.fMaxStamina, 110.0f + 2 * 3.0f + 3.0f);
    EXPECT_FLOAT_EQ(h.fInitPower, 6.0f + 2 * 0.2f + 0.2f);
    EXPECT_FLOAT_EQ(h.fInitStamina, 80.0f); // no equipment bonus
    EXPECT_FLOAT_EQ(h.fMaxSpeed, 20.0f);
    EXPECT_EQ(h.GetId(), 1);
    EXPECT_EQ(h.strName, "Horse 1");
    const HorseInformation& plain = game::Services().playerHorseData.arrHorseInformation[0];
    EXPECT_FLOAT_EQ(plain.fInitSpeed, 10.0f);
}

TEST_F(HorseDataTest, FewerHorsesLeaveZeroRecords) {
    // One horse record is supplied while the equipment table still holds 24 pieces. The array
    // keeps its six entries, so indexing by horse number stays valid; the entries without a record
    // hold zeros.
    WriteAsset("Data/unlockHorseInfo", "20,100,5,10,80,3,1,0,Solo|");
    game::Services().playerHorseData.Init();
    ASSERT_EQ(game::Services().playerHorseData.arrHorseInformation.size(), 6u);
    EXPECT_EQ(game::Services().playerHorseData.arrHorseInformation[0].strName, "Solo");
    EXPECT_EQ(game::Services().playerHorseData.arrHorseInformation[3].iPrice, 0);
    EXPECT_FLOAT_EQ(game::Services().playerHorseData.arrHorseInformation[5].fInitSpeed, 0.0f);
}

TEST_F(HorseDataTest, AMalformedTableKeepsThePreviousRecords) {
    // The first Init must succeed so that there are records to lose. The horse table stays good
    // and the failure comes from the equipment table, so a rebuild that cleared the records before
    // reading both tables would be caught here.
    game::Services().playerHorseData.Init();
    WriteAsset("Data/equipData", "0.2,0.5,3|");
    EXPECT_THROW(game::Services().playerHorseData.Init(), TableError);
    EXPECT_EQ(game::Services().playerHorseData.arrHorseInformation[5].strName, "Horse 5");
}

TEST_F(HorseDataTest, UpgradeBuysOneLevelAndTheCallerAddsTheRoundedGain) {
    Load();
    game::Services().fileData.SetCoinCount(1000);
    auto& data = game::Services().gameData;
    // The price is looked up by the current level: level 0 costs 100, and once it is bought level
    // 1 costs 200.
    EXPECT_EQ(data.GetUpgradePrice(0, EQUIP_NAME::enum_equip_saddle), 100);
    data.UpdateEquipOfHorse(0, EQUIP_NAME::enum_equip_saddle, 100);
    EXPECT_EQ(data.GetEquipLevelOfHorse(0, EQUIP_NAME::enum_equip_saddle), 1);
    EXPECT_EQ(eng::Prefs::GetInt("0_saddle"), 1);
    EXPECT_EQ(game::Services().fileData.coinCount, 900);
    EXPECT_EQ(data.GetUpgradePrice(0, EQUIP_NAME::enum_equip_saddle), 200);

    HorseInformation& h = game::Services().playerHorseData.arrHorseInformation[0];
    // UpdateEquipOfHorse leaves the live record alone. The result is 10 + 0.5 and not 11, so the
    // gain is added once, by this call; a caller that omits it would race with the old values
    // until the next Init.
    h.AddUpgradeGain(EQUIP_NAME::enum_equip_saddle);
    EXPECT_FLOAT_EQ(h.fInitSpeed, 10.5f);
    EXPECT_FLOAT_EQ(h.fInitPower, 5.2f);
    EXPECT_FLOAT_EQ(h.fMaxStamina, 103.0f);
}

TEST_F(HorseDataTest, UpgradeReportsTheSumOfTheHorsesLevels) {
    // The activity has to be in place before Load, because it is bound when the platform is
    // initialised.
    UseActivity();
    Load();
    game::Services().fileData.arrEuipLevelHorse[3] = {2, 1, 0, 4};
    game::Services().gameData.UpdateEquipOfHorse(3, EQUIP_NAME::enum_equip_shoe, 10);
    const auto events = activity->CallsOf("flurryEvent_EquipLevelOfHorse");
    ASSERT_EQ(events.size(), 1u);
    // Horse 3 is reported as 4, counting from 1. The sum is taken after the purchase: 2 + 1 + 0 +
    // 4 is 7, and the new shoe level makes 8.
    EXPECT_EQ(events[0].args, (ActivityArgs{4, 8}));
}

TEST_F(HorseDataTest, LevelFiveIsTheLastUpgrade) {
    Load();
    // Level 4 is the last with a price, the fifth entry of the list. No coins were granted, yet
    // the upgrade goes through: UpdateEquipOfHorse does not check the balance.
    game::Services().fileData.arrEuipLevelHorse[0][1] = 4;
    auto& data = game::Services().gameData;
    EXPECT_EQ(data.GetUpgradePrice(0, EQUIP_NAME::enum_equip_saddle), 500);
    data.UpdateEquipOfHorse(0, EQUIP_NAME::enum_equip_saddle, 500);
    EXPECT_EQ(data.GetUpgradePrice(0, EQUIP_NAME::enum_equip_saddle), std::nullopt);
    EXPECT_EQ(eng::Prefs::GetInt("0_saddle"), 5);
    // A caller that upgrades past 5 raises memory only; the saved level stays 5.
    data.UpdateEquipOfHorse(0, EQUIP_NAME::enum_equip_saddle, 0);
    EXPECT_EQ(game::Services().fileData.arrEuipLevelHorse[0][1], 6);
    EXPECT_EQ(eng::Prefs::GetInt("0_saddle"), 5);
}

TEST_F(HorseDataTest, HorsePriceAndWhoMayBuy) {
    Load();
    auto& data = game::Services().gameData;
    struct Case {
        const char* what;
        int horse;
        bool offer;
        int levels;
        int coins;
        int price;
        bool canBuy;
    };
    // Horse h costs 1000 * h + 1 and needs 6 * h open levels. For horse 2 the offer turns 2001
    // into 1000 by integer division and drops the need for 12 levels, but the halved price must
    // still be covered. Horse 3 lacks one of its 18 levels, and the offer does not help it.
    const Case cases[] = {
        {"enough of everything", 1, false, 6, 1001, 1001, true},
        {"one coin short", 1, false, 6, 1000, 1001, false},
        {"one level short", 1, false, 5, 5000, 1001, false},
        {"horse 0 is owned", 0, false, 60, 5000, 1, false},
        {"offer halves horse 2, truncated", 2, true, 1, 1000, 1000, true},
        {"offer waives horse 2's levels", 2, true, 1, 999, 1000, false},
        {"no offer: full price and levels", 2, false, 12, 2001, 2001, true},
        {"no offer, too few levels", 2, false, 11, 5000, 2001, false},
        {"the offer is only for horse 2", 3, true, 17, 9000, 3001, false},
    };
    for (const auto& c : cases) {
        // The fields are assigned directly because SetCoinCount adds to the balance and would
        // carry coins from one case into the next.
        game::Services().fileData.bShowOfferTime = c.offer;
        game::Services().fileData.maxLevelNum = c.levels;
        game::Services().fileData.coinCount = c.coins;
        EXPECT_EQ(data.GetHorsePrice(c.horse), c.price) << c.what;
        EXPECT_EQ(data.CanBuyHorse(c.horse), c.canBuy) << c.what;
    }
    // Index 6 is just past the six horses and is answered with false.
    EXPECT_FALSE(data.CanBuyHorse(6));
}

TEST_F(HorseDataTest, BuyingAHorse) {
    Load();
    game::Services().fileData.SetCoinCount(5000);
    // The purchase takes 1001 from 5000, and both the unlock flag and the new balance are in the
    // store when the call returns.
    game::Services().gameData.unlockHorseComplete(1, 1001);
    EXPECT_TRUE(game::Services().fileData.arrbHorseUnlock[1]);
    EXPECT_EQ(game::Services().fileData.horseCount, 2);
    EXPECT_EQ(game::Services().fileData.coinCount, 3999);
    EXPECT_EQ(eng::Prefs::GetInt("horseUnlock1"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("coinCount"), 3999);
}

TEST_F(HorseDataTest, Totals) {
    Load();
    auto& data = game::Services().gameData;
    // The total is 60 levels times 3 stars. A fresh store starts with one horse and one open
    // level.
    EXPECT_EQ(data.ShowStar(), "0/180");
    game::Services().fileData.starCount = 42;
    game::Services().fileData.coinCount = 12345;
    EXPECT_EQ(data.ShowStar(), "42/180");
    EXPECT_EQ(data.ShowCoin(), "12345");
    EXPECT_EQ(data.iTotalHorseCount(), 1);
    EXPECT_EQ(data.iMaxLevelNum(), 1);
    EXPECT_EQ(&data, &game::Services().gameData);
}

TEST(LevelHorse, AddHorseCopiesAndCounts) {
    LevelHorse level(7);
    EXPECT_EQ(level.aiCount, 0);
    // All eight values differ, so a constructor that swapped two arguments would show up below.
    HorseData horse(30, 120, 6, 12, 90, 0.4f, 0.6f, 0.8f);
    level.AddHorse(horse);
    // Changing the source after the first AddHorse must leave the stored entry at 12; the second
    // call then stores 99 as an entry of its own.
    horse.fInitSpeed = 99;
    level.AddHorse(horse);
    EXPECT_EQ(level.idLevel, 7);
    EXPECT_EQ(level.aiCount, 2);
    const HorseData& first = level.arrHorseData[0];
    EXPECT_FLOAT_EQ(first.fSpeedLimit, 30);
    EXPECT_FLOAT_EQ(first.fStaminaLimit, 120);
    EXPECT_FLOAT_EQ(first.fInitPower, 6);
    EXPECT_FLOAT_EQ(first.fInitSpeed, 12);
    EXPECT_FLOAT_EQ(first.fInitStamina, 90);
    EXPECT_FLOAT_EQ(first.fStaminaAssign, 0.4f);
    EXPECT_FLOAT_EQ(first.fSprintAssign, 0.6f);
    EXPECT_FLOAT_EQ(first.fJumpProbability, 0.8f);
    EXPECT_FLOAT_EQ(level.arrHorseData[1].fInitSpeed, 99);
}
