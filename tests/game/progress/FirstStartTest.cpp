/*
 * Starts the game data on empty Prefs and checks what is written, which values play begins with,
 * and what a second start keeps. Load performs the first start; Restart loads again over the same
 * Prefs, with the activity reachable if it is passed true. The fake device supplies the date and
 * the screen width, so both must be set before the load that reads them. One test reads the
 * database through SQLite itself, which shows stray keys and stored types that the Prefs calls
 * would not reveal. The last test checks the phone classes as a pure function.
 */
#include "ProgressTestEnv.hpp"

#include "progress/GameClock.hpp"
#include "services/GameServices.hpp"

#include <map>
#include <set>
#include <sqlite3.h>

using namespace progress_test;

namespace {

// What a first start on this date writes, and nothing else: the first-start markers, the user name,
// the offer's start, and the day roll-over of the daily tasks.
const std::set<std::string> kFirstStartKeys = {
    "ShowDailyBonus",     "firstAwakeMoreGame",
    "username",           "setStartTime",
    "startOfferTime",     "yearOfTask",
    "monthOfTask",        "dayOfTask",
    "todayCompleteLevel", "todayUpdateEquiTimes",
    "todayCollectCoin",   "todayPerfectJumpBarTimes",
    "todayGainStar",      "taskNum0",
    "taskNum1",           "taskNum2",
    "taskNum3",           "taskNum4",
};

// Reads the rows as the sqlite3 tool shows them.
std::map<std::string, std::pair<std::string, std::string>> Rows(const std::string& path) {
    std::map<std::string, std::pair<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    // Opened read-only, so a file that does not exist is an error and is not created empty. The
    // checks here are EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, CAST(value AS TEXT) FROM prefs", -1, &st, nullptr),
              SQLITE_OK);
    // The statement stays null if preparing it failed; the loop is then skipped and an empty map
    // goes back.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        // SQLite gives a null pointer for a NULL value, and a std::string must not be built from
        // one. The text is copied because its buffer lasts only until the next step.
        auto text = [&](int c) {
            const auto* p = sqlite3_column_text(st, c);
            return p ? std::string(reinterpret_cast<const char*>(p)) : std::string();
        };
        rows[text(0)] = {text(1), text(2)};
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one
    // open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

} // namespace

class FirstStartTest : public ProgressTest {};

TEST_F(FirstStartTest, WritesExactlyTheFirstStartKeys) {
    const std::string path = (root() / "first_start.db").string();
    eng::Prefs::Open(path);
    device->now = {2026, 1, 1, 0, 0, 0, 0};
    Load();
    // Closed before Rows opens the same file through a connection of its own.
    eng::Prefs::Close();

    const auto rows = Rows(path);
    std::set<std::string> keys;
    for (const auto& [key, row] : rows)
        keys.insert(key);
    // Compares the whole set, so an extra key fails just as a missing one does. A key newly
    // written at first start has to be added to the list above.
    EXPECT_EQ(keys, kFirstStartKeys);
    // Ticks of 100 ns since the start of year 1: 739616 days up to 1 January 2026, times
    // 864000000000 ticks a day. The number is far too large for a 32-bit int and is kept as a
    // string.
    EXPECT_EQ(rows.at("startOfferTime"),
              (std::pair<std::string, std::string>{"string", "639028224000000000"}));
    EXPECT_EQ(rows.at("setStartTime").second, "1");
    EXPECT_EQ(rows.at("ShowDailyBonus").second, "1");
    EXPECT_EQ(rows.at("firstAwakeMoreGame").second, "1");
    EXPECT_EQ(rows.at("yearOfTask").second, "2026");
    EXPECT_EQ(rows.at("todayUpdateEquiTimes"), (std::pair<std::string, std::string>{"int", "0"}));
    EXPECT_EQ(rows.at("username").first, "string");
}

// With no saved date the task day counts as 1 January 2015. On that very day nothing has changed,
// so no date, counter or task state is written, while the offer still starts.
TEST_F(FirstStartTest, OnTheDefaultTaskDateTheRollOverWritesNothing) {
    device->now = {2015, 1, 1, 9, 30, 0, 0};
    Load();
    EXPECT_FALSE(eng::Prefs::HasKey("yearOfTask"));
    EXPECT_FALSE(eng::Prefs::HasKey("todayCompleteLevel"));
    EXPECT_FALSE(eng::Prefs::HasKey("taskNum0"));
    EXPECT_TRUE(eng::Prefs::HasKey("startOfferTime"));
}

