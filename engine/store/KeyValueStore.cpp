/*
 * Keeps typed values in an in-memory map and sends changes to a SQLite file in batches. Opening
 * loads the rows and settles on a writable, read-only or memory-only store; only the writable one
 * gets a StoreWriter, and having that writer is what makes the store persistent. Setters and
 * repairs update the map and mark the key dirty. SaveSoon turns the dirty keys into a batch for
 * the writer, and Save also waits for it.
 */
#include "engine/store/KeyValueStore.hpp"

#include "engine/store/SetAside.hpp"

#include <filesystem>
#include <iostream>
#include <type_traits>
#include <utility>

namespace eng {
namespace fs = std::filesystem;
namespace {

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Something other than a file (a folder, a device) where the store should be: it is not ours to move.
bool SomethingElseInTheWay(const std::string& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    return fs::exists(status) && !fs::is_regular_file(status);
}

bool CreateParentDir(const std::string& path, std::string& why) {
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (fs::is_directory(parent)) return true;
    why = "its folder '" + parent.string() + "' cannot be created" + (ec ? ": " + ec.message() : "");
    return false;
}

const char* TypeName(const StoreValue& value) {
    // Ordered like StoreValue's alternatives, since index() picks the entry.
    constexpr const char* kNames[] = {"an int", "a float", "a string"};
    return kNames[value.index()];
}

template <class T> const char* TypeName() {
    return TypeName(StoreValue(T{}));
}

} // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::string& path) : m_path(path) {
    OpenOrRecover();
    if (m_db && !m_readOnly) StartWriter();
}

// Hands the connection over to the writer and leaves m_db null, so loading must be finished before
// this.
void KeyValueStore::StartWriter() {
    m_writer = std::make_unique<StoreWriter>(std::move(m_db), m_path);
}

void KeyValueStore::OpenOrRecover() {
    std::string why;
    if (!CreateParentDir(m_path, why)) return FallBackToMemory("cannot be created", why);
    if (SomethingElseInTheWay(m_path))
        return FallBackToMemory("cannot be used",
                                "a folder or other non-file is in its place; left as it is");
    if (TryOpen(StoreDb::Access::ReadWrite, why)) return;
    switch (m_openStatus) {
    case StoreDb::Status::Busy: // a file held by another program may be perfectly sound: left alone
        return FallBackToMemory("is in use by another program", why);
    case StoreDb::Status::Denied:
        // With no file there, creation was refused and a read-only open would have nothing to
        // read.
        if (!PathExists(m_path)) return FallBackToMemory("cannot be created", why);
        return OpenReadOnly(why);
    default:
        return RecoverBadFile(why);
    }
}

void KeyValueStore::OpenReadOnly(const std::string& writeError) {
    std::string why;
    if (TryOpen(StoreDb::Access::ReadOnly, why)) {
        m_readOnly = true;
        std::cerr << "store: '" << m_path << "' cannot be written (" << writeError
                  << "); playing with the saved progress, but progress will not be saved\n";
        return;
    }
    // Damage may show only now, if the write attempt was refused before the contents could be
    // checked.
    if (m_openStatus == StoreDb::Status::Invalid) return RecoverBadFile(why);
    FallBackToMemory("cannot be read", why);
}

KeyValueStore::~KeyValueStore() {
    Save();
}

// Leaves either an open m_db with a filled cache, or no m_db and an empty cache, so a second
// attempt starts afresh. A load that fails after a good open counts as Invalid.
bool KeyValueStore::TryOpen(StoreDb::Access access, std::string& why) {
    m_values.clear();
    m_unreadable.clear();
    m_db = std::make_unique<StoreDb>(m_path, access);
    m_openStatus = m_db->OpenStatus();
    if (m_openStatus == StoreDb::Status::Ok && !m_db->LoadAll(m_values, m_unreadable))
        m_openStatus = StoreDb::Status::Invalid;
    if (m_openStatus == StoreDb::Status::Ok) return true;
    // Must be read before reset() destroys m_db.
    why = m_db->LastError();
    m_db.reset();
    m_values.clear();
    m_unreadable.clear();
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
    // Tried once: a second failure goes to memory and not back into recovery, so opening cannot
    // loop.
    if (!TryOpen(StoreDb::Access::ReadWrite, createError)) FallBackToMemory("cannot be created", createError);
}

