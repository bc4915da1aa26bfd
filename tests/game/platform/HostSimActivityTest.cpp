// The development host's five-day login calendar on the device clock, and its answers arriving as the
// host's own messages.
#include "platform/HostSimActivity.hpp"
#include "platform/Platform.hpp"

#include "engine/core/Device.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class HostSimActivityTest : public testing::Test {
protected:
    void SetUp() override {
        device = std::make_shared<eng::TestDevice>();
        eng::Device::Set(device);
    }
    void TearDown() override { eng::Device::Reset(); }
    void Day(int d) { device->now = {2026, 3, d, 10, 0, 0, 0}; }
    int Today() { return host.CallInt("internalGetDailyBonusDay", {}); }
    bool Taken() { return host.CallBool("internalReadHasGetTodayBonus", {}); }
    void Claim() { host.CallVoid("internalSaveDailyBonus", {}); }

    std::shared_ptr<eng::TestDevice> device;
    PlatformMessageQueue queue;
    HostSimActivity host{queue};
};

TEST_F(HostSimActivityTest, TheCalendarMovesOnByClaimedDaysInARow) {
    struct Step {
        int day;    // of March
        bool claim; // claim on that day
        int index;  // the cycle day the host then reports (0..4), before the claim
        bool taken; // after the claim (or without it)
    };
    const Step steps[] = {
        {2, true, 0, true},  {2, true, 0, true}, // a second claim the same day changes nothing
        {3, true, 1, true},  {4, true, 2, true},   {5, true, 3, true},
        {6, true, 4, true},  {7, false, 0, false}, // after the fifth day the cycle starts again
        {7, true, 0, true},  {9, false, 0, false}, // a missed day starts again too
        {6, false, 0, true}, // the clock set back before the last claim: that day counts as taken
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        Day(s.day);
        EXPECT_EQ(Today(), s.index);
        if (s.claim) Claim();
        EXPECT_EQ(Taken(), s.taken);
    }
}

TEST_F(HostSimActivityTest, PurchasesAndVideosAreAnsweredThroughTheMessageQueue) {
    host.CallVoid("callBilling", {3});
    host.CallVoid("callBilling", {6}); // outside the packs: no answer
    host.CallVoid("playRewarded", {});
    const auto messages = queue.TakeAll();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], std::make_pair(std::string("onPurcaseSuccess"), Platform::GOODS_ID[3]));
    EXPECT_EQ(messages[1].first, "VideoClosed");
    EXPECT_TRUE(host.CallBool("isVexaAndroidConnectSuccess", {}));
    EXPECT_EQ(host.CallInt("internalGetGoldAmounts", {}), -1) << "the saved game keeps the coins";
}

} // namespace
