/*
 * Answers the device queries from the operating system and Screen, and keeps the one current
 * device that Get hands out. It starts as a desktop device on first use, and null given to Set
 * brings the desktop back, so Get always has one. Set and Reset drop the old device, so a
 * reference from Get should not be kept across them.
 */
#include "engine/core/Device.hpp"

#include "engine/core/Screen.hpp"

#include <chrono>
#include <ctime>
#include <unistd.h>

namespace eng {
namespace {

std::shared_ptr<IDevice>& Current() {
    static std::shared_ptr<IDevice> device = std::make_shared<DesktopDevice>();
    return device;
}

} // namespace

int DesktopDevice::ScreenWidth() const {
    return Screen::width();
}
int DesktopDevice::ScreenHeight() const {
    return Screen::height();
}

// The desktop has no cheap portable query for video memory; report a typical desktop figure, which only
// chooses the effects level.
int DesktopDevice::GraphicsMemoryMB() const {
    return 2048;
}

int DesktopDevice::SystemMemoryMB() const {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 4096;
    // The product is taken in 64 bits: 4194304 pages of 4096 bytes give 16384 MB, where a 32-bit
    // long would overflow.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

LocalDateTime DesktopDevice::LocalNow() const {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,          tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     static_cast<int>(ms)};
}

IDevice& Device::Get() {
    return *Current();
}

void Device::Set(std::shared_ptr<IDevice> device) {
    Current() = device ? std::move(device) : std::make_shared<DesktopDevice>();
}

void Device::Reset() {
    Current() = std::make_shared<DesktopDevice>();
}

} // namespace eng
