/*
 * Checks what KeyValueStore does when the file it is given cannot serve as its database. Files
 * with bad content are moved aside under a timestamped name and replaced by an empty store, while
 * a folder, an uncreatable path or a locked file is left alone and the store works from memory.
 * Small functions with one shared signature produce the bad files, so that a single parameterised
 * test covers them. The store reports on stderr, so tests capture it around the constructor.
 */
#include "StoreTestDir.hpp"

#include "engine/store/KeyValueStore.hpp"
#include "engine/store/SetAside.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

using eng::KeyValueStore;
namespace fs = std::filesystem;

namespace {

// Talks to SQLite directly, so that a well-formed database can be given a schema the store itself
// would not create.
void MakeDb(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void RandomBytes(const std::string& path) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(1234);
    std::string bytes(8192, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng());
    storetest::WriteBytes(path, bytes);
}

void PlainText(const std::string& path) {
    storetest::WriteBytes(path, "coins=100\nname=Ada\n");
}
void WrongColumns(const std::string& path) {
    // The table name alone is not enough: the file must be rejected although it is a valid
    // database with a prefs table.
    MakeDb(path, "CREATE TABLE prefs(name TEXT, value);");
}
void ForeignDb(const std::string& path) {
    // A healthy database of some other kind must be set aside as well, not taken over by adding a
    // table to it.
    MakeDb(path, "CREATE TABLE scores(player TEXT, points INT);");
}

// A real store large enough to span many pages, cut to `keep` of its size.
void TruncatedStore(const std::string& path, double keep) {
    {
        // The inner scope closes the store before the file is measured and cut, so no open
        // connection can write to it afterwards.
        KeyValueStore store(path);
        for (int i = 0; i < 2000; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    }
    // The values alone take 2000 * 100 = 200,000 bytes, so cutting at half loses many whole pages.
    fs::resize_file(path, static_cast<std::uintmax_t>(static_cast<double>(fs::file_size(path)) * keep));
}
void TruncatedHalf(const std::string& path) {
    TruncatedStore(path, 0.5);
}
void TruncatedHeader(const std::string& path) {
    // Of a 300,000 byte file this keeps 150 bytes, less than the smallest SQLite page of 512.
    TruncatedStore(path, 0.0005);
}

void DirectoryInTheWay(const std::string& path) {
    fs::create_directory(path);
    // Gives the folder some content, so that a test can tell whether it was touched.
    storetest::WriteBytes(path + "/inside", "x");
}

struct BadFile {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    void (*make)(const std::string& path);
};

// DirectoryInTheWay is not listed because a folder is not moved aside, so the expectations below
// do not fit it.
const BadFile kBadFiles[] = {
    {"RandomBytes", RandomBytes}, {"PlainText", PlainText},         {"WrongColumns", WrongColumns},
    {"ForeignDb", ForeignDb},     {"TruncatedHalf", TruncatedHalf}, {"TruncatedHeader", TruncatedHeader},
};

class CorruptStoreTest : public ::testing::TestWithParam<BadFile> {
protected:
    // Declared before path, whose initialiser uses it; members are initialised in order of
    // declaration.
    storetest::TempDir dir;
    std::string path = dir.File("prefs.db");
};

TEST_P(CorruptStoreTest, IsMovedAsideReportedAndReplacedByAnEmptyStore) {
    GetParam().make(path);
    // Read before the store opens, since afterwards this path holds the replacement.
    const std::string original = storetest::ReadBytes(path);

    testing::internal::CaptureStderr();
    {
        KeyValueStore store(path);
        const std::string err = testing::internal::GetCapturedStderr();
        // The replacement is a real file at the same path, not the fallback to memory.
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.Path(), path);
        EXPECT_EQ(store.Count(), 0u);
        // One newline means the whole report is a single line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("not a valid store"), std::string::npos) << err;

        const auto aside = dir.Entries("prefs.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(err.find(aside[0]), std::string::npos) << err;
        EXPECT_EQ(storetest::ReadBytes(aside[0]), original) << "set aside untouched";
        store.SetInt("after", 1);
        EXPECT_TRUE(store.Save());
    }
    testing::internal::CaptureStderr();
    // The first store was closed at the end of its scope. Opening the file again without any
    // message shows that the replacement is a valid store.
    KeyValueStore reopened(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(reopened.GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, CorruptStoreTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class StoreRecoveryTest : public ::testing::Test {
protected:
    storetest::TempDir dir;
    std::string path = dir.File("prefs.db");
};

TEST_F(StoreRecoveryTest, EmptyFileIsANewStoreNotACorruptOne) {
    // SQLite treats a zero-byte file as an empty database, so there is nothing to set aside.
    storetest::WriteBytes(path, "");
    testing::internal::CaptureStderr();
    KeyValueStore store(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(dir.Entries("prefs.db.corrupt-").empty());
}

TEST_F(StoreRecoveryTest, MissingFolderIsCreated) {
    // Neither "a" nor "a/b" exists yet. Each temporary store is destroyed at the end of its
    // statement, so the second one has to read the value from disk.
    const std::string nested = dir.File("a/b/prefs.db");
    { KeyValueStore(nested).SetInt("x", 1); }
    EXPECT_EQ(KeyValueStore(nested).GetInt("x"), 1);
}

TEST_F(StoreRecoveryTest, SetAsideNamesCountUpWhenTaken) {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March and the name contains
    // 20240305.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 6;
    when.tm_min = 7;
    when.tm_sec = 8;
    // Lets mktime work out daylight saving. The name is expected in local time, so the test does
    // not depend on the time zone.
    when.tm_isdst = -1;
    const std::time_t t = std::mktime(&when);
    const std::string base = path + ".corrupt-20240305-060708";
    EXPECT_EQ(eng::SetAsideName(path, t), base);
    // Even an empty file makes a name count as taken.
    storetest::WriteBytes(base, "");
    EXPECT_EQ(eng::SetAsideName(path, t), base + "-1");
    storetest::WriteBytes(base + "-1", "");
    EXPECT_EQ(eng::SetAsideName(path, t), base + "-2");
}

TEST_F(StoreRecoveryTest, RepeatedCorruptionKeepsEveryCopy) {
    for (int round = 0; round < 3; ++round) {
        // The round number makes each copy distinguishable later.
        storetest::WriteBytes(path, "broken " + std::to_string(round) + std::string(200, '#'));
        testing::internal::CaptureStderr();
        KeyValueStore store(path);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.IsPersistent());
    }
    const auto aside = dir.Entries("prefs.db.corrupt-");
    // Rounds can fall within the same second, so this relies on the counted suffix to keep a later
    // copy from replacing an earlier one.
    ASSERT_EQ(aside.size(), 3u);
    // The first eight characters, such as "broken 0", identify a copy, and a set makes the
    // comparison independent of the listing order.
    std::set<std::string> contents;
    for (const auto& file : aside)
        contents.insert(storetest::ReadBytes(file).substr(0, 8));
    EXPECT_EQ(contents, (std::set<std::string>{"broken 0", "broken 1", "broken 2"}));
}

// An old log next to a fresh empty file would be replayed into it, so it goes aside with the bad file.
// (Through the store a bad file never keeps its log to the move: a log with whole pages makes any file
// readable, and SQLite drops one without, so the move itself is checked.)
TEST_F(StoreRecoveryTest, LogFilesGoAsideWithTheirDatabase) {
    // The empty suffix is the database itself, whose content is marked "main".
    for (const char* suffix : {"", "-wal", "-shm"})
        storetest::WriteBytes(path + suffix, std::string("bytes of ") + (*suffix ? suffix : "main"));
    std::string why;
    const auto aside = eng::MoveAside(path, why);
    ASSERT_TRUE(aside.has_value()) << why;
    // The suffix goes after the new name, so all three share the prefix. SQLite looks for a log
    // under the database's name plus "-wal", so the moved files still belong together.
    EXPECT_EQ(dir.Entries("prefs.db.corrupt-").size(), 3u);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
        EXPECT_EQ(storetest::ReadBytes(*aside + suffix),
                  std::string("bytes of ") + (*suffix ? suffix : "main"));
    }
}

// A folder is not a bad save file: it may hold anything, so it is neither moved nor written into.
TEST_F(StoreRecoveryTest, FolderInPlaceOfTheFileIsLeftAloneAndMemoryIsUsed) {
    DirectoryInTheWay(path);
    testing::internal::CaptureStderr();
    KeyValueStore store(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_NE(err.find("folder"), std::string::npos) << err;
    EXPECT_NE(err.find("memory-only"), std::string::npos) << err;
    EXPECT_TRUE(dir.Entries("prefs.db.corrupt-").empty());
    EXPECT_EQ(storetest::ReadBytes(path + "/inside"), "x");
    store.SetInt("x", 1);
    // Saving succeeds in memory-only mode too: having no file is not treated as a failed save.
    EXPECT_TRUE(store.Save());
    // Counts the folder's entries; the only one is still "inside".
    EXPECT_EQ(std::distance(fs::directory_iterator(path), fs::directory_iterator()), 1);
}

TEST_F(StoreRecoveryTest, UncreatableFileFallsBackToMemory) {
    // A regular file where a folder is needed makes creation fail whatever the user's permissions
    // are.
    storetest::WriteBytes(dir.File("notAFolder"), "keep me");
    const std::string impossible = dir.File("notAFolder/prefs.db");
    testing::internal::CaptureStderr();
    KeyValueStore store(impossible);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("memory-only"), std::string::npos) << err;
    EXPECT_NE(err.find(impossible), std::string::npos) << err;
    EXPECT_NE(err.find("folder '" + dir.File("notAFolder") + "' cannot be created"), std::string::npos)
        << err;
    EXPECT_FALSE(store.IsPersistent());
    // An empty path tells callers that no file is behind the store.
    EXPECT_EQ(store.Path(), "");
    store.SetInt("still", 4);
    EXPECT_EQ(store.GetInt("still"), 4);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(storetest::ReadBytes(dir.File("notAFolder")), "keep me");
}

TEST_F(StoreRecoveryTest, FileLockedByAnotherProgramIsLeftAlone) {
    { KeyValueStore(path).SetInt("progress", 42); }
    // A second connection in the same process plays the other program. Its exclusive transaction
    // keeps other connections from reading or writing.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    testing::internal::CaptureStderr();
    {
        KeyValueStore store(path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store.IsPersistent());
        // A locked file is reported differently from a corrupt one, because its content is fine
        // and moving it would take away the saved progress.
        EXPECT_NE(err.find("in use"), std::string::npos) << err;
    }
    // Releases the lock, so that the last line can open the file and find 42 unchanged.
    sqlite3_close(other);
    EXPECT_TRUE(dir.Entries("prefs.db.corrupt-").empty());
    EXPECT_EQ(KeyValueStore(path).GetInt("progress"), 42);
}

} // namespace
