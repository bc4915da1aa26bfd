#pragma once
// The program's command line, parsed into options. Parsing never exits or prints: the caller decides.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AppOptions {
    bool help = false;
    bool headless = false;
    long frames = -1;       // -1: not given
    std::string screenshot; // PNG to write after `frames` rendered frames
    int width = 800;        // window size
    int height = 480;
    bool fullscreen = false;
    bool gles = false;
    std::string dataDir; // folder of the save store; empty: the default place
    std::optional<uint64_t> seed;
    std::string scene; // start scene; empty: the program's default

    // Frames to render for a screenshot when --frames is not given.
    static constexpr long kDefaultScreenshotFrames = 60;
};

struct ParseResult {
    AppOptions options;
    std::string error; // empty when the line was good
    bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
ParseResult ParseCommandLine(int argc, char** argv);
const char* CommandLineHelp();

} // namespace eng
