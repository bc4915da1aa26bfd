// Every saved counter the game adds to stops at the ends of the int range instead of wrapping: a
// balance or a stock that wrapped would turn a rich player into a debtor (or the reverse) for good.
#include "ProgressTestEnv.hpp"

#include "services/GameServices.hpp"

#include <climits>
#include <functional>
#include <initializer_list>
#include <utility>

using namespace progress_test;

namespace {

struct Counter {
    const char* key;
    std::function<void(CFileData&, int)> add;
    std::function<int(const CFileData&)> value;
    bool negativeAdds; // balances and stocks also shrink; the day's counters only grow
};

const Counter kCounters[] = {
    {"coinCount", [](CFileData& f, int n) { f.SetCoinCount(n); },
     [](const CFileData& f) { return f.coinCount; }, true},
    {"toolAddSpeedCount", [](CFileData& f, int n) { f.SetAddSpeedCount(n); },
     [](const CFileData& f) { return f.iToolAddSpeedCount; }, true},
    {"toolAutoJumpCount", [](CFileData& f, int n) { f.SetAutoJumpCount(n); },
     [](const CFileData& f) { return f.iToolAutoJumpCount; }, true},
    {"toolShieldCount", [](CFileData& f, int n) { f.SetShieldCount(n); },
     [](const CFileData& f) { return f.iToolShieldCount; }, true},
    {"todayCompleteLevel", [](CFileData& f, int n) { f.SaveTodayCompleteLevel(n); },
     [](const CFileData& f) { return f.nTodayCompleteLevel; }, false},
    {"todayUpdateEquiTimes", [](CFileData& f, int n) { f.SaveTodayUpdateEquipTimes(n); },
     [](const CFileData& f) { return f.nTodayUpdateEquipTimes; }, false},
    {"todayCollectCoin", [](CFileData& f, int n) { f.SaveTodayCollectCoin(n); },
     [](const CFileData& f) { return f.nTodayCollectCoin; }, false},
    {"todayPerfectJumpBarTimes", [](CFileData& f, int n) { f.SaveTodayJumpBarTimes(n); },
     [](const CFileData& f) { return f.nTodayPerfectJumpBarTimes; }, false},
    {"todayGainStar", [](CFileData& f, int n) { f.SaveTodayGainStar(n); },
     [](const CFileData& f) { return f.nTodayGainStar; }, false},
};

struct Edge {
    int start;
    int add;
    int expected;
};

// At, just inside and past each end.
const Edge kEdges[] = {
    {INT_MAX - 5, 4, INT_MAX - 1}, {INT_MAX - 5, 5, INT_MAX},   {INT_MAX - 5, 6, INT_MAX},
    {INT_MAX, 1, INT_MAX},         {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 5, -5, INT_MIN},
    {INT_MIN + 5, -6, INT_MIN},    {INT_MIN, -1, INT_MIN},      {INT_MIN, INT_MIN, INT_MIN},
};

} // namespace

class SaturationTest : public ProgressTest {
protected:
    // A later start on a store that holds these values, dated today so the day's counters stay.
    void StartWith(std::initializer_list<std::pair<const char*, int>> values) {
        services.emplace();
        const eng::LocalDateTime today = eng::Device::Get().LocalNow();
        eng::Prefs::SetInt("yearOfTask", today.year);
        eng::Prefs::SetInt("monthOfTask", today.month);
        eng::Prefs::SetInt("dayOfTask", today.day);
        for (const auto& [key, value] : values)
            eng::Prefs::SetInt(key, value);
        Load();
    }
};

TEST_F(SaturationTest, CountersStopAtTheEndsOfTheirRange) {
    for (const Counter& c : kCounters) {
        for (const Edge& e : kEdges) {
            if (e.add < 0 && !c.negativeAdds) continue;
            StartWith({{c.key, e.start}});
            ASSERT_EQ(c.value(fileData()), e.start) << c.key;
            c.add(fileData(), e.add);
            EXPECT_EQ(c.value(fileData()), e.expected) << c.key << " " << e.start << " + " << e.add;
            EXPECT_EQ(eng::Prefs::GetInt(c.key), e.expected) << c.key << " " << e.start << " + " << e.add;
        }
    }
}

// Stars arrive only through a race result: the improvement is added to the total and the day's count.
TEST_F(SaturationTest, StarsFromARaceResultStopAtTheTop) {
    const Edge edges[] = {{INT_MAX - 3, 2, INT_MAX - 1},
                          {INT_MAX - 3, 3, INT_MAX},
                          {INT_MAX - 2, 3, INT_MAX},
                          {INT_MAX, 1, INT_MAX}};
    for (const Edge& e : edges) {
        StartWith({{"starCount", e.start}, {"todayGainStar", INT_MAX - 1}});
        fileData().SetLevelStarAndCoin(0, e.add, 0);
        EXPECT_EQ(fileData().starCount, e.expected) << e.start << " + " << e.add;
        EXPECT_EQ(eng::Prefs::GetInt("starCount"), e.expected) << e.start << " + " << e.add;
        EXPECT_EQ(fileData().nTodayGainStar, INT_MAX);
        EXPECT_EQ(fileData().arrLevelStar[0], e.add);
    }
}
