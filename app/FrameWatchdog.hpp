#pragma once
// Ends the program when one frame runs for too long: a loop that never returns cannot report itself, so
// a thread of its own watches the frame count and, once it has stood still for the budget, says where
// the game was and exits with status 1.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class FrameWatchdog {
public:
    explicit FrameWatchdog(double budgetSeconds);
    ~FrameWatchdog();
    FrameWatchdog(const FrameWatchdog&) = delete;
    FrameWatchdog& operator=(const FrameWatchdog&) = delete;

    // A frame has ended.
    void Tick();
    void SetScene(const std::string& scene);

private:
    void Watch();

    double m_budget;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    uint64_t m_ticks = 0;
    std::string m_scene;
    bool m_stop = false;
    std::thread m_thread;
};
