#pragma once
// Messages from the activity wait here until the main thread delivers them.
//
// The Java side may send from its own threads; the game touches its state only on the main thread.
// The bridge object drains the queue once per frame, so messages arrive between other objects' work,
// in the order sent.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class PlatformMessageQueue {
public:
    static void Post(std::string name, std::string argument);
    // Takes every waiting message, oldest first.
    static std::vector<std::pair<std::string, std::string>> TakeAll();
    static void Reset();

private:
    static inline std::mutex s_mutex;
    static inline std::vector<std::pair<std::string, std::string>> s_messages;
};
