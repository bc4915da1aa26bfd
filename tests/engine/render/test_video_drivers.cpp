// The software rasteriser's workers: a count the user gives stands; otherwise at most eight.
#include "engine/render/gl/VideoDrivers.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

// Puts LP_NUM_THREADS back as it was, so later contexts of this program start as they would have.
struct KeepWorkersSetting {
    std::optional<std::string> was;
    KeepWorkersSetting() {
        if (const char* v = std::getenv("LP_NUM_THREADS")) was = v;
    }
    ~KeepWorkersSetting() {
        if (was)
            setenv("LP_NUM_THREADS", was->c_str(), 1);
        else
            unsetenv("LP_NUM_THREADS");
    }
};

} // namespace

TEST(SoftwareRasterWorkers, AGivenCountStandsAndOtherwiseAtMostEight) {
    KeepWorkersSetting keep;
    setenv("LP_NUM_THREADS", "3", 1);
    eng::video_drivers::LimitSoftwareRasterWorkers();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");

    unsetenv("LP_NUM_THREADS");
    eng::video_drivers::LimitSoftwareRasterWorkers();
    const char* set = std::getenv("LP_NUM_THREADS");
    if (std::thread::hardware_concurrency() > eng::video_drivers::kSoftwareRasterWorkers) {
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(std::stoi(set), static_cast<int>(eng::video_drivers::kSoftwareRasterWorkers));
    } else {
        EXPECT_EQ(set, nullptr) << "on this few cores the rasteriser's own count (one a core) stands";
    }
}
