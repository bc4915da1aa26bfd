#include "engine/store/StoreDb.hpp"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <map>
#include <optional>

namespace eng {
namespace {

// Long enough to ride out another connection's commit, short enough not to stall a frame noticeably.
constexpr int kBusyTimeoutMs = 500;

constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
                                     "CHECK(type IN ('int','float','string')), value)";

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

std::string ColumnText(sqlite3_stmt* row, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, col))) : std::string();
}

std::optional<StoreValue> ReadInt(sqlite3_stmt* row, int col) {
    if (sqlite3_column_type(row, col) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(row, col);
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return StoreValue(static_cast<int>(v));
}

// SQLite stores a NaN as NULL, so NULL in a float row reads back as the NaN that was saved.
std::optional<StoreValue> ReadFloat(sqlite3_stmt* row, int col) {
    const int kind = sqlite3_column_type(row, col);
    if (kind == SQLITE_NULL) return StoreValue(std::nanf(""));
    if (kind != SQLITE_FLOAT && kind != SQLITE_INTEGER) return std::nullopt;
    return StoreValue(static_cast<float>(sqlite3_column_double(row, col)));
}

std::optional<StoreValue> ReadString(sqlite3_stmt* row, int col) {
    if (sqlite3_column_type(row, col) != SQLITE_TEXT) return std::nullopt;
    return StoreValue(ColumnText(row, col));
}

struct TypeEntry {
    const char* name;
    std::optional<StoreValue> (*read)(sqlite3_stmt*, int);
};
// Indexed by StoreValue's alternative index.
constexpr TypeEntry kTypes[] = {{"int", ReadInt}, {"float", ReadFloat}, {"string", ReadString}};

const TypeEntry* FindType(const std::string& name) {
    for (const auto& entry : kTypes)
        if (name == entry.name) return &entry;
    return nullptr;
}

int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* stmt, int index, const StoreValue& value) {
    return std::visit(Overloaded{[&](int v) { return sqlite3_bind_int(stmt, index, v); },
                                 [&](float v) { return sqlite3_bind_double(stmt, index, v); },
                                 [&](const std::string& v) { return BindText(stmt, index, v); }},
                      value);
}

// Runs constant SQL and hands every row to `onRow`. Returns SQLITE_DONE on success.
template <class F> int ForEachRow(sqlite3* db, const char* sql, F&& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        onRow(stmt);
    sqlite3_finalize(stmt);
    return rc;
}

// Only a file whose contents are wrong may be set aside; everything else may be a sound save we were
// merely not allowed to touch.
StoreDb::Status Classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreDb::Status::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return StoreDb::Status::Invalid;
    default:
        return StoreDb::Status::Denied;
    }
}

// The path as an SQLite URI; only the characters that URIs give a meaning are escaped.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* kHex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

} // namespace

StoreDb::StoreDb(const std::string& path, Access access) : m_path(path), m_access(access) {
    const bool ok = access == Access::ReadWrite ? Init() : InitReadOnly();
    m_status = ok ? Status::Ok : Classify(m_rc);
}

StoreDb::~StoreDb() {
    Rollback();
    sqlite3_finalize(m_put);
    sqlite3_finalize(m_erase);
    sqlite3_finalize(m_clear);
    sqlite3_close_v2(m_db);
}

bool StoreDb::Init() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (!Check(sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr))) return false;
    if (sqlite3_db_readonly(m_db, "main") == 1) return Fail(SQLITE_READONLY, "the file is read-only");
    return Check(sqlite3_busy_timeout(m_db, kBusyTimeoutMs)) && QuickCheck() && EnsureSchema() &&
           SwitchToLog() && Exec("PRAGMA synchronous=FULL") && PrepareAll() && ProbeWrite();
}

// Reading normally needs the log's index file beside the store; in a folder we may not write it cannot
// be made, and then the file is read as it stands (immutable: nothing else may be writing it either).
bool StoreDb::InitReadOnly() {
    if (OpenReadOnly("mode=ro") && QuickCheck() && EnsureSchema()) return true;
    if (Classify(m_rc) != Status::Denied) return false;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    return OpenReadOnly("immutable=1") && QuickCheck() && EnsureSchema();
}

bool StoreDb::OpenReadOnly(const char* uriQuery) {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    return Check(sqlite3_open_v2(FileUri(m_path, uriQuery).c_str(), &m_db, flags, nullptr)) &&
           Check(sqlite3_busy_timeout(m_db, kBusyTimeoutMs));
}

