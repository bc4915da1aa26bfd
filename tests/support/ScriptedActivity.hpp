#pragma once
// An activity for tests and headless runs: records every call with its arguments, answers each method
// from a script, and sends messages to the bridge the way the Java side does.
//
// Unscripted methods answer false / 0, except the connection test, which passes: a scripted activity
// stands for a reachable one.
#include "platform/IAndroidActivity.hpp"
#include "services/GameServices.hpp"

#include <map>
#include <string>
#include <vector>

class ScriptedActivity : public IAndroidActivity {
public:
    struct Call {
        std::string method;
        ActivityArgs args;
    };
    using Result = std::variant<bool, int, int64_t, float>;

    ScriptedActivity();

    void SetResult(const std::string& method, Result value) { m_results[method] = value; }

    const std::vector<Call>& calls() const { return m_calls; }
    // Calls of one method, in order.
    std::vector<Call> CallsOf(std::string_view method) const;
    int CountOf(std::string_view method) const { return static_cast<int>(CallsOf(method).size()); }
    std::vector<std::string> MethodNames() const;
    void ClearCalls() { m_calls.clear(); }

    // Delivers a message to the bound services' bridge (game::Services().platform.OnMessage), as the engine
    // does between frames. Returns whether the bridge knows the message.
    bool SendMessage(const std::string& name, const std::string& argument = "");

    void CallVoid(std::string_view method, const ActivityArgs& args) override;
    bool CallBool(std::string_view method, const ActivityArgs& args) override;
    int CallInt(std::string_view method, const ActivityArgs& args) override;
    int64_t CallLong(std::string_view method, const ActivityArgs& args) override;
    float CallFloat(std::string_view method, const ActivityArgs& args) override;

private:
    template <typename T> T Answer(std::string_view method, const ActivityArgs& args);

    std::vector<Call> m_calls;
    std::map<std::string, Result, std::less<>> m_results;
};
