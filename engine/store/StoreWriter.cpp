/*
 * Gathers store changes from its callers and writes them to the database on one background thread.
 * Submit merges each batch into a single pending map under m_mutex and wakes Run, which takes the
 * whole map, lets go of the lock and commits it through CommitBatch as one transaction. The
 * outcome comes back through m_committed, m_error and m_done. After a failure PutBack returns the
 * batch to the pending map, where it waits for the next Submit or Drain.
 */
#include "engine/store/StoreWriter.hpp"

#include <iostream>
#include <utility>

namespace eng {

StoreWriter::StoreWriter(std::unique_ptr<StoreDb> db, std::string path)
    : m_db(std::move(db)), m_path(std::move(path)), m_thread([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    // Drain comes before m_stop so that changes left by a failed commit get one more try; Run by
    // itself only commits what was asked for.
    Drain();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

std::uint64_t StoreWriter::Submit(Changes changes, bool cleared) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(m_mutex);
        // A clear removes the rows older batches would have written, so those go before the new
        // changes are merged in.
        if (cleared) m_pending.clear();
        m_pendingCleared = m_pendingCleared || cleared;
        for (auto& [key, value] : changes)
            m_pending.insert_or_assign(key, std::move(value));
        m_wanted = true;
        ticket = ++m_submitted;
    }
    m_wake.notify_one();
    return ticket;
}

bool StoreWriter::Drain() {
    std::unique_lock lock(m_mutex);
    if (HasPending()) m_wanted = true; // includes the changes of a failed commit: one more try
    m_wake.notify_one();
    // Run resets m_wanted before it commits, so m_busy has to be tested too or the wait could end
    // mid-commit.
    m_done.wait(lock, [&] { return !m_wanted && !m_busy; });
    return m_committed == m_submitted && !HasPending();
}

std::uint64_t StoreWriter::Submitted() const {
    std::lock_guard lock(m_mutex);
    return m_submitted;
}

std::uint64_t StoreWriter::Committed() const {
    std::lock_guard lock(m_mutex);
    return m_committed;
}

std::string StoreWriter::LastError() const {
    std::lock_guard lock(m_mutex);
    return m_error;
}

void StoreWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_wanted || m_stop; });
        if (!m_wanted) return;
        Changes batch = std::move(m_pending);
        // A moved-from map has no guaranteed content, hence the explicit clear.
        m_pending.clear();
        const bool cleared = std::exchange(m_pendingCleared, false);
        // The ticket is read together with the batch. If 4 and 5 were merged, success reports 5; a
        // batch arriving during the commit gets 6 and sets m_wanted again for another round.
        const std::uint64_t ticket = m_submitted;
        m_wanted = false;
        m_busy = true;
        lock.unlock();
        const bool ok = CommitBatch(batch, cleared);
        const std::string error = ok ? std::string() : m_db->LastError();
        lock.lock();
        m_busy = false;
        m_error = error;
        if (ok)
            m_committed = ticket;
        else
            PutBack(std::move(batch), cleared);
        m_done.notify_all();
    }
}

bool StoreWriter::CommitBatch(const Changes& changes, bool cleared) {
    if (!m_db->Begin()) return false;
    bool ok = !cleared || m_db->Clear();
    for (auto it = changes.begin(); ok && it != changes.end(); ++it)
        ok = it->second ? m_db->Put(it->first, *it->second) : m_db->Erase(it->first);
    if (ok && m_db->Commit()) return true;
    m_db->Rollback();
    return false;
}

// Newer changes win over the failed ones, and a newer clear makes them moot.
void StoreWriter::PutBack(Changes failed, bool cleared) {
    std::cerr << "store: could not save '" << m_path << "' (" << m_error
              << "); the changes are kept and the next save tries again\n";
    if (m_pendingCleared) return;
    for (auto& [key, value] : failed)
        m_pending.try_emplace(key, std::move(value));
    m_pendingCleared = cleared;
}

} // namespace eng
