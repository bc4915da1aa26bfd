/*
 * Guards one vector with a mutex; TakeAll swaps it out whole, so handlers run without the lock.
 */
#include "platform/PlatformMessageQueue.hpp"

void PlatformMessageQueue::Post(std::string name, std::string argument) {
    std::lock_guard lock(m_mutex);
    m_messages.emplace_back(std::move(name), std::move(argument));
}

std::vector<std::pair<std::string, std::string>> PlatformMessageQueue::TakeAll() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_messages, {});
}
