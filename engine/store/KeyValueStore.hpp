#pragma once
// One key-value store: a file on disk, or memory only.
//
// Design: every value is cached in memory when the file opens, so reads never touch SQLite. Writes change
// the cache and mark the key dirty; Save() writes all dirty keys in one transaction and only then forgets
// them. A failed save (disk full, file locked) keeps them dirty, so the next Save() retries, and the game
// keeps running on the cached values meanwhile. Nothing here throws and nothing crashes on a bad file.
//
// What happens to the file at open, by what is wrong with it:
//   sound and writable                 the store
//   sound but the system refuses writes  read only: the saved values play, nothing is saved (said once)
//   not a database, damaged, foreign   set aside (see SetAside.hpp) and replaced by an empty store
//   a folder in its place, no folder   memory only, with the reason; nothing on disk is touched
//   for it, held by another program
//
// Reading a key stored with another type: an int read as a float converts (that widening is exact for
// every value a game keeps). Any other mismatch, or a row whose value does not fit its declared type,
// reads as the caller's default and is repaired to it: the key is rewritten with the next save and the
// log names it, so one bad value does not stay bad for ever.
//
// Threads: the game reads and writes its saved values from the main thread, and only the main thread sees
// the cache. The commits of a writable file run on the store's writer thread (StoreWriter.hpp): SaveSoon()
// hands them over and returns at once; Save() also waits for them.
#include "engine/store/StoreDb.hpp"
#include "engine/store/StoreWriter.hpp"

#include <cstdint>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class KeyValueStore {
public:
    // Memory only: Save() has nothing to write.
    KeyValueStore();
    // Opens or creates the file (and its folder). Reports on stderr when it had to recover or cannot write.
    explicit KeyValueStore(const std::string& path);
    // Flushes.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Writes reach the file.
    bool IsPersistent() const { return m_writer != nullptr; }
    // A saved game was read but nothing will be written to it.
    bool IsReadOnly() const { return m_readOnly; }
    // The file behind the store (read-only or not); empty when it lives in memory only.
    const std::string& Path() const { return m_path; }
    std::size_t Count() const { return m_values.size(); }

    // Not const: a value of the wrong type is repaired to `def` (see above).
    int GetInt(const std::string& key, int def = 0);
    float GetFloat(const std::string& key, float def = 0.0f);
    std::string GetString(const std::string& key, const std::string& def = "");
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // True when everything written so far is on disk (always true in memory, which has no disk; never
    // for a read-only store, which said so once at open). On failure the reason goes to stderr and the
    // writes stay pending for the next call.
    bool Save();
    // The frame's flush: hands every write so far to the writer thread and returns at once with the
    // batch's ticket (0 when there is no file to write). IsSaved(ticket) turns true once it is on disk;
    // a failed commit is reported on stderr and retried with the next save.
    std::uint64_t SaveSoon();
    bool IsSaved(std::uint64_t ticket) const;

private:
    void OpenOrRecover();
    bool TryOpen(StoreDb::Access access, std::string& why);
    void OpenReadOnly(const std::string& writeError);
    void RecoverBadFile(const std::string& why);
    void FallBackToMemory(const std::string& what, const std::string& why);
    const StoreValue* Find(const std::string& key) const;
    template <class T> T Get(const std::string& key, const T& def);
    template <class T> void Repair(const std::string& key, const T& def);
    void Set(const std::string& key, StoreValue value);
    void MarkDirty(const std::string& key);
    void StartWriter();
    StoreWriter::Changes TakeDirty();

    std::string m_path;
    std::unique_ptr<StoreDb> m_db;         // while opening, and for a read-only store
    std::unique_ptr<StoreWriter> m_writer; // a writable store's database, once open
    StoreDb::Status m_openStatus = StoreDb::Status::Ok;
    bool m_readOnly = false;
    std::unordered_map<std::string, StoreValue> m_values;
    std::unordered_set<std::string> m_unreadable; // rows whose value did not fit their declared type
    std::unordered_set<std::string> m_dirty;      // keys whose row must be written or deleted
    bool m_cleared = false;                       // every row must go before the dirty keys are written
};

} // namespace eng
