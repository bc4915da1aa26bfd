#pragma once
// Messages from the activity wait here until the main thread delivers them.
//
// The Java side may send from its own threads; the game touches its state only on the main thread.
// The bridge object drains the queue once per frame, so messages arrive between other objects' work,
// in the order sent. The bridge service owns the one queue (Platform::messages).
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class PlatformMessageQueue {
public:
    void Post(std::string name, std::string argument);
    // Takes every waiting message, oldest first.
    std::vector<std::pair<std::string, std::string>> TakeAll();

private:
    std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_messages;
};
