/*
 * Exercises the static Prefs functions, which share one current store: in memory at first, then
 * backed by whichever file was opened last. The tests switch between files and memory and check
 * that pending values are flushed to the file being left and do not leak into the next store. Some
 * results are read back through a separate KeyValueStore once Prefs has let go of the file.
 */
#include "StoreTestDir.hpp"

#include "engine/store/KeyValueStore.hpp"
#include "engine/store/Prefs.hpp"

#include <gtest/gtest.h>

using eng::KeyValueStore;
using eng::Prefs;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // The store behind Prefs outlives a test, so it is reset on both sides to keep values and open
    // files from reaching the next one.
    void SetUp() override { Prefs::Reset(); }
    void TearDown() override { Prefs::Reset(); }

    storetest::TempDir dir;
    std::string first = dir.File("first.db");
    std::string second = dir.File("second.db");
};

TEST_F(PrefsTest, WorksInMemoryBeforeAnyOpen) {
    EXPECT_EQ(Prefs::Path(), "");
    EXPECT_FALSE(Prefs::Store().IsPersistent());
    Prefs::SetInt("coins", 10);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("name", "Ada");
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_EQ(Prefs::GetInt("absent", 77), 77);
    Prefs::DeleteKey("coins");
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("name"));
}

TEST_F(PrefsTest, ResetForgetsEverything) {
    Prefs::SetInt("coins", 10);
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("coins"));
}

TEST_F(PrefsTest, OpeningAnotherFileFlushesAndClosesThePrevious) {
    Prefs::Open(first);
    EXPECT_EQ(Prefs::Path(), first);
    Prefs::SetInt("level", 3); // not saved explicitly
    Prefs::Open(second);
    EXPECT_EQ(Prefs::Path(), second);
    EXPECT_FALSE(Prefs::HasKey("level"));
    Prefs::SetInt("other", 1);
    // Flushes the second file and releases it before the first is examined directly.
    Prefs::Close();
    EXPECT_EQ(KeyValueStore(first).GetInt("level"), 3);
    EXPECT_FALSE(KeyValueStore(first).HasKey("other"));
}

TEST_F(PrefsTest, CloseFlushesAndReturnsToMemory) {
    Prefs::Open(first);
    Prefs::SetString("user", "Bo");
    Prefs::Close();
    EXPECT_EQ(Prefs::Path(), "");
    EXPECT_FALSE(Prefs::HasKey("user"));
    // Set while no file is open, so opening the first file must bring back "Bo" rather than this
    // value.
    Prefs::SetString("user", "memory only");
    Prefs::Open(first);
    EXPECT_EQ(Prefs::GetString("user"), "Bo");
}

TEST_F(PrefsTest, ReopeningTheSameFileKeepsItsValues) {
    Prefs::Open(first);
    Prefs::SetInt("stars", 2);
    // The value was never saved explicitly, so it must be flushed or kept before the file is read
    // again.
    Prefs::Open(first);
    EXPECT_EQ(Prefs::GetInt("stars"), 2);
}

TEST_F(PrefsTest, BadFileNeverEscapesAsAnError) {
    // 300 bytes of 0x7f do not form an SQLite header, so this is not a database. The second path
    // uses first.db as if it were a folder, so no file can be opened there and Prefs ends up in
    // memory with an empty path.
    storetest::WriteBytes(first, std::string(300, '\x7f'));
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Prefs::Open(first));
    EXPECT_NO_THROW(Prefs::Open(dir.File("first.db/cannot/be/here")));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Prefs::Path(), "");
    Prefs::SetInt("x", 1);
    EXPECT_EQ(Prefs::GetInt("x"), 1);
}

} // namespace
