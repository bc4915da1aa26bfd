#include "engine/store/StoreDb.hpp"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <iostream>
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

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace

StoreDb::StoreDb(const std::string& path) : m_path(path) {
    if (Init())
        m_status = Status::Ok;
    else
        m_status = IsBusy(m_rc) ? Status::Busy : Status::Invalid;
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
    if (sqlite3_db_readonly(m_db, "main") == 1) return Fail("the file is read-only");
    return Check(sqlite3_busy_timeout(m_db, kBusyTimeoutMs)) && QuickCheck() && EnsureSchema() &&
           Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") && PrepareAll();
}

bool StoreDb::Check(int rc) {
    m_rc = rc;
    if (rc == SQLITE_OK || rc == SQLITE_DONE) return true;
    m_error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    return false;
}

bool StoreDb::Fail(const std::string& why) {
    m_rc = SQLITE_ERROR;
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
    return verdict == "ok" || Fail("damaged: " + verdict);
}

// No tables at all is a new store; our table is ours; any other database belongs to something else and is
// never written into.
bool StoreDb::EnsureSchema() {
    int tables = 0;
    bool hasPrefs = false;
    const int rc =
        ForEachRow(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* row) {
            ++tables;
            hasPrefs = hasPrefs || ColumnText(row, 0) == "prefs";
        });
    if (!Check(rc)) return false;
    if (hasPrefs) return HasExpectedColumns();
    if (tables > 0) return Fail("wrong schema: no 'prefs' table");
    return Exec(kCreateTable);
}

bool StoreDb::HasExpectedColumns() {
    std::map<std::string, int> columns; // name -> position in the primary key (0 = not part of it)
    const int rc = ForEachRow(m_db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        columns[ColumnText(row, 1)] = sqlite3_column_int(row, 5);
    });
    if (!Check(rc)) return false;
    const std::map<std::string, int> expected{{"key", 1}, {"type", 0}, {"value", 0}};
    return columns == expected || Fail("wrong schema: 'prefs' is not (key PRIMARY KEY, type, value)");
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

bool StoreDb::LoadAll(std::unordered_map<std::string, StoreValue>& out) {
    return Check(ForEachRow(m_db, "SELECT key, type, value FROM prefs",
                            [&](sqlite3_stmt* row) { LoadRow(row, out); }));
}

void StoreDb::LoadRow(sqlite3_stmt* row, std::unordered_map<std::string, StoreValue>& out) {
    const std::string key = ColumnText(row, 0);
    const std::string type = ColumnText(row, 1);
    const TypeEntry* entry = FindType(type);
    std::optional<StoreValue> value = entry ? entry->read(row, 2) : std::nullopt;
    if (value)
        out[key] = std::move(*value);
    else
        std::cerr << "store: skipping key '" << key << "' in '" << m_path << "': its value is not a valid "
                  << type << "\n";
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
