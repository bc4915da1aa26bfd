// The saved game is outside data too: a file another program, a crash or a player edited. Every input
// becomes a store file, either rows of any type and value written by another program into a table of our
// shape, or the raw bytes as the whole file. Opening it must never crash, every key must read as each
// type, and what the game then saves must read back after a reopen.
#include "engine/store/KeyValueStore.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path& Dir() {
    static const fs::path dir =
        fs::temp_directory_path() / ("trotvale-fuzz-store-" + std::to_string(getpid()));
    return dir;
}

// Rows are separated by '\n': byte 0 picks the declared type and byte 1 the value's storage class; then
// the key up to the first '=', then the value.
void WriteRows(const std::string& path, std::string_view rows) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &put, nullptr);
    constexpr const char* kTypes[] = {"int", "float", "string", "blob"};
    while (!rows.empty()) {
        const size_t end = rows.find('\n');
        std::string_view row = rows.substr(0, end);
        rows = end == std::string_view::npos ? std::string_view() : rows.substr(end + 1);
        if (row.size() < 2) continue;
        const int type = row[0] & 3, storage = row[1] % 5;
        row.remove_prefix(2);
        const size_t eq = row.find('=');
        const std::string key(row.substr(0, eq));
        const std::string value(eq == std::string_view::npos ? std::string_view() : row.substr(eq + 1));
        sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(put, 2, kTypes[type], -1, SQLITE_STATIC);
        switch (storage) {
        case 0:
            sqlite3_bind_int64(put, 3, std::strtoll(value.c_str(), nullptr, 10));
            break;
        case 1:
            sqlite3_bind_double(put, 3, std::strtod(value.c_str(), nullptr));
            break;
        case 2:
            sqlite3_bind_text(put, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            break;
        case 3:
            sqlite3_bind_blob(put, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(put, 3);
            break;
        }
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
}

std::vector<std::string> KeysOf(std::string_view rows) {
    std::vector<std::string> keys{"absent"};
    for (size_t start = 0; start < rows.size();) {
        const size_t end = std::min(rows.find('\n', start), rows.size());
        const std::string_view row = rows.substr(start, end - start);
        if (row.size() >= 2) keys.emplace_back(row.substr(2, row.find('=', 2) - 2));
        start = end + 1;
    }
    return keys;
}

void ReadEveryWay(eng::KeyValueStore& store, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        store.HasKey(key);
        store.GetInt(key, 1);
        store.GetFloat(key, 2.0f);
        store.GetString(key, "3");
        store.GetInt(key, 4);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::error_code ec;
    fs::remove_all(Dir(), ec);
    fs::create_directories(Dir());
    const std::string path = (Dir() / "save.db").string();
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        std::ofstream(path, std::ios::binary) << body;
    else
        WriteRows(path, body);
    const std::vector<std::string> keys = KeysOf(body);
    {
        eng::KeyValueStore store(path);
        ReadEveryWay(store, keys);
        store.SetString("written", std::string(body.substr(0, 64)));
        if (store.IsPersistent() && !store.Save()) std::abort();
    }
    eng::KeyValueStore reopened(path);
    if (reopened.IsPersistent() && reopened.GetString("written") != body.substr(0, 64)) std::abort();
    ReadEveryWay(reopened, keys);
    return 0;
}
