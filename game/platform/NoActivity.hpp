#pragma once
// The desktop stand-in for the activity. It answers every call with a neutral value and fails the
// connection test ("isVexaAndroidConnectSuccess"), so Platform::Init forgets it exactly as it forgets
// an activity whose connection failed, and every operation takes its "unreachable" default.
#include "platform/IAndroidActivity.hpp"

class NoActivity : public IAndroidActivity {
public:
    void CallVoid(std::string_view, const ActivityArgs&) override {}
    bool CallBool(std::string_view, const ActivityArgs&) override { return false; }
    int CallInt(std::string_view, const ActivityArgs&) override { return 0; }
    int64_t CallLong(std::string_view, const ActivityArgs&) override { return 0; }
    float CallFloat(std::string_view, const ActivityArgs&) override { return 0.0f; }
};
