#include "engine/store/KeyValueStore.hpp"

#include "engine/store/SetAside.hpp"

#include <filesystem>
#include <iostream>

namespace eng {
namespace fs = std::filesystem;
namespace {

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

void CreateParentDir(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) fs::create_directories(parent, ec);
}

} // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::string& path) : m_path(path) {
    OpenOrRecover();
}

void KeyValueStore::OpenOrRecover() {
    CreateParentDir(m_path);
    std::string why;
    if (TryOpen(why)) return;
    // A file held by another program may be perfectly sound: it is left alone.
    if (m_openStatus == StoreDb::Status::Busy) return FallBackToMemory("is in use by another program", why);
    if (!PathExists(m_path)) return FallBackToMemory("cannot be created", why);
    RecoverBadFile(why);
}

KeyValueStore::~KeyValueStore() {
    Save();
}

bool KeyValueStore::TryOpen(std::string& why) {
    m_values.clear();
    m_db = std::make_unique<StoreDb>(m_path);
    m_openStatus = m_db->OpenStatus();
    if (m_openStatus == StoreDb::Status::Ok && !m_db->LoadAll(m_values))
        m_openStatus = StoreDb::Status::Invalid;
    if (m_openStatus == StoreDb::Status::Ok) return true;
    why = m_db->LastError();
    m_db.reset();
    m_values.clear();
    return false;
}

void KeyValueStore::RecoverBadFile(const std::string& why) {
    std::string moveError;
    const auto aside = MoveAside(m_path, moveError);
    if (!aside)
        return FallBackToMemory("is not a valid store (" + why + ") and cannot be moved aside", moveError);
    std::cerr << "store: '" << m_path << "' is not a valid store (" << why << "); moved it to '" << *aside
              << "' and started an empty store\n";
    std::string createError;
    if (!TryOpen(createError)) FallBackToMemory("cannot be created", createError);
}

void KeyValueStore::FallBackToMemory(const std::string& what, const std::string& why) {
    std::cerr << "store: '" << m_path << "' " << what << " (" << why
              << "); using a memory-only store, nothing will be saved\n";
    m_path.clear();
    m_db.reset();
    m_values.clear();
}

const StoreValue* KeyValueStore::Find(const std::string& key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

int KeyValueStore::GetInt(const std::string& key, int def) const {
    const StoreValue* value = Find(key);
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) const {
    const StoreValue* value = Find(key);
    if (!value) return def;
    if (const float* stored = std::get_if<float>(value)) return *stored;
    if (const int* stored = std::get_if<int>(value)) return static_cast<float>(*stored);
    return def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    const StoreValue* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : def;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void KeyValueStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

void KeyValueStore::Set(const std::string& key, StoreValue value) {
    m_values.insert_or_assign(key, std::move(value));
    MarkDirty(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    // Marked even when absent from the cache: a row skipped at load as unreadable should go too.
    m_values.erase(key);
    MarkDirty(key);
}

void KeyValueStore::DeleteAll() {
    m_values.clear();
    m_dirty.clear();
    m_cleared = IsPersistent();
}

void KeyValueStore::MarkDirty(const std::string& key) {
    if (IsPersistent()) m_dirty.insert(key);
}

bool KeyValueStore::Save() {
    if (!IsPersistent() || (m_dirty.empty() && !m_cleared)) return true;
    if (!WritePending()) {
        std::cerr << "store: could not save '" << m_path << "' (" << m_db->LastError()
                  << "); the changes are kept and the next save tries again\n";
        return false;
    }
    m_dirty.clear();
    m_cleared = false;
    return true;
}

bool KeyValueStore::WritePending() {
    if (!m_db->Begin()) return false;
    if ((!m_cleared || m_db->Clear()) && WriteDirtyKeys() && m_db->Commit()) return true;
    m_db->Rollback();
    return false;
}

bool KeyValueStore::WriteDirtyKeys() {
    for (const std::string& key : m_dirty) {
        const StoreValue* value = Find(key);
        if (!(value ? m_db->Put(key, *value) : m_db->Erase(key))) return false;
    }
    return true;
}

} // namespace eng
