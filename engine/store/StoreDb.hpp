#pragma once
// The SQLite side of the store: opening and checking a file, reading every row, and writing changes inside
// one transaction. It holds no values and makes no recovery decisions; KeyValueStore does both.
//
// Journal choice: WAL with synchronous=FULL. A commit is one append to the log plus one fsync, so Save()
// stays cheap, and a half-written commit is ignored on the next open (the log is checksummed). FULL rather
// than NORMAL because a save is rare and worth keeping across a power cut, not only across a killed process.
//
// Read-only: a sound save that the system will not let us write (a read-only file or folder) is opened
// for reading only, so the player keeps their progress. Without write access to the folder SQLite cannot
// create the log's index file, so the last resort reads the file as immutable.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using StoreValue = std::variant<int, float, std::string>;

class StoreDb {
public:
    enum class Access { ReadWrite, ReadOnly };
    // Busy: another connection holds the file. Denied: the system refused to open, read or write it (no
    // permission, read-only, I/O error). Both may hide a perfectly sound save, so neither is set aside;
    // only Invalid (not a database, damaged, or another program's database) is.
    enum class Status { Ok, Busy, Denied, Invalid };

    StoreDb(const std::string& path, Access access);
    ~StoreDb();
    StoreDb(const StoreDb&) = delete;
    StoreDb& operator=(const StoreDb&) = delete;

    // Ok only when the file is a sound store, or an empty database (which then gets the table when
    // writable), and - for ReadWrite - a commit has gone through.
    Status OpenStatus() const { return m_status; }
    const std::string& LastError() const { return m_error; }

    // Every row. A row whose value does not fit its declared type is left out of `out` and its key put
    // in `unreadable`.
    bool LoadAll(std::unordered_map<std::string, StoreValue>& out,
                 std::unordered_set<std::string>& unreadable);

    bool Begin();
    bool Put(const std::string& key, const StoreValue& value);
    bool Erase(const std::string& key);
    bool Clear();
    bool Commit();
    // Keeps LastError() from the failure that made the rollback necessary.
    void Rollback();

private:
    bool Init();
    bool InitReadOnly();
    bool OpenReadOnly(const char* uriQuery);
    bool Check(int rc);
    bool Fail(int rc, const std::string& why);
    bool ProbeWrite();
    bool SwitchToLog();
    bool Exec(const char* sql);
    bool QuickCheck();
    bool EnsureSchema();
    bool HasExpectedColumns();
    bool Prepare(const char* sql, sqlite3_stmt*& stmt);
    bool PrepareAll();
    bool StepOnce(sqlite3_stmt* stmt);
    bool LoadRow(sqlite3_stmt* row, std::unordered_map<std::string, StoreValue>& out);

    std::string m_path;
    Access m_access;
    bool m_hasTable = false;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_erase = nullptr;
    sqlite3_stmt* m_clear = nullptr;
    Status m_status = Status::Invalid;
    int m_rc = 0;
    std::string m_error;
};

} // namespace eng
