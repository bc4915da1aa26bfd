#pragma once
// The persistent key-value store of saved games.
//
// Design: a class-wide facade (`Prefs::GetInt(...)`) over one open `KeyValueStore`, because the game
// reads and writes saved values from everywhere and there is only ever one save file. Values live in
// SQLite (`prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','float','string')), value)`)
// so a saved game can be inspected with the sqlite3 tool. Writes go to an in-memory cache; `Save()` hands
// them to the store's writer thread, which commits them in one transaction off the frame, so the game may
// flush from any path without a stall. `Drain()` waits for that commit: shutdown and scene changes call
// it, and from then on the values survive the process being killed (see KeyValueStore.hpp).
#include <memory>
#include <optional>
#include <string>

namespace eng {

class KeyValueStore; // engine/store/KeyValueStore.hpp

class Prefs {
public:
    // Opens (or creates) the store at `path`. A file that is not a valid store is renamed aside
    // ("<path>.corrupt-<timestamp>"), reported on stderr and replaced by an empty store; a sound one that
    // cannot be written is opened read-only (see KeyValueStore.hpp for every case).
    static void Open(const std::string& path);
    // Opens a store in memory only (the default until Open is called, so nothing ever crashes).
    static void OpenInMemory();
    // Commits pending writes and closes the file; later calls use a fresh in-memory store.
    static void Close();
    // The open file; empty while the store lives in memory only.
    static const std::string& Path();
    // Back to a fresh in-memory store, as at program start (for tests).
    static void Reset();

    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Flush without waiting: everything written so far is on its way to disk.
    static void Save();
    // Everything written so far is on disk when this returns true (false: read-only, or the commit failed
    // and was reported; the changes stay queued).
    static bool Drain();

    static KeyValueStore& Store();
};

} // namespace eng
