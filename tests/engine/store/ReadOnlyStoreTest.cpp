// A sound save that the system will not let the game write is played read-only: never set aside, never
// replaced by a new game. The body of each case runs as a user who really cannot write (see
// support/Unprivileged.hpp), because root would write through any file mode.
#include "StoreTestDir.hpp"
#include "support/Unprivileged.hpp"

#include "engine/store/KeyValueStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

using eng::KeyValueStore;
namespace fs = std::filesystem;

namespace {

struct Lock {
    const char* name;
    bool fileWritable;
    bool folderWritable;
};

const Lock kLocks[] = {
    {"ReadOnlyFile", false, true},
    {"ReadOnlyFolder", true, false},
    {"ReadOnlyFileAndFolder", false, false},
};

class ReadOnlyStoreTest : public ::testing::TestWithParam<Lock> {
protected:
    void SetUp() override {
        {
            KeyValueStore store(path);
            store.SetInt("progress", 42);
            store.SetString("name", "Ada");
        }
        original = storetest::ReadBytes(path);
        const Lock& lock = GetParam();
        chmod(path.c_str(), lock.fileWritable ? 0644 : 0444);
        chmod(dir.Path().c_str(), lock.folderWritable ? 0755 : 0555);
        if (lock.fileWritable) testsupport::GiveToBody(path);
        if (lock.folderWritable) testsupport::GiveToBody(dir.Path());
    }

    storetest::TempDir dir{"store-ro"};
    std::string path = dir.File("prefs.db");
    std::string original;
};

// What the child saw, one fact a line, followed by everything the store said.
int OpenAndTryToSave(const std::string& path) {
    KeyValueStore store(path);
    std::printf("readonly=%d persistent=%d path=%d\n", store.IsReadOnly(), store.IsPersistent(),
                store.Path() == path);
    std::printf("progress=%d name=%s\n", store.GetInt("progress"), store.GetString("name").c_str());
    store.SetInt("progress", 43);
    const bool saved = store.Save() || store.Save();
    std::printf("saved=%d progress=%d\n", saved, store.GetInt("progress"));
    std::fflush(stdout);
    return 0;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_P(ReadOnlyStoreTest, PlaysTheSavedProgressSaysSoOnceAndRenamesNothing) {
    const auto run = testsupport::RunUnprivileged([&] { return OpenAndTryToSave(path); });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("readonly=1 persistent=0 path=1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("progress=42 name=Ada"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("saved=0 progress=43"), std::string::npos) << run.output;
    EXPECT_EQ(Count(run.output, "will not be saved"), 1u) << run.output;
    EXPECT_EQ(Count(run.output, "store:"), 1u) << run.output;

    EXPECT_TRUE(dir.Entries("prefs.db.corrupt-").empty());
    EXPECT_EQ(storetest::ReadBytes(path), original);
    chmod(dir.Path().c_str(), 0755);
    chmod(path.c_str(), 0644);
    EXPECT_EQ(KeyValueStore(path).GetInt("progress"), 42);
}

INSTANTIATE_TEST_SUITE_P(Locks, ReadOnlyStoreTest, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// The other way round: the same child, given write access, saves. So the cases above fail for the
// reason they name and not because the child cannot reach the file at all.
TEST(ReadOnlyStoreControlTest, AWritableStoreSavesFromTheSameChild) {
    storetest::TempDir dir{"store-rw"};
    const std::string path = dir.File("prefs.db");
    { KeyValueStore(path).SetInt("progress", 42); }
    testsupport::GiveToBody(dir.Path());
    testsupport::GiveToBody(path);
    const auto run = testsupport::RunUnprivileged([&] { return OpenAndTryToSave(path); });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("readonly=0 persistent=1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("saved=1"), std::string::npos) << run.output;
    EXPECT_EQ(KeyValueStore(path).GetInt("progress"), 43);
}

// A damaged file in a folder that cannot be written cannot be set aside either: the game runs from
// memory and the file is left exactly as it was.
TEST(ReadOnlyStoreControlTest, DamagedFileInAReadOnlyFolderIsLeftAsItIs) {
    storetest::TempDir dir{"store-ro-bad"};
    const std::string path = dir.File("prefs.db");
    storetest::WriteBytes(path, "coins=100\n" + std::string(600, '#'));
    chmod(dir.Path().c_str(), 0555);
    const auto run = testsupport::RunUnprivileged([&] {
        KeyValueStore store(path);
        std::printf("persistent=%d readonly=%d\n", store.IsPersistent(), store.IsReadOnly());
        return 0;
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("persistent=0 readonly=0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("memory-only"), std::string::npos) << run.output;
    EXPECT_TRUE(dir.Entries("prefs.db.corrupt-").empty());
    EXPECT_EQ(storetest::ReadBytes(path), "coins=100\n" + std::string(600, '#'));
}

} // namespace
