/*
 * Plants bad values in the key-value store, starts the game state again and checks that both the
 * loaded fields and the store hold the replacement. A table of cases does most of this: each case
 * corrupts one or two keys, then looks at memory and at eng::Prefs separately, so a repair that
 * reached only one of them fails. The other tests cover repairs surviving a reopened file, and
 * legal values passing through a load with their stored text untouched.
 */
#include "ProgressTestEnv.hpp"

#include "progress/GameClock.hpp"
#include "services/GameServices.hpp"

#include <cmath>
#include <functional>

using namespace progress_test;

class RepairTest : public ProgressTest {};

// Values the game never writes are repaired to their default at load, and the default is written back.
TEST_F(RepairTest, CorruptValuesAreRepairedAndRewritten) {
    // The checks are functions rather than expected values because they have to run after the
    // second Restart(), once the services have been loaded from the corrupted store.
    struct Case {
        const char* what;
        std::function<void()> corrupt;
        std::function<bool()> repairedInMemory;
        std::function<bool()> repairedInStore;
    };
    using eng::Prefs;
    // Evaluated when a check runs, not when the table is built. The comparison is exact, so the
    // offer cases hold only while the test clock stands still between the load and the check.
    const auto now = [] { return std::to_string(GameClock::NowTicks()); };
    // A bad value goes back to the default and is not clamped: a level count of 61 becomes 1, not
    // 60. Where the default is 0, the store is read with a fallback of -1, so a key that was
    // merely deleted cannot pass for a repaired one.
    const Case cases[] = {
        {"level count 0", [] { Prefs::SetInt("manLevelNum", 0); },
         [] { return game::Services().fileData.maxLevelNum == 1; },
         [] { return Prefs::GetInt("manLevelNum") == 1; }},
        {"negative level count", [] { Prefs::SetInt("manLevelNum", -7); },
         [] { return game::Services().fileData.maxLevelNum == 1; },
         [] { return Prefs::GetInt("manLevelNum") == 1; }},
        {"level count past the last level", [] { Prefs::SetInt("manLevelNum", 61); },
         [] { return game::Services().fileData.maxLevelNum == 1; },
         [] { return Prefs::GetInt("manLevelNum") == 1; }},
        {"offer start not a number", [] { Prefs::SetString("startOfferTime", "12ab"); },
         [&] { return std::to_string(game::Services().fileData.startOfferTime) == now(); },
         [&] { return Prefs::GetString("startOfferTime") == now(); }},
        {"offer start stored as an int", [] { Prefs::SetInt("startOfferTime", 5); },
         [&] { return std::to_string(game::Services().fileData.startOfferTime) == now(); },
         [&] { return Prefs::GetString("startOfferTime") == now(); }},
        {"offer start empty", [] { Prefs::SetString("startOfferTime", ""); },
         [&] { return game::Services().fileData.bShowOfferTime; },
         [&] { return Prefs::GetString("startOfferTime") == now(); }},
        {"lock end not a number",
         [] {
             // The finished flag is set together with the unreadable end time because the two must
             // be repaired as a pair: the end becomes 0 and the flag is cleared, so chapter 3 does
             // not stay locked.
             Prefs::SetInt("finishRewardLevel3", 1);
             Prefs::SetString("lastendRewardLevelTime3", "soon");
         },
         [] {
             return game::Services().fileData.arrLastEndRewardLevelTime[3] == 0 &&
                    !game::Services().fileData.arrIsFinishRewardLevelOnce[3];
         },
         [] {
             return Prefs::GetString("lastendRewardLevelTime3") == "0" &&
                    Prefs::GetInt("finishRewardLevel3") == 0;
         }},
        {"equipment level 9", [] { Prefs::SetInt("2_whip", 9); },
         [] { return game::Services().fileData.arrEuipLevelHorse[2][3] == 0; },
         [] { return Prefs::GetInt("2_whip", -1) == 0; }},
        {"negative equipment level", [] { Prefs::SetInt("0_rein", -1); },
         [] { return game::Services().fileData.arrEuipLevelHorse[0][0] == 0; },
         [] { return Prefs::GetInt("0_rein", -1) == 0; }},
        {"seven stars on a level", [] { Prefs::SetInt("levelNum8", 7); },
         [] { return game::Services().fileData.arrLevelStar[8] == 0; },
         [] { return Prefs::GetInt("levelNum8", -1) == 0; }},
        {"negative last horse", [] { Prefs::SetInt("LastSelectHorseIndex", -2); },
         [] { return game::Services().fileData.iLastSelectHorseIndex == 0; },
         [] { return Prefs::GetInt("LastSelectHorseIndex", -1) == 0; }},
        {"no horses owned",
         [] {
             // The unlock flag contradicts a count of 0, and the load has to settle on 2.
             Prefs::SetInt("horseCount", 0);
             Prefs::SetInt("horseUnlock3", 1);
         },
         [] { return game::Services().fileData.horseCount == 2; },
         [] { return Prefs::GetInt("horseCount") == 2; }},
        {"sensitivity not finite", [] { Prefs::SetFloat("width", std::nanf("")); },
         [] { return game::Services().fileData.sens_width == 0.714f; },
         [] { return Prefs::GetFloat("width") == 0.714f; }},
    };
    for (const auto& c : cases) {
        // Each case begins with an empty store, so keys corrupted by the case before cannot
        // influence this one.
        eng::Prefs::DeleteAll();
        Restart(); // a first start, so that the corruption below is the only oddity
        c.corrupt();
        Restart();
        EXPECT_TRUE(c.repairedInMemory()) << c.what;
        EXPECT_TRUE(c.repairedInStore()) << c.what;
    }
}