void KeyValueStore::FallBackToMemory(const std::string& what, const std::string& why) {
    std::cerr << "store: '" << m_path << "' " << what << " (" << why
              << "); using a memory-only store, nothing will be saved\n";
    m_path.clear();
    m_db.reset();
    m_writer.reset();
    m_readOnly = false;
    m_values.clear();
    m_unreadable.clear();
}

// The pointer goes into m_values and is valid until that key is erased or the map is cleared.
const StoreValue* KeyValueStore::Find(const std::string& key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

// An int read as a float is the one exact conversion; anything else that does not match is repaired.
template <class T> T KeyValueStore::Get(const std::string& key, const T& def) {
    const StoreValue* value = Find(key);
    // For a missing key the default is returned without being stored; an unreadable one goes on to
    // Repair.
    if (!value && !m_unreadable.count(key)) return def;
    // With float 2.5 stored, GetInt(key, 7) logs, stores 7 and returns 7. With int 3 stored,
    // GetFloat gives 3.0 and leaves the entry an int.
    if (value) {
        if (const T* stored = std::get_if<T>(value)) return *stored;
        if constexpr (std::is_same_v<T, float>)
            if (const int* stored = std::get_if<int>(value)) return static_cast<float>(*stored);
    }
    Repair(key, def);
    return def;
}

template <class T> void KeyValueStore::Repair(const std::string& key, const T& def) {
    const StoreValue* value = Find(key);
    const std::string was = value ? std::string("held ") + TypeName(*value)
                                  : std::string("held a value that does not fit its declared type");
    std::cerr << "store: key '" << key << "' in '" << (m_path.empty() ? "memory" : m_path) << "' " << was
              << " where " << TypeName<T>() << " is read; it now holds the default"
              << (IsPersistent() ? ", written with the next save" : "") << "\n";
    m_unreadable.erase(key);
    Set(key, def);
}

int KeyValueStore::GetInt(const std::string& key, int def) {
    return Get<int>(key, def);
}

float KeyValueStore::GetFloat(const std::string& key, float def) {
    return Get<float>(key, def);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) {
    return Get<std::string>(key, def);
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
    return Find(key) != nullptr || m_unreadable.count(key) > 0;
}

void KeyValueStore::Set(const std::string& key, StoreValue value) {
    m_values.insert_or_assign(key, std::move(value));
    MarkDirty(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    // Marked even when absent from the cache: a row skipped at load as unreadable should go too.
    m_values.erase(key);
    m_unreadable.erase(key);
    MarkDirty(key);
}

void KeyValueStore::DeleteAll() {
    m_values.clear();
    m_unreadable.clear();
    // Earlier changes are void once every row goes. Set a, DeleteAll, Set b therefore submits only
    // b, with the cleared flag on.
    m_dirty.clear();
    m_cleared = IsPersistent();
}

void KeyValueStore::MarkDirty(const std::string& key) {
    // Without a writer no save would empty the set, and it would keep growing.
    if (IsPersistent()) m_dirty.insert(key);
}

bool KeyValueStore::Save() {
    // Checked first: a read-only store has no writer either and would otherwise report success
    // below.
    if (m_readOnly) return false;
    if (!IsPersistent()) return true;
    SaveSoon();
    return m_writer->Drain();
}

std::uint64_t KeyValueStore::SaveSoon() {
    if (!IsPersistent()) return 0;
    // Nothing new to hand over, but an earlier batch may still be in flight, so the caller gets a
    // ticket to compare with.
    if (m_dirty.empty() && !m_cleared) return m_writer->Submitted();
    const bool cleared = std::exchange(m_cleared, false);
    return m_writer->Submit(TakeDirty(), cleared);
}

bool KeyValueStore::IsSaved(std::uint64_t ticket) const {
    // With no writer there is no file to wait for, so any ticket passes.
    return !m_writer || m_writer->Committed() >= ticket;
}

// Takes a snapshot by value, so the writer thread needs no access to m_values. Several writes to
// one key collapse into its latest value, and nullopt marks a row to delete: a=1, a=2, then
// deleting b gives a with 2 and b with nullopt.
StoreWriter::Changes KeyValueStore::TakeDirty() {
    StoreWriter::Changes changes;
    changes.reserve(m_dirty.size());
    for (const std::string& key : m_dirty) {
        const StoreValue* value = Find(key);
        changes.emplace(key, value ? std::optional<StoreValue>(*value) : std::nullopt);
    }
    m_dirty.clear();
    return changes;
}

} // namespace eng
