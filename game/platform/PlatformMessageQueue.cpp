#include "platform/PlatformMessageQueue.hpp"

void PlatformMessageQueue::Post(std::string name, std::string argument) {
    std::lock_guard lock(s_mutex);
    s_messages.emplace_back(std::move(name), std::move(argument));
}

std::vector<std::pair<std::string, std::string>> PlatformMessageQueue::TakeAll() {
    std::lock_guard lock(s_mutex);
    return std::exchange(s_messages, {});
}

void PlatformMessageQueue::Reset() {
    std::lock_guard lock(s_mutex);
    s_messages.clear();
}
