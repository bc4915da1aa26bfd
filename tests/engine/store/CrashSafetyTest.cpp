// A child process writes to the store and is killed with SIGKILL, so no destructor or exit handler runs;
// the parent then reopens the file and checks what survived.
#include "StoreTestDir.hpp"

#include "engine/store/KeyValueStore.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

using eng::KeyValueStore;

namespace {

// Runs `body` in a child that reports progress as ints on a pipe. Kill() ends it with SIGKILL.
class Child {
public:
    template <class F> explicit Child(F body) {
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            body(fds[1]);
            for (;;)
                pause();
        }
        close(fds[1]);
        m_read = fds[0];
    }
    ~Child() {
        Kill();
        if (m_read >= 0) close(m_read);
    }

    bool Started() const { return m_pid > 0; }

    // Next report, or nothing after `timeout` or when the child is gone.
    std::optional<int> Next(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        pollfd pfd{m_read, POLLIN, 0};
        int value = 0;
        if (poll(&pfd, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
        if (read(m_read, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) return std::nullopt;
        return value;
    }

    // True when the child was still running and died of SIGKILL.
    bool Kill() {
        if (m_pid <= 0) return false;
        kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t m_pid = -1;
    int m_read = -1;
};

void Report(int fd, int value) {
    if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(3);
}

class CrashSafetyTest : public ::testing::Test {
protected:
    storetest::TempDir dir;
    std::string path = dir.File("prefs.db");
};

TEST_F(CrashSafetyTest, SavedValuesSurviveAKillAndUnsavedOnesLeaveNoTrace) {
    { KeyValueStore(path).SetString("old", "from before"); }
    Child child([&](int fd) {
        auto* store = new KeyValueStore(path); // never destroyed: the kill comes first
        store->SetInt("coins", 500);
        store->SetString("name", "Ada");
        store->Save();
        store->SetInt("coins", 1);
        store->SetInt("unsaved", 2);
        store->DeleteKey("name");
        store->DeleteAll();
        Report(fd, 1);
    });
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(child.Next(), 1);
    ASSERT_TRUE(child.Kill());

    testing::internal::CaptureStderr();
    KeyValueStore reopened(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(reopened.GetInt("coins"), 500);
    EXPECT_EQ(reopened.GetString("name"), "Ada");
    EXPECT_EQ(reopened.GetString("old"), "from before");
    EXPECT_FALSE(reopened.HasKey("unsaved"));
}

constexpr int kKeysPerRound = 200;

// Rewrites every key with the round number, saving after each round, until killed.
void SaveRoundsForever(const std::string& path, int fd) {
    auto* store = new KeyValueStore(path);
    const std::string padding(150, '.');
    for (int round = store->GetInt("round") + 1;; ++round) {
        for (int k = 0; k < kKeysPerRound; ++k)
            store->SetString("key" + std::to_string(k), std::to_string(round) + padding);
        store->SetInt("round", round);
        if (!store->Save()) _exit(4);
        Report(fd, round);
    }
}

// Every key must hold the same round: a save is all or nothing.
void ExpectOneCompleteRound(KeyValueStore& store, int atLeast) {
    const int round = store.GetInt("round", -1);
    EXPECT_GE(round, atLeast);
    const std::string expected = std::to_string(round) + std::string(150, '.');
    for (int k = 0; k < kKeysPerRound; ++k)
        ASSERT_EQ(store.GetString("key" + std::to_string(k)), expected) << "key" << k;
}

TEST_F(CrashSafetyTest, KillDuringSavesLeavesTheLastCompleteSave) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        int acknowledged = 0;
        {
            Child child([&](int fd) { SaveRoundsForever(path, fd); });
            ASSERT_TRUE(child.Started());
            for (int seen = 0; seen < 2; ++seen)
                acknowledged = child.Next().value_or(-1);
            ASSERT_GT(acknowledged, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(700 * attempt));
            ASSERT_TRUE(child.Kill());
            while (auto later = child.Next(std::chrono::milliseconds(0)))
                acknowledged = *later;
        }
        testing::internal::CaptureStderr();
        KeyValueStore reopened(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(reopened.IsPersistent());
        ExpectOneCompleteRound(reopened, acknowledged);
    }
}

// The frame's flush: rounds are handed to the writer thread without waiting, and a round is reported
// only once the store says its batch is on disk. Whatever the kill interrupts, the file holds one
// complete round, never older than the last one reported saved.
void SaveRoundsInBackgroundForever(const std::string& path, int fd) {
    auto* store = new KeyValueStore(path);
    const std::string padding(150, '.');
    std::vector<std::pair<std::uint64_t, int>> waiting; // ticket, round
    for (int round = store->GetInt("round") + 1;; ++round) {
        for (int k = 0; k < kKeysPerRound; ++k)
            store->SetString("key" + std::to_string(k), std::to_string(round) + padding);
        store->SetInt("round", round);
        waiting.emplace_back(store->SaveSoon(), round);
        int saved = 0;
        while (!waiting.empty() && store->IsSaved(waiting.front().first)) {
            saved = waiting.front().second;
            waiting.erase(waiting.begin());
        }
        if (saved > 0) Report(fd, saved);
    }
}

TEST_F(CrashSafetyTest, KillDuringBackgroundSavesKeepsEveryRoundReportedSaved) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        int acknowledged = 0;
        {
            Child child([&](int fd) { SaveRoundsInBackgroundForever(path, fd); });
            ASSERT_TRUE(child.Started());
            for (int seen = 0; seen < 2; ++seen)
                acknowledged = child.Next().value_or(-1);
            ASSERT_GT(acknowledged, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(700 * attempt));
            ASSERT_TRUE(child.Kill());
            while (auto later = child.Next(std::chrono::milliseconds(0)))
                acknowledged = *later;
        }
        testing::internal::CaptureStderr();
        KeyValueStore reopened(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(reopened.IsPersistent());
        ExpectOneCompleteRound(reopened, acknowledged);
    }
}

// A scene change or a shutdown drains: once Save() returns, the values written by SaveSoon() before it
// are on disk, even if the process dies at once.
TEST_F(CrashSafetyTest, SaveDrainsWhatSaveSoonQueued) {
    Child child([&](int fd) {
        auto* store = new KeyValueStore(path);
        for (int i = 1; i <= 50; ++i) {
            store->SetInt("coins", i);
            store->SaveSoon();
        }
        store->SetString("name", "Ada");
        store->SaveSoon();
        if (!store->Save()) _exit(4);
        Report(fd, 1);
    });
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(child.Next(), 1);
    ASSERT_TRUE(child.Kill());
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetInt("coins"), 50);
    EXPECT_EQ(reopened.GetString("name"), "Ada");
}

} // namespace
