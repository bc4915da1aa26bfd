#pragma once
// The SQLite side of the store: opening and checking a file, reading every row, and writing changes inside
// one transaction. It holds no values and makes no recovery decisions; KeyValueStore does both.
//
// Journal choice: WAL with synchronous=FULL. A commit is one append to the log plus one fsync, so Save()
// stays cheap, and a half-written commit is ignored on the next open (the log is checksummed). FULL rather
// than NORMAL because a save is rare and worth keeping across a power cut, not only across a killed process.
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using StoreValue = std::variant<int, float, std::string>;

class StoreDb {
public:
    // Busy: another connection holds the file; it may be perfectly sound, so it must not be set aside.
    enum class Status { Ok, Busy, Invalid };

    explicit StoreDb(const std::string& path);
    ~StoreDb();
    StoreDb(const StoreDb&) = delete;
    StoreDb& operator=(const StoreDb&) = delete;

    // Ok only when the file is a sound store, or an empty database (which then gets the table).
    Status OpenStatus() const { return m_status; }
    const std::string& LastError() const { return m_error; }

    // Every row. A row whose value does not fit its declared type is skipped with a warning.
    bool LoadAll(std::unordered_map<std::string, StoreValue>& out);

    bool Begin();
    bool Put(const std::string& key, const StoreValue& value);
    bool Erase(const std::string& key);
    bool Clear();
    bool Commit();
    // Keeps LastError() from the failure that made the rollback necessary.
    void Rollback();

private:
    bool Init();
    bool Check(int rc);
    bool Fail(const std::string& why);
    bool Exec(const char* sql);
    bool QuickCheck();
    bool EnsureSchema();
    bool HasExpectedColumns();
    bool Prepare(const char* sql, sqlite3_stmt*& stmt);
    bool PrepareAll();
    bool StepOnce(sqlite3_stmt* stmt);
    void LoadRow(sqlite3_stmt* row, std::unordered_map<std::string, StoreValue>& out);

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_erase = nullptr;
    sqlite3_stmt* m_clear = nullptr;
    Status m_status = Status::Invalid;
    int m_rc = 0;
    std::string m_error;
};

} // namespace eng