TEST_F(RepairTest, RepairsReachTheDisk) {
    const std::string path = (root() / "repair.db").string();
    // Opened before Load(), so that the first start and the saved corruption both go to this file.
    eng::Prefs::Open(path);
    Load();
    eng::Prefs::SetInt("manLevelNum", 0);
    eng::Prefs::SetString("startOfferTime", "garbage");
    eng::Prefs::Save();
    // The test calls Save() only before this restart, so the repaired values have to reach the
    // file without its help.
    Restart();
    eng::Prefs::Open(path); // the file as a killed process leaves it
    EXPECT_EQ(eng::Prefs::GetInt("manLevelNum"), 1);
    EXPECT_TRUE(GameClock::ParseInt64(eng::Prefs::GetString("startOfferTime")).has_value());
}

TEST_F(RepairTest, ValidValuesAreLeftAlone) {
    // 60 is the highest level count accepted, one below the 61 rejected above. Stars are indexed
    // from 0, so levelNum59 belongs to the 60th level.
    eng::Prefs::SetInt("manLevelNum", 60);
    eng::Prefs::SetInt("levelNum59", 3);
    eng::Prefs::SetInt("5_whip", 5);
    const int64_t anHourAgo = GameClock::NowTicks() - GameClock::TICKS_PER_HOUR;
    eng::Prefs::SetInt("setStartTime", 1);
    eng::Prefs::SetString("startOfferTime", " " + std::to_string(anHourAgo) + " ");
    eng::Prefs::SetString("lastendRewardLevelTime0", "+7");
    Load();
    EXPECT_EQ(game::Services().fileData.maxLevelNum, 60);
    EXPECT_EQ(game::Services().fileData.arrLevelStar[59], 3);
    EXPECT_EQ(game::Services().fileData.arrEuipLevelHorse[5][3], 5);
    EXPECT_EQ(game::Services().fileData.startOfferTime, anHourAgo);
    EXPECT_EQ(game::Services().fileData.arrLastEndRewardLevelTime[0], 7);
    // Comparing the raw text shows that nothing was rewritten: a number written back through
    // std::to_string would have lost the spaces here and the plus sign below.
    EXPECT_EQ(eng::Prefs::GetString("startOfferTime"), " " + std::to_string(anHourAgo) + " ");
    EXPECT_EQ(eng::Prefs::GetString("lastendRewardLevelTime0"), "+7");
}
