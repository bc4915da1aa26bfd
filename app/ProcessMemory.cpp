/*
 * Reads kB figures from /proc/self/status by line prefix; a missing file or line gives 0.
 */
#include "ProcessMemory.hpp"

#include <fstream>
#include <string>

namespace process_memory {
namespace {

// A "Name:   1234 kB" line of /proc/self/status.
long StatusKb(const char* name) {
    std::ifstream status("/proc/self/status");
    // The colon keeps longer field names from matching; stol skips the blanks and stops at the
    // unit.
    const std::string prefix = std::string(name) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return 0;
}

} // namespace

long ResidentKb() {
    return StatusKb("VmRSS");
}

long PeakResidentKb() {
    return StatusKb("VmHWM");
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace process_memory
