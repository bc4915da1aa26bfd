#pragma once
// The Android activity that hosts the game, reached by Java method name.
//
// Design: the bridge speaks the activity's own vocabulary - a method name, a few plain arguments and a
// typed result - rather than one C++ method per Java method. That keeps the JNI side to one generic
// call per result type (the signature follows from the arguments), lets the test activity record every
// call without a line per method, and keeps the method names, which are the contract with the Java
// side, in one table in Platform.cpp.
//
// Implementations: NoActivity (desktop default: fails its connection test, so the game runs on the
// defaults), ScriptedActivity (tests/support: records calls, answers from a script, sends messages) and
// JniAndroidActivity (Android only, platform/android/).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using ActivityArg = std::variant<bool, int, int64_t, std::string>;
using ActivityArgs = std::vector<ActivityArg>;

class IAndroidActivity {
public:
    virtual ~IAndroidActivity() = default;
    virtual void CallVoid(std::string_view method, const ActivityArgs& args) = 0;
    virtual bool CallBool(std::string_view method, const ActivityArgs& args) = 0;
    virtual int CallInt(std::string_view method, const ActivityArgs& args) = 0;
    virtual int64_t CallLong(std::string_view method, const ActivityArgs& args) = 0;
    virtual float CallFloat(std::string_view method, const ActivityArgs& args) = 0;
};
