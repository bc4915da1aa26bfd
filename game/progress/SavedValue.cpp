/*
 * Reads and writes typed values through eng::Prefs and replaces stored ones that fail a check. A
 * repairing read writes the replacement back at once and sets m_repaired. TakeRepaired returns
 * that flag and clears it, so a loader asks once, after its last read.
 */
#include "progress/SavedValue.hpp"

#include "progress/GameClock.hpp"

#include "engine/store/Prefs.hpp"

#include <climits>
#include <cmath>

bool SavedValue::Flag(const std::string& key, bool def) {
    return eng::Prefs::GetInt(key, def ? 1 : 0) != 0;
}

int SavedValue::Int(const std::string& key, int def) {
    return eng::Prefs::GetInt(key, def);
}

int SavedValue::IntInRange(const std::string& key, int def, int lo, int hi) {
    const int v = eng::Prefs::GetInt(key, def);
    // Both ends are valid: with lo 1 and hi 5, a stored 5 stays and a 0 becomes def. def must lie
    // inside the range too, or its own repair fails the next read.
    if (v >= lo && v <= hi) return v;
    RepairInt(key, def);
    return def;
}

void SavedValue::RepairInt(const std::string& key, int value) {
    eng::Prefs::SetInt(key, value);
    m_repaired = true;
}

float SavedValue::Float(const std::string& key, float def) {
    const float v = eng::Prefs::GetFloat(key, def);
    if (std::isfinite(v)) return v;
    eng::Prefs::SetFloat(key, def);
    m_repaired = true;
    return def;
}

int64_t SavedValue::Int64Text(const std::string& key, int64_t absent, int64_t repair) {
    if (!eng::Prefs::HasKey(key)) return absent;
    if (auto v = GameClock::ParseInt64(eng::Prefs::GetString(key, ""))) return *v;
    WriteInt64Text(key, repair);
    m_repaired = true;
    return repair;
}

void SavedValue::WriteFlag(const std::string& key, bool value) {
    eng::Prefs::SetInt(key, value ? 1 : 0);
}

void SavedValue::WriteInt(const std::string& key, int value) {
    eng::Prefs::SetInt(key, value);
}

void SavedValue::WriteInt64Text(const std::string& key, int64_t value) {
    eng::Prefs::SetString(key, GameClock::Format(value));
}

bool SavedValue::TakeRepaired() {
    const bool r = m_repaired;
    m_repaired = false;
    return r;
}

int SavedValue::AddSaturated(int a, int b) {
    // Widened before adding, so INT_MAX + 1 is an exact 2147483648 here and comes back as INT_MAX;
    // a plain int sum would overflow, which is undefined.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}