// A store that cannot keep its log (a read-only folder) would fail every save; better to know now.
bool StoreDb::SwitchToLog() {
    std::string mode;
    const int rc =
        ForEachRow(m_db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
    if (!Check(rc)) return false;
    return mode == "wal" || Fail(SQLITE_READONLY, "its write-ahead log cannot be created");
}

// One real commit that changes nothing: a file that opens and reads but refuses writes (a read-only folder
// or companion file) is found at open, not at the first save.
bool StoreDb::ProbeWrite() {
    int version = 0;
    const int rc = ForEachRow(m_db, "PRAGMA user_version",
                              [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
    if (!Check(rc) || !Begin()) return false;
    const std::string sql = "PRAGMA user_version=" + std::to_string(version);
    if (Exec(sql.c_str()) && Commit()) return true;
    Rollback();
    return false;
}

bool StoreDb::Check(int rc) {
    m_rc = rc;
    if (rc == SQLITE_OK || rc == SQLITE_DONE) return true;
    m_error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    return false;
}

bool StoreDb::Fail(int rc, const std::string& why) {
    m_rc = rc;
    m_error = why;
    return false;
}

bool StoreDb::Exec(const char* sql) {
    return Check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr));
}

bool StoreDb::QuickCheck() {
    std::string verdict;
    const int rc =
        ForEachRow(m_db, "PRAGMA quick_check(1)", [&](sqlite3_stmt* row) { verdict = ColumnText(row, 0); });
    if (!Check(rc)) return false;
    return verdict == "ok" || Fail(SQLITE_CORRUPT, "damaged: " + verdict);
}

// No tables at all is a new store (given its table when writable); our table is ours; any other database
// belongs to something else and is never written into.
bool StoreDb::EnsureSchema() {
    int tables = 0;
    bool hasPrefs = false;
    const int rc =
        ForEachRow(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* row) {
            ++tables;
            hasPrefs = hasPrefs || ColumnText(row, 0) == "prefs";
        });
    if (!Check(rc)) return false;
    if (hasPrefs) return (m_hasTable = HasExpectedColumns());
    if (tables > 0) return Fail(SQLITE_NOTADB, "wrong schema: no 'prefs' table");
    if (m_access == Access::ReadOnly) return true;
    return (m_hasTable = Exec(kCreateTable));
}

bool StoreDb::HasExpectedColumns() {
    std::map<std::string, int> columns; // name -> position in the primary key (0 = not part of it)
    const int rc = ForEachRow(m_db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        columns[ColumnText(row, 1)] = sqlite3_column_int(row, 5);
    });
    if (!Check(rc)) return false;
    const std::map<std::string, int> expected{{"key", 1}, {"type", 0}, {"value", 0}};
    return columns == expected ||
           Fail(SQLITE_NOTADB, "wrong schema: 'prefs' is not (key PRIMARY KEY, type, value)");
}

bool StoreDb::Prepare(const char* sql, sqlite3_stmt*& stmt) {
    return Check(sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr));
}

bool StoreDb::PrepareAll() {
    return Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)", m_put) &&
           Prepare("DELETE FROM prefs WHERE key = ?1", m_erase) && Prepare("DELETE FROM prefs", m_clear);
}

bool StoreDb::StepOnce(sqlite3_stmt* stmt) {
    const bool ok = Check(sqlite3_step(stmt));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

bool StoreDb::LoadAll(std::unordered_map<std::string, StoreValue>& out,
                      std::unordered_set<std::string>& unreadable) {
    if (!m_hasTable) return true;
    return Check(ForEachRow(m_db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
        if (!LoadRow(row, out)) unreadable.insert(ColumnText(row, 0));
    }));
}

bool StoreDb::LoadRow(sqlite3_stmt* row, std::unordered_map<std::string, StoreValue>& out) {
    const TypeEntry* entry = FindType(ColumnText(row, 1));
    std::optional<StoreValue> value = entry ? entry->read(row, 2) : std::nullopt;
    if (value) out[ColumnText(row, 0)] = std::move(*value);
    return value.has_value();
}

bool StoreDb::Begin() {
    return Exec("BEGIN IMMEDIATE");
}

bool StoreDb::Put(const std::string& key, const StoreValue& value) {
    const char* type = kTypes[value.index()].name;
    const bool bound = Check(BindText(m_put, 1, key)) &&
                       Check(sqlite3_bind_text(m_put, 2, type, -1, SQLITE_STATIC)) &&
                       Check(BindValue(m_put, 3, value));
    if (bound) return StepOnce(m_put);
    sqlite3_clear_bindings(m_put);
    return false;
}

bool StoreDb::Erase(const std::string& key) {
    return Check(BindText(m_erase, 1, key)) && StepOnce(m_erase);
}

bool StoreDb::Clear() {
    return StepOnce(m_clear);
}

bool StoreDb::Commit() {
    return Exec("COMMIT");
}

void StoreDb::Rollback() {
    if (m_db && sqlite3_get_autocommit(m_db) == 0) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace eng
