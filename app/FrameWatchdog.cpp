/*
 * A thread samples the frame count under the mutex and ends the process once the count has stood
 * still for the budget.
 */
#include "FrameWatchdog.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

// m_thread is declared last, so the mutex, the counters and the stop flag exist before Watch uses
// them.
FrameWatchdog::FrameWatchdog(double budgetSeconds) : m_budget(budgetSeconds), m_thread([this] { Watch(); }) {}

FrameWatchdog::~FrameWatchdog() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void FrameWatchdog::Tick() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_ticks;
}

void FrameWatchdog::SetScene(const std::string& scene) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scene = scene;
}

void FrameWatchdog::Watch() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_mutex);
    uint64_t seen = m_ticks;
    Clock::time_point since = Clock::now();
    while (!m_stop) {
        // The wait releases the mutex, so Tick is not held up; a hang is noticed within about 250
        // ms of the budget.
        m_wake.wait_for(lock, std::chrono::milliseconds(250));
        if (m_ticks != seen) {
            seen = m_ticks;
            since = Clock::now();
            continue;
        }
        if (std::chrono::duration<double>(Clock::now() - since).count() < m_budget) continue;
        // The game's thread is stuck inside a frame: the scene it last named is all there is to say.
        std::fprintf(stderr, "trotvale: hang: frame %llu in %s has run for more than %.0f s\n",
                     static_cast<unsigned long long>(seen), m_scene.c_str(), m_budget);
        std::fflush(stderr);
        // Leaves without running destructors, which could wait on the stuck thread.
        std::_Exit(1);
    }
}
