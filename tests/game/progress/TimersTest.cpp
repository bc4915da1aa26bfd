/*
 * Moves the test device's clock and checks the two timers that depend on it: the 48-hour offer and
 * the six-hour lock on a finished reward level. The fixture fixes the date before loading, so the
 * offer starts at a known moment, and Advance() then shifts the clock through ticks and back to a
 * calendar date. Expiry is noticed when the game state is asked or loaded, not by a background
 * timer, so each test moves the clock first and then queries, refreshes or restarts.
 */
#include "ProgressTestEnv.hpp"

#include "progress/GameClock.hpp"

#include "engine/store/KeyValueStore.hpp"
#include "services/GameServices.hpp"

using namespace progress_test;

namespace {

// Counts the announcements, so that a test can tell one from a repeat on every query.
struct OfferHooks : IProgressUiHooks {
    int ended = 0;
    void OnOfferTimeEnded() override { ++ended; }
};

// The inverse of the tick count, written independently (civil-from-days) so that the tests can move
// the device clock by seconds across days, months and years.
eng::LocalDateTime FromTicks(int64_t ticks) {
    const int64_t secs = ticks / GameClock::TICKS_PER_SECOND;
    // Moves the day count from 1 January of year 1 to 1 March of year 0, which is 306 days
    // earlier. With years starting in March the leap day falls at the end of a year, so the month
    // arithmetic below needs no leap-year case.
    const int64_t z = secs / 86400 - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. Day 306 of such a year gives (5 * 306 + 2) / 153 = 10, which
    // becomes month 1, and the day works out as 306 - 306 + 1 = 1: the first of January.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February still belong to the March-based year that began in the previous
    // calendar year, hence the extra 1.
    const int64_t y = yoe + era * 400 + (m <= 2);
    const int64_t sod = secs % 86400;
    return {static_cast<int>(y),
            static_cast<int>(m),
            static_cast<int>(d),
            static_cast<int>(sod / 3600),
            static_cast<int>(sod / 60 % 60),
            static_cast<int>(sod % 60),
            0};
}

void Advance(eng::TestDevice& d, int64_t seconds) {
    d.now = FromTicks(GameClock::ToTicks(d.now) + seconds * GameClock::TICKS_PER_SECOND);
}

} // namespace

class TimersTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Has to come before Load(), which takes the offer's start from the current clock.
        device->now = {2026, 3, 2, 20, 0, 0, 0};
        Load();
        hooks = std::make_shared<OfferHooks>();
        game::Services().fileData.uiHooks.Fill(hooks);
    }
    std::shared_ptr<OfferHooks> hooks;
};

TEST_F(TimersTest, TheTestClockAdvancesLikeARealOne) {
    // Ten minutes short of 48 hours after 20:00 on 2 March is 19:50 on 4 March.
    Advance(*device, 47 * 3600 + 50 * 60);
    EXPECT_EQ(device->now.year, 2026);
    EXPECT_EQ(device->now.month, 3);
    EXPECT_EQ(device->now.day, 4);
    EXPECT_EQ(device->now.hour, 19);
    EXPECT_EQ(device->now.minute, 50);
    eng::TestDevice d;
    d.now = {2025, 12, 31, 23, 59, 59, 0};
    Advance(d, 2);
    EXPECT_EQ(d.now.year, 2026);
    EXPECT_EQ(d.now.month, 1);
    EXPECT_EQ(d.now.day, 1);
    EXPECT_EQ(d.now.second, 1);
}

TEST_F(TimersTest, OfferCountdown) {
    struct Case {
        int64_t elapsed;
        const char* text;
    };
    // The text runs one second below the full 48 hours: with 47:50:00 elapsed, 172799 - 172200 =
    // 599 seconds are left, shown as 00:09:59.
    const Case cases[] = {
        {0, "47:59:59"},
        {1, "47:59:58"},
        {3600, "46:59:59"},
        {47 * 3600 + 50 * 60, "00:09:59"},
        {47 * 3600 + 59 * 60 + 59, "00:00:00"},
    };
    const eng::LocalDateTime start = device->now;
    for (const auto& c : cases) {
        // Each elapsed time counts from the load, so the clock goes back to the start before every
        // case.
        device->now = start;
        Advance(*device, c.elapsed);
        EXPECT_EQ(game::Services().fileData.OfferTime(), c.text) << c.elapsed;
        EXPECT_EQ(game::Services().fileData.GetOfferTime(), std::string("Offer Time : ") + c.text);
        EXPECT_EQ(game::Services().fileData.CheckOfferTime(), std::string("Offer ") + c.text);
        EXPECT_TRUE(game::Services().fileData.bShowOfferTime);
    }
    EXPECT_EQ(hooks->ended, 0);
}

TEST_F(TimersTest, TheOfferEndsForGoodAfter48Hours) {
    // The first second at which the offer is over; one second earlier the countdown still reads
    // 00:00:00.
    Advance(*device, 48 * 3600);
    EXPECT_EQ(game::Services().fileData.CheckOfferTime(), "Offer ");
    EXPECT_FALSE(game::Services().fileData.bShowOfferTime);
    EXPECT_EQ(eng::Prefs::GetString("startOfferTime"), "0");
    EXPECT_EQ(hooks->ended, 1);
    // Screens keep asking every frame: announced and written once.
    EXPECT_EQ(game::Services().fileData.OfferTime(), "");
    EXPECT_EQ(hooks->ended, 1);
    // The stored "0" has to be kept as the mark of an ended offer. If the load treated it as a bad
    // value, it would begin a new 48 hours.
    Restart();
    EXPECT_FALSE(game::Services().fileData.bShowOfferTime);
    EXPECT_EQ(game::Services().fileData.OfferTime(), "");
}

