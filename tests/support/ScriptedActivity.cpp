/*
 * Each typed call runs through one template, which logs the call before looking its name up in the
 * script, so unscripted calls are logged too; void calls are logged and nothing more.
 */
#include "support/ScriptedActivity.hpp"

#include "services/GameServices.hpp"

ScriptedActivity::ScriptedActivity() {
    // An ordinary script entry: SetResult with the same name replaces it, and ClearCalls leaves it
    // in place.
    m_results["isVexaAndroidConnectSuccess"] = true;
}

// Returns copies, which stay valid when later calls grow the log or ClearCalls empties it.
std::vector<ScriptedActivity::Call> ScriptedActivity::CallsOf(std::string_view method) const {
    std::vector<Call> out;
    for (const auto& c : m_calls)
        if (c.method == method) out.push_back(c);
    return out;
}

std::vector<std::string> ScriptedActivity::MethodNames() const {
    std::vector<std::string> out;
    for (const auto& c : m_calls)
        out.push_back(c.method);
    return out;
}

bool ScriptedActivity::SendMessage(const std::string& name, const std::string& argument) {
    return game::Services().platform.OnMessage(name, argument);
}

// A scripted answer of another numeric type converts, so a test can write SetResult("x", 5) for a
// float or long method.
template <typename T> T ScriptedActivity::Answer(std::string_view method, const ActivityArgs& args) {
    m_calls.push_back({std::string(method), args});
    // The map's std::less<> lets find take the string_view without building a string.
    const auto it = m_results.find(method);
    if (it == m_results.end()) return T{};
    // The cast follows C++ rules: a scripted 0.5f reads as 0 through CallInt but as true through
    // CallBool.
    return std::visit([](auto v) { return static_cast<T>(v); }, it->second);
}

void ScriptedActivity::CallVoid(std::string_view method, const ActivityArgs& args) {
    m_calls.push_back({std::string(method), args});
}
bool ScriptedActivity::CallBool(std::string_view method, const ActivityArgs& args) {
    return Answer<bool>(method, args);
}
int ScriptedActivity::CallInt(std::string_view method, const ActivityArgs& args) {
    return Answer<int>(method, args);
}
int64_t ScriptedActivity::CallLong(std::string_view method, const ActivityArgs& args) {
    return Answer<int64_t>(method, args);
}
float ScriptedActivity::CallFloat(std::string_view method, const ActivityArgs& args) {
    return Answer<float>(method, args);
}
