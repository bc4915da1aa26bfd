#include "engine/store/SetAside.hpp"

#include <filesystem>

namespace eng {
namespace fs = std::filesystem;
namespace {

bool Taken(const std::string& name) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(name, ec));
}

std::string Timestamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

std::string SetAsideName(const std::string& path, std::time_t when) {
    const std::string base = path + ".corrupt-" + Timestamp(when);
    std::string name = base;
    for (int counter = 1; Taken(name); ++counter)
        name = base + "-" + std::to_string(counter);
    return name;
}

std::optional<std::string> MoveAside(const std::string& path, std::string& why) {
    const std::string aside = SetAsideName(path, std::time(nullptr));
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    // A stale log left next to a new empty file would be replayed into it, so the companions go along.
    for (const char* suffix : {"-wal", "-shm"})
        if (Taken(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    return aside;
}

} // namespace eng
