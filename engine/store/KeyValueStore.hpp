#pragma once
// One key-value store: a file on disk, or memory only.
//
// Design: every value is cached in memory when the file opens, so reads never touch SQLite. Writes change
// the cache and mark the key dirty; Save() writes all dirty keys in one transaction and only then forgets
// them. A failed save (disk full, file locked) keeps them dirty, so the next Save() retries, and the game
// keeps running on the cached values meanwhile. Nothing here throws and nothing crashes on a bad file:
// it is set aside (see SetAside.hpp) and an empty store takes its place, or memory when even that fails.
//
// Reading a key stored with another type: an int read as a float converts (that widening is exact for
// every value a game keeps); any other mismatch returns the default, since a float read as an int or a
// number read as a string means the caller has the wrong key, and guessing would hide that.
//
// Single-threaded: the game reads and writes its saved values from the main thread.
#include "engine/store/StoreDb.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class KeyValueStore {
public:
    // Memory only: Save() has nothing to write.
    KeyValueStore();
    // Opens or creates the file (and its folder). Reports on stderr when it had to recover.
    explicit KeyValueStore(const std::string& path);
    // Flushes.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool IsPersistent() const { return m_db != nullptr; }
    // The file behind the store; empty when it lives in memory only.
    const std::string& Path() const { return m_path; }
    std::size_t Count() const { return m_values.size(); }

    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // True when everything written so far is on disk (always true in memory, which has no disk).
    // On failure the reason goes to stderr and the writes stay pending for the next call.
    bool Save();

private:
    void OpenOrRecover();
    bool TryOpen(std::string& why);
    void RecoverBadFile(const std::string& why);
    void FallBackToMemory(const std::string& what, const std::string& why);
    const StoreValue* Find(const std::string& key) const;
    void Set(const std::string& key, StoreValue value);
    void MarkDirty(const std::string& key);
    bool WritePending();
    bool WriteDirtyKeys();

    std::string m_path;
    std::unique_ptr<StoreDb> m_db;
    StoreDb::Status m_openStatus = StoreDb::Status::Ok;
    std::unordered_map<std::string, StoreValue> m_values;
    std::unordered_set<std::string> m_dirty; // keys whose row must be written or deleted
    bool m_cleared = false;                  // every row must go before the dirty keys are written
};

} // namespace eng
