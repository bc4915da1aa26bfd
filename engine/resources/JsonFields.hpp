#pragma once
// Typed reading of one JSON object's fields, for component factories and asset loaders.
//
// Design: every asset file is hand-written, so a misspelt or mistyped field must fail loudly instead of
// silently taking its default. Each getter marks its key as known; RejectUnknown() then names the first
// key nobody asked for. Errors are std::runtime_error with the field name ("field \"rect\": expected 4
// numbers"); the caller prefixes the file and object, which it alone knows.
#include "engine/math/Math.hpp"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace eng {

class JsonFields {
public:
    // Throws when `node` is not an object; `what` names it in that message ("component", "track 2").
    explicit JsonFields(const nlohmann::json& node, const char* what = "entry");

    bool Has(const char* key) const;
    // The raw value, or nullptr when absent; marks the key known.
    const nlohmann::json* Get(const char* key);

    float Float(const char* key, float def);
    int Int(const char* key, int def, int lo, int hi);
    bool Bool(const char* key, bool def);
    std::string String(const char* key, const std::string& def);
    Vector3 Vec3(const char* key, const Vector3& def);
    // Four numbers; with `allowThree`, three numbers take `def.w` as the fourth (colours without alpha).
    Vector4 Vec4(const char* key, const Vector4& def, bool allowThree = false);

    // Marks keys as known without reading them (fields the caller handles elsewhere).
    void Accept(std::initializer_list<const char*> keys);
    // Throws naming the first key that no getter asked for.
    void RejectUnknown() const;

    const nlohmann::json& node() const { return m_node; }

private:
    [[noreturn]] static void Fail(const char* key, const std::string& expected);
    void MarkKnown(const char* key);

    const nlohmann::json& m_node;
    std::vector<std::string> m_known;
};

// Numbers of a JSON array of exactly `n` numbers (or a bare number when n == 1); throws otherwise.
std::vector<float> JsonNumbers(const nlohmann::json& value, size_t n, const std::string& name);

} // namespace eng
