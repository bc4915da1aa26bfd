#pragma once
// A host for development and tests on a computer, used only when asked (--host-sim): it answers a
// coin-pack purchase and a rewarded video at once, by posting the host's own messages to the bridge's
// message queue, so they reach the game exactly as a phone's would (next frame, through the "Platform"
// object). It also keeps the five-day login calendar on the device clock and always has a video ready.
//
// It holds no coin balance: it answers the balance question with "none" (-1), so the saved game keeps
// the coins. Its calendar lives as long as the program.
#include "platform/IAndroidActivity.hpp"
#include "platform/PlatformMessageQueue.hpp"

#include "engine/core/Device.hpp"

class HostSimActivity : public IAndroidActivity {
public:
    static constexpr int kCalendarDays = 5;
    explicit HostSimActivity(PlatformMessageQueue& messages) : m_messages(messages) {}

    void CallVoid(std::string_view method, const ActivityArgs& args) override;
    bool CallBool(std::string_view method, const ActivityArgs& args) override;
    int CallInt(std::string_view method, const ActivityArgs& args) override;
    int64_t CallLong(std::string_view method, const ActivityArgs& args) override;
    float CallFloat(std::string_view method, const ActivityArgs& args) override;

    // The calendar: today's day of the cycle, 0..4, and whether today's bonus was taken.
    int DailyBonusDay() const;
    bool HasTakenToday() const;

private:
    // Days since 1 January of year 1 on the device clock.
    static int64_t Today();
    void TakeToday();

    PlatformMessageQueue& m_messages;
    int64_t m_lastClaimDay = -1; // none yet
    int m_lastClaimIndex = -1;   // the cycle day of that claim
    bool m_adFree = false;
};
