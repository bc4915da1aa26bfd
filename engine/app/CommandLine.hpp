#pragma once
// The program's command line, parsed into options. Parsing never exits or prints: the caller decides.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The three ways the engine runs; every option says in which of them it means something.
enum class RunMode { Window, Screenshot, Headless };

struct AppOptions {
    bool help = false;
    bool headless = false;
    long frames = -1;       // -1: not given; at most kMaxFrames
    std::string screenshot; // PNG to write after `frames` rendered frames
    int width = 800;        // window size
    int height = 480;
    bool fullscreen = false;
    bool gles = false;
    std::string dataDir;      // folder of the save store; empty: the default place
    bool memoryStore = false; // --memory-store: the saved game lives in memory only, by request
    std::optional<uint64_t> seed;
    std::string scene;              // start scene; empty: the program's default
    std::vector<std::string> given; // every option on the line, as written, in order

    bool Given(const std::string& option) const;
    RunMode Mode() const;

    // Frames to render for a screenshot when --frames is not given.
    static constexpr long kDefaultScreenshotFrames = 60;
    // Frame counts are ints further in (a race counts its frames in an int).
    static constexpr long kMaxFrames = 2147483647;
};

struct ParseResult {
    AppOptions options;
    std::string error; // empty when the line was good
    bool ok() const { return error.empty(); }
};

// A whole number in [lo, hi] written in plain decimal: no sign but a leading '-', no spaces, nothing after.
bool ParseWholeNumber(const std::string& text, long long lo, long long hi, long long& out);

// Also refuses an option that the chosen run mode would not use, rather than ignoring it.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
ParseResult ParseCommandLine(int argc, char** argv);
const char* CommandLineHelp();
// Every option the parser takes, for checking that the help lists exactly these.
std::vector<std::string> KnownOptions();

} // namespace eng