TEST_F(FirstStartTest, StartsWithTheFirstStartValues) {
    Load();
    EXPECT_EQ(game::Services().fileData.horseCount, 1);
    EXPECT_TRUE(game::Services().fileData.arrbHorseUnlock[0]);
    EXPECT_FALSE(game::Services().fileData.arrbHorseUnlock[1]);
    EXPECT_EQ(game::Services().fileData.maxLevelNum, 1);
    EXPECT_EQ(game::Services().fileData.coinCount, 0);
    EXPECT_EQ(game::Services().fileData.starCount, 0);
    EXPECT_FLOAT_EQ(game::Services().fileData.sens_width, 0.714f);
    EXPECT_TRUE(game::Services().fileData.bGravity);
    EXPECT_TRUE(game::Services().fileData.bSound);
    EXPECT_TRUE(game::Services().fileData.bNotify);
    EXPECT_TRUE(game::Services().fileData.bFlurryCloseNotify);
    EXPECT_TRUE(game::Services().fileData.bShowRateUI);
    EXPECT_FALSE(game::Services().fileData.bShowDailyBonus); // no daily login offer on the very first start
    EXPECT_FALSE(game::Services().fileData.bFirstAwakeMoreGame);
    EXPECT_TRUE(game::Services().fileData.bShowOfferTime); // the horse offer starts now
    // Equality holds because the device clock stands still between the load and this line.
    EXPECT_EQ(game::Services().fileData.startOfferTime, GameClock::NowTicks());
    const std::set<std::string> names = {"Ann Rider", "Ben Trot", "Cora Gallop"};
    // Which of the names is taken is left open, so the test accepts each of them and then checks
    // that the same one was saved.
    EXPECT_TRUE(names.count(game::Services().fileData.strUsername)) << game::Services().fileData.strUsername;
    EXPECT_EQ(eng::Prefs::GetString("username"), game::Services().fileData.strUsername);
    EXPECT_EQ(game::Services().fileData.arrUserName.size(), 3u); // the line feed at the end is no name
    // The offer runs for 48 hours, and the display is already one second down at the moment it
    // starts.
    EXPECT_EQ(game::Services().fileData.CheckOfferTime(), "Offer 47:59:59");
}

// 500 is the first width that counts as wide.
TEST_F(FirstStartTest, MusicStartsOnlyOnWideScreens) {
    for (const auto& [width, music] :
         std::vector<std::pair<int, bool>>{{480, false}, {499, false}, {500, true}, {800, true}}) {
        // Empty Prefs make each width a first start of its own.
        eng::Prefs::DeleteAll();
        device->screenWidth = width;
        Restart();
        EXPECT_EQ(game::Services().fileData.bMusic, music) << width;
    }
}

// The activity's amount wins over the saved one while it is reachable. The saved 99 is not
// overwritten by the 250, as the second restart shows. The saved coins do not keep this from being
// a first start, so the horse count is reported once, with the single horse owned.
TEST_F(FirstStartTest, CoinsComeFromTheActivityWhenItIsReachable) {
    eng::Prefs::SetInt("coinCount", 99);
    activity->SetResult("internalGetGoldAmounts", 250);
    Restart(true);
    EXPECT_EQ(game::Services().fileData.coinCount, 250);
    EXPECT_EQ(activity->CountOf("flurryEvent_ownHorseCount"), 1);
    EXPECT_EQ(activity->CallsOf("flurryEvent_ownHorseCount")[0].args, ActivityArgs{1});

    Restart(); // no activity
    EXPECT_EQ(game::Services().fileData.coinCount, 99);
}

TEST_F(FirstStartTest, LaterStartsKeepTheFirstStartChoices) {
    Load();
    const std::string name = game::Services().fileData.strUsername;
    const std::string offer = eng::Prefs::GetString("startOfferTime");
    // One hour later on the same day: the offer's start must not move, so its countdown drops from
    // 47:59:59 to 46:59:59.
    device->now.hour += 1;
    Restart(true);
    EXPECT_TRUE(game::Services().fileData.bShowDailyBonus);
    EXPECT_TRUE(game::Services().fileData.bFirstAwakeMoreGame);
    EXPECT_EQ(game::Services().fileData.strUsername, name);
    EXPECT_EQ(eng::Prefs::GetString("startOfferTime"), offer);
    // The activity is reachable now, but the horse count is reported at the first start and not at
    // later ones.
    EXPECT_EQ(activity->CountOf("flurryEvent_ownHorseCount"), 0);
    EXPECT_EQ(game::Services().fileData.CheckOfferTime(), "Offer 46:59:59");
}

// Up to a width of 480 the class is medium if either memory figure reaches 100, otherwise
// smallphone; even 512 and 2048 do not make a narrow screen normal. Above 480 graphics memory
// alone decides: over 100 is normal, 51 to 100 medium, 50 smallphone. So 481 with 101 is normal
// with no system memory at all, and 4096 of system memory does not lift 800 with 50.
TEST(PhoneConfiguration, ByScreenWidthAndMemory) {
    using E = EuPhoneConfiguration;
    struct Case {
        int width, graphics, system;
        E expected;
    };
    const Case cases[] = {
        {480, 100, 50, E::enum_config_medium},     {480, 99, 99, E::enum_config_smallphone},
        {480, 10, 100, E::enum_config_medium},     {320, 512, 2048, E::enum_config_medium},
        {481, 101, 0, E::enum_config_normal},      {800, 100, 4096, E::enum_config_medium},
        {800, 51, 4096, E::enum_config_medium},    {800, 50, 4096, E::enum_config_smallphone},
        {1920, 2048, 8192, E::enum_config_normal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileData::ComputePhoneConfiguration(c.width, c.graphics, c.system), c.expected)
            << c.width << " " << c.graphics << " " << c.system;
}
