#include "engine/store/Prefs.hpp"

#include "engine/store/KeyValueStore.hpp"

namespace eng {
namespace {

// A function-local static so the store exists before any other static needs it; its destructor flushes
// the file at exit.
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

} // namespace

KeyValueStore& Prefs::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<KeyValueStore>();
    return *store;
}

// The old store is closed first: it may be the same file, which must not have two connections at once.
void Prefs::Open(const std::string& path) {
    Current().reset();
    Current() = std::make_unique<KeyValueStore>(path);
}

void Prefs::OpenInMemory() {
    Current().reset();
    Current() = std::make_unique<KeyValueStore>();
}

void Prefs::Close() {
    OpenInMemory();
}
void Prefs::Reset() {
    OpenInMemory();
}
const std::string& Prefs::Path() {
    return Store().Path();
}

int Prefs::GetInt(const std::string& key, int def) {
    return Store().GetInt(key, def);
}
float Prefs::GetFloat(const std::string& key, float def) {
    return Store().GetFloat(key, def);
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return Store().GetString(key, def);
}
void Prefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
bool Prefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
void Prefs::Save() {
    Store().SaveSoon();
}
bool Prefs::Drain() {
    return Store().Save();
}

} // namespace eng
