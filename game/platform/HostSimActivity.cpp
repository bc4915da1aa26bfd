/*
 * Answers platform calls by method name inside the process: a valid purchase or a rewarded video
 * posts its result message at once, and the daily bonus follows the device's local date. The last
 * claim's day and index are shared state, so a claim made through CallVoid changes what CallBool
 * and CallInt report afterwards. Unknown names do nothing or return false or zero.
 */
#include "platform/HostSimActivity.hpp"

#include "platform/Platform.hpp"

#include <chrono>
#include <string>

namespace {
// A missing or non-int first argument becomes -1, which the billing range check rejects without
// posting a message.
int IntArg(const ActivityArgs& args) {
    if (args.empty()) return -1;
    if (const int* v = std::get_if<int>(&args[0])) return *v;
    return -1;
}
} // namespace

int64_t HostSimActivity::Today() {
    const eng::LocalDateTime now = eng::Device::Get().LocalNow();
    using namespace std::chrono;
    // Counting days since the epoch makes gaps plain subtraction across month ends: 31 January to
    // 1 February is 1.
    const sys_days d = year_month_day{year{now.year}, month{static_cast<unsigned>(now.month)},
                                      day{static_cast<unsigned>(now.day)}};
    return d.time_since_epoch().count();
}

// The cycle moves on by one for each day claimed in a row; a missed day or the day after the fifth
// starts again at day 1. A clock set back before the last claim counts as the day already taken.
int HostSimActivity::DailyBonusDay() const {
    if (m_lastClaimDay < 0) return 0;
    const int64_t gap = Today() - m_lastClaimDay;
    if (gap <= 0) return m_lastClaimIndex;
    // Indices start at 0, so with five days a claim at index 4 yesterday gives (4 + 1) % 5 = 0
    // today.
    if (gap == 1) return (m_lastClaimIndex + 1) % kCalendarDays;
    return 0;
}

bool HostSimActivity::HasTakenToday() const {
    return m_lastClaimDay >= 0 && Today() <= m_lastClaimDay;
}

void HostSimActivity::TakeToday() {
    if (HasTakenToday()) return;
    // The index must be worked out before the day is stored; otherwise the gap would be 0 and the
    // old index would repeat.
    m_lastClaimIndex = DailyBonusDay();
    m_lastClaimDay = Today();
}

void HostSimActivity::CallVoid(std::string_view method, const ActivityArgs& args) {
    if (method == "callBilling") {
        const int id = IntArg(args);
        if (id >= 0 && id < Platform::GOODS_COUNT)
            m_messages.Post("onPurcaseSuccess", Platform::GOODS_ID[id]);
    } else if (method == "playRewarded") {
        m_messages.Post("VideoClosed", "");
    } else if (method == "internalSaveDailyBonus") {
        TakeToday();
    } else if (method == "internalSetAdFreeTrue") {
        m_adFree = true;
    }
}

bool HostSimActivity::CallBool(std::string_view method, const ActivityArgs&) {
    if (method == "isVexaAndroidConnectSuccess" || method == "isAdReadyToDisplay" ||
        method == "internalCanShowBonus")
        return true;
    if (method == "internalReadHasGetTodayBonus") return HasTakenToday();
    if (method == "internalGetAdFree") return m_adFree;
    return false;
}

int HostSimActivity::CallInt(std::string_view method, const ActivityArgs&) {
    if (method == "internalGetGoldAmounts") return -1;
    if (method == "internalGetDailyBonusDay") return DailyBonusDay();
    if (method == "GetSDKVersion") return 12;
    return 0;
}

int64_t HostSimActivity::CallLong(std::string_view method, const ActivityArgs&) {
    // Server time is this machine's own clock, in whole seconds since the Unix epoch.
    if (method != "GetServerTime") return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

float HostSimActivity::CallFloat(std::string_view, const ActivityArgs&) {
    return 0.0f;
}