TEST_F(TimersTest, AClockSetBackShowsTheFullOffer) {
    // A start 90 minutes in the future is what remains after the clock is set back. Without a cap
    // the text would read 49:29:59.
    game::Services().fileData.startOfferTime = GameClock::NowTicks() + 90 * 60 * GameClock::TICKS_PER_SECOND;
    EXPECT_EQ(game::Services().fileData.OfferTime(), "47:59:59");
}

TEST_F(TimersTest, UnlockingTheThirdHorseEndsTheOffer) {
    game::Services().fileData.SetUnlockThirdHorse();
    EXPECT_TRUE(game::Services().fileData.bUnlockThirdHorse);
    EXPECT_FALSE(game::Services().fileData.bShowOfferTime);
    EXPECT_EQ(eng::Prefs::GetString("startOfferTime"), "0");
    Restart();
    EXPECT_TRUE(game::Services().fileData.bUnlockThirdHorse);
    EXPECT_FALSE(game::Services().fileData.bShowOfferTime);
}

TEST_F(TimersTest, RewardLevelLock) {
    game::Services().fileData.SaveEndRewardLevel(4);
    EXPECT_TRUE(game::Services().fileData.arrIsFinishRewardLevelOnce[4]);
    EXPECT_EQ(eng::Prefs::GetInt("finishRewardLevel4"), 1);
    // The lock's end is stored in seconds, unlike the offer's start, which is in ticks. 21600
    // seconds are six hours.
    EXPECT_EQ(eng::Prefs::GetString("lastendRewardLevelTime4"),
              std::to_string(GameClock::NowSeconds() + 21600));
    struct Case {
        int64_t after;
        const char* text;
    };
    // Hours are padded to two digits, but minutes and seconds are not: after 14395 seconds, 7205
    // remain, shown as 02:0:5.
    const Case cases[] = {{0, "06:0:0"},
                          {1, "05:59:59"},
                          {3 * 3600 + 59 * 60 + 55, "02:0:5"},
                          {55 * 60 + 53 + 3600 + 3600 + 3600 + 3600 + 3600, "00:4:7"},
                          {21600, "00:0:0"}};
    const eng::LocalDateTime start = device->now;
    for (const auto& c : cases) {
        device->now = start;
        Advance(*device, c.after);
        EXPECT_EQ(game::Services().fileData.GetRewardLevelRemainTime(4), c.text) << c.after;
    }
    // Chapter 3 has no lock, and 10 and -1 lie outside the chapters; all three give an empty text.
    EXPECT_EQ(game::Services().fileData.GetRewardLevelRemainTime(3), "");
    EXPECT_EQ(game::Services().fileData.GetRewardLevelRemainTime(10), "");
    EXPECT_EQ(game::Services().fileData.GetRewardLevelRemainTime(-1), "");

    device->now = start;
    // At exactly 21600 seconds the lock still shows 00:0:0, so it takes one more second to expire.
    // Asking for the remaining time is what clears the flag in memory and in the store.
    Advance(*device, 21601);
    EXPECT_EQ(game::Services().fileData.GetRewardLevelRemainTime(4), "");
    EXPECT_FALSE(game::Services().fileData.arrIsFinishRewardLevelOnce[4]);
    EXPECT_EQ(eng::Prefs::GetInt("finishRewardLevel4"), 0);
}

TEST_F(TimersTest, ExpiredLocksAreClearedAtLoadAndOnRefresh) {
    game::Services().fileData.SaveEndRewardLevel(0);
    Advance(*device, 3600);
    game::Services().fileData.SaveEndRewardLevel(9);
    // Chapter 0 is now 21601 seconds past its start, while chapter 9 is at 18001 and has 3599
    // left.
    Advance(*device, 5 * 3600 + 1); // chapter 0's lock is over, chapter 9's is not
    game::Services().fileData.RefreshData();
    EXPECT_FALSE(game::Services().fileData.arrIsFinishRewardLevelOnce[0]);
    EXPECT_TRUE(game::Services().fileData.arrIsFinishRewardLevelOnce[9]);
    // Brings chapter 9 to 21601 seconds as well, this time leaving the clearing to the load.
    Advance(*device, 3600);
    Restart();
    EXPECT_FALSE(game::Services().fileData.arrIsFinishRewardLevelOnce[9]);
    EXPECT_EQ(eng::Prefs::GetInt("finishRewardLevel9"), 0);
}

TEST_F(TimersTest, OutOfRangeIndicesWriteNothing) {
    // Load() has already written keys, so the store is emptied to make any write by the calls
    // below show up in the count.
    eng::Prefs::DeleteAll();
    game::Services().fileData.SaveEndRewardLevel(10);
    game::Services().fileData.SaveEndRewardLevel(-1);
    game::Services().fileData.SetChapterStepRewardFlag(10, 0);
    EXPECT_EQ(eng::Prefs::Store().Count(), 0u);
}
