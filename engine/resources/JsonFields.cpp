/*
 * Reads typed values out of one JSON object while recording the keys asked for. Each typed getter
 * goes through Get, which marks the key even when it is absent, then returns the default or checks
 * the value and throws. RejectUnknown compares the object's keys with that record, so it must come
 * after the getters and Accept calls.
 */
#include "engine/resources/JsonFields.hpp"

#include <algorithm>
#include <stdexcept>

namespace eng {

// Only a reference to node is kept, so the JSON must outlive this reader.
JsonFields::JsonFields(const nlohmann::json& node, const char* what) : m_node(node) {
    if (!node.is_object()) throw std::runtime_error(std::string(what) + " must be a JSON object");
}

void JsonFields::Fail(const char* key, const std::string& expected) {
    throw std::runtime_error(std::string("field \"") + key + "\": expected " + expected);
}

void JsonFields::MarkKnown(const char* key) {
    if (std::find(m_known.begin(), m_known.end(), key) == m_known.end()) m_known.emplace_back(key);
}

bool JsonFields::Has(const char* key) const {
    return m_node.contains(key);
}

// A JSON null counts as present: it comes back as a pointer, so the typed getters reject it rather
// than fall back to the default.
const nlohmann::json* JsonFields::Get(const char* key) {
    MarkKnown(key);
    auto it = m_node.find(key);
    return it == m_node.end() ? nullptr : &*it;
}

float JsonFields::Float(const char* key, float def) {
    const nlohmann::json* v = Get(key);
    if (!v) return def;
    if (!v->is_number()) Fail(key, "a number");
    return v->get<float>();
}

int JsonFields::Int(const char* key, int def, int lo, int hi) {
    const nlohmann::json* v = Get(key);
    if (!v) return def;
    const std::string range = "an integer in " + std::to_string(lo) + ".." + std::to_string(hi);
    if (!v->is_number_integer()) Fail(key, range);
    // The range is checked in long long before narrowing, so 4294967296 fails instead of becoming
    // 0. A value written 3.0 has already failed as not an integer; def itself is not checked.
    long long i = v->get<long long>();
    if (i < lo || i > hi) Fail(key, range);
    return static_cast<int>(i);
}

bool JsonFields::Bool(const char* key, bool def) {
    const nlohmann::json* v = Get(key);
    if (!v) return def;
    if (!v->is_boolean()) Fail(key, "true or false");
    return v->get<bool>();
}

std::string JsonFields::String(const char* key, const std::string& def) {
    const nlohmann::json* v = Get(key);
    if (!v) return def;
    if (!v->is_string()) Fail(key, "a string");
    return v->get<std::string>();
}

Vector3 JsonFields::Vec3(const char* key, const Vector3& def) {
    const nlohmann::json* v = Get(key);
    if (!v) return def;
    std::vector<float> n = JsonNumbers(*v, 3, std::string("field \"") + key + "\"");
    return {n[0], n[1], n[2]};
}

Vector4 JsonFields::Vec4(const char* key, const Vector4& def, bool allowThree) {
    const nlohmann::json* v = Get(key);
    if (!v) return def;
    // [1, 0, 0] with def.w = 1 gives (1, 0, 0, 1); other lengths go on to the four-number check.
    if (allowThree && v->is_array() && v->size() == 3) {
        std::vector<float> n = JsonNumbers(*v, 3, std::string("field \"") + key + "\"");
        return {n[0], n[1], n[2], def.w};
    }
    std::vector<float> n = JsonNumbers(*v, 4, std::string("field \"") + key + "\"");
    return {n[0], n[1], n[2], n[3]};
}

void JsonFields::Accept(std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        MarkKnown(k);
}

void JsonFields::RejectUnknown() const {
    // nlohmann::json keeps object keys sorted, so the key named is the first in that order, not
    // the first in the file.
    for (auto it = m_node.begin(); it != m_node.end(); ++it)
        if (std::find(m_known.begin(), m_known.end(), it.key()) == m_known.end())
            throw std::runtime_error("unknown field \"" + it.key() + "\"");
}

std::vector<float> JsonNumbers(const nlohmann::json& value, size_t n, const std::string& name) {
    const std::string expected =
        name + ": expected " + (n == 1 ? "a number" : std::to_string(n) + " numbers");
    // For n == 1 both 5 and [5] pass.
    if (n == 1 && value.is_number()) return {value.get<float>()};
    if (!value.is_array() || value.size() != n) throw std::runtime_error(expected);
    std::vector<float> out;
    out.reserve(n);
    for (const auto& e : value) {
        if (!e.is_number()) throw std::runtime_error(expected);
        out.push_back(e.get<float>());
    }
    return out;
}

} // namespace eng
