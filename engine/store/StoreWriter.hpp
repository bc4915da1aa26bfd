#pragma once
// Commits the store's changes on a thread of its own, so that a save never holds up a frame.
//
// Design: a save hands over a batch (the changed keys with their new values, or nothing for a deleted row)
// and returns at once; batches that arrive while a commit runs are merged, so a burst of saves costs one
// commit. Each batch gets a ticket, and Committed() tells up to which ticket everything is on disk: only
// those count as saved, and a killed process loses at most the batches after it. The commit is the same
// WAL append with synchronous=FULL as before (see StoreDb.hpp); it is merely no longer paid on the frame.
//
// A failed commit (disk full, file locked) puts its changes back beneath any newer ones and is retried
// with the next batch or Drain(), so nothing written is dropped while the game runs on.
#include "engine/store/StoreDb.hpp"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace eng {

class StoreWriter {
public:
    // nullopt: the row goes.
    using Changes = std::unordered_map<std::string, std::optional<StoreValue>>;

    // Takes over a database that opened Ok; from now on only the writer's thread touches it.
    // `path` names the file in messages.
    StoreWriter(std::unique_ptr<StoreDb> db, std::string path);
    // Drains, then stops the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues `changes` (after removing every row first when `cleared`) and returns their ticket.
    std::uint64_t Submit(Changes changes, bool cleared);
    // Waits until every batch so far was tried (failed ones once more); true when all are on disk.
    bool Drain();
    // The ticket of the last batch submitted.
    std::uint64_t Submitted() const;
    // Every batch up to this ticket is on disk.
    std::uint64_t Committed() const;
    // Why the last commit failed; empty after a success.
    std::string LastError() const;

private:
    void Run();
    bool CommitBatch(const Changes& changes, bool cleared);
    void PutBack(Changes failed, bool cleared);
    bool HasPending() const { return !m_pending.empty() || m_pendingCleared; }

    std::unique_ptr<StoreDb> m_db;
    std::string m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // work to do, or stop
    std::condition_variable m_done; // a commit ended
    Changes m_pending;
    bool m_pendingCleared = false;
    bool m_wanted = false; // a commit of the pending changes was asked for
    bool m_busy = false;   // a commit runs outside the lock
    bool m_stop = false;
    std::uint64_t m_submitted = 0;
    std::uint64_t m_committed = 0;
    std::string m_error;
    std::thread m_thread; // last: it starts once everything above exists
};

} // namespace eng
