/*
 * Turns the program's arguments into an AppOptions, or into the text of the first error.
 * ParseCommandLine walks the arguments once and looks each up in two tables, one of plain flags
 * and one of options that take the next argument as their value; the handler found there writes
 * the option's fields. When the walk ends without an error, CheckModeUse looks at the whole line
 * for options that clash or mean nothing in the chosen run. KnownOptions reads the same two
 * tables, so a new entry is parsed and listed without further code.
 */
#include "engine/app/CommandLine.hpp"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace eng {
namespace {

constexpr int kMaxWindowSide = 16384;

// True only when the whole text is one number: from_chars takes no leading space or '+' and
// reports overflow, and p == end refuses a tail. With "12x" it returns false though out already
// holds 12, so callers must not use out after a failure.
template <typename T> bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// "800x480" (or "800X480").
bool ParseSize(const std::string& s, int& w, int& h) {
    // The split is at the first x, so in "800x480x2" the height text is "480x2" and fails.
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= kMaxWindowSide && h <= kMaxWindowSide;
}

using ValueHandler = std::function<std::string(AppOptions&, const std::string&)>; // returns an error
using FlagHandler = std::function<void(AppOptions&)>;

const std::map<std::string, FlagHandler>& Flags() {
    // Built on the first call and kept, so the iterators and references that callers take stay
    // valid.
    static const std::map<std::string, FlagHandler> flags = {
        {"--help", [](AppOptions& o) { o.help = true; }},
        {"-h", [](AppOptions& o) { o.help = true; }},
        {"--headless", [](AppOptions& o) { o.headless = true; }},
        {"--fullscreen", [](AppOptions& o) { o.fullscreen = true; }},
        {"--gles", [](AppOptions& o) { o.gles = true; }},
        {"--memory-store", [](AppOptions& o) { o.memoryStore = true; }},
    };
    return flags;
}

std::string FramesError(const std::string& v) {
    return "--frames needs a whole number 0.." + std::to_string(AppOptions::kMaxFrames) + ", not \"" + v +
           "\"";
}

const std::map<std::string, ValueHandler>& Values() {
    static const std::map<std::string, ValueHandler> values = {
        {"--frames",
         [](AppOptions& o, const std::string& v) -> std::string {
             long long n = 0;
             if (!ParseWholeNumber(v, 0, AppOptions::kMaxFrames, n)) return FramesError(v);
             // Fits even where long has 32 bits, since the range check has capped n at 2^31 - 1.
             o.frames = static_cast<long>(n);
             return "";
         }},
        {"--screenshot",
         [](AppOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--screenshot needs a file name";
             o.screenshot = v;
             return "";
         }},
        {"--windowed",
         [](AppOptions& o, const std::string& v) -> std::string {
             if (!ParseSize(v, o.width, o.height))
                 return "--windowed needs a size like 800x480, not \"" + v + "\"";
             // Undoes an earlier --fullscreen, so of the two the later one on the line wins.
             o.fullscreen = false;
             return "";
         }},
        {"--data-dir",
         [](AppOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--data-dir needs a folder";
             o.dataDir = v;
             return "";
         }},
        {"--seed",
         [](AppOptions& o, const std::string& v) -> std::string {
             uint64_t s = 0;
             // The unsigned target makes from_chars refuse a minus sign, so "-1" is an error and
             // does not wrap to a huge seed.
             if (!ParseNumber(v, s)) return "--seed needs a whole number >= 0, not \"" + v + "\"";
             o.seed = s;
             return "";
         }},
        {"--scene",
         [](AppOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--scene needs a scene name";
             o.scene = v;
             return "";
         }},
    };
    return values;
}

// In which run modes each option means something; anything else is refused, never silently ignored.
struct OptionUse {
    const char* option;
    bool window, screenshot, headless;
};
// An option missing from this table is accepted in every mode by the loop in CheckModeUse.
constexpr OptionUse kOptionUses[] = {
    {"--windowed", true, true, false},
    {"--fullscreen", true, false, false}, // a screenshot renders into a hidden window of --windowed's size
    {"--gles", true, true, false},
};

// Indexed by the enum's value, so the names must stay in the order of RunMode.
const char* ModeName(RunMode mode) {
    constexpr const char* kNames[] = {"the window", "a screenshot", "a headless run"};
    return kNames[static_cast<int>(mode)];
}

std::string CheckModeUse(const AppOptions& o) {
    if (o.memoryStore && !o.dataDir.empty())
        return "--memory-store keeps the saved game in memory; it does not go with --data-dir";
    // Tested before the mode is worked out, because Mode() lets headless win and would hide the
    // screenshot request.
    if (o.headless && !o.screenshot.empty())
        return "--screenshot renders a picture and cannot be combined with --headless";
    const RunMode mode = o.Mode();
    for (const OptionUse& use : kOptionUses) {
        const bool used[] = {use.window, use.screenshot, use.headless};
        // Asks what was written, not what the fields hold: --windowed 800x480 equals the defaults,
        // yet with --headless it must still be refused.
        if (o.Given(use.option) && !used[static_cast<int>(mode)])
            return std::string(use.option) + " does nothing in " + ModeName(mode) + " (see --help)";
    }
    return "";
}

} // namespace

// Parses into a local first, so out changes only on success.
bool ParseWholeNumber(const std::string& text, long long lo, long long hi, long long& out) {
    long long n = 0;
    if (!ParseNumber(text, n) || n < lo || n > hi) return false;
    out = n;
    return true;
}

// Matches the exact spelling: -h does not count as --help.
bool AppOptions::Given(const std::string& option) const {
    return std::find(given.begin(), given.end(), option) != given.end();
}

RunMode AppOptions::Mode() const {
    if (headless) return RunMode::Headless;
    return screenshot.empty() ? RunMode::Window : RunMode::Screenshot;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only option names go in, not their values, so a file called --gles is not taken for the
        // option by Given.
        r.options.given.push_back(a);
        if (auto f = Flags().find(a); f != Flags().end()) {
            f->second(r.options);
            continue;
        }
        auto v = Values().find(a);
        if (v == Values().end()) {
            r.error = "unknown option " + a + " (see --help)";
            return r;
        }
        if (i + 1 >= args.size()) {
            r.error = a + " needs a value (see --help)";
            return r;
        }
        // The next argument is the value whatever it looks like: "--screenshot --gles" names the
        // file --gles.
        r.error = v->second(r.options, args[++i]);
        if (!r.ok()) return r;
    }
    // A line that asks for help skips the mode check, so the caller can show the text even when
    // other options clash.
    if (!r.options.help) r.error = CheckModeUse(r.options);
    return r;
}

ParseResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

// Flags come first, then value options, each group in its map's sorted order.
std::vector<std::string> KnownOptions() {
    std::vector<std::string> known;
    for (const auto& [name, handler] : Flags())
        known.push_back(name);
    for (const auto& [name, handler] : Values())
        known.push_back(name);
    return known;
}

const char* CommandLineHelp() {
    return "trotvale - show-jumping horse racing\n"
           "\n"
           "Runs:\n"
           "  trotvale                      open the window (800x480)\n"
           "  --screenshot FILE             render --frames frames (default 60) in a hidden window and\n"
           "                                write the last as PNG; needs no display with\n"
           "                                SDL_VIDEODRIVER=offscreen\n"
           "  --headless                    run the logic with no window and print timings\n"
           "\n"
           "Options (an option that the chosen run would not use is refused):\n"
           "  --frames N                    stop after N frames, 0..2147483647 (logic frames with\n"
           "                                --headless; the longest race with --autoplay)\n"
           "  --windowed WxH                window of W x H pixels (window, screenshot)\n"
           "  --fullscreen                  fill the screen (window)\n"
           "  --gles                        draw with OpenGL ES 3.0 instead of OpenGL 3.3 (window,\n"
           "                                screenshot)\n"
           "  --data-dir DIR                keep the saved game in DIR/save.db (default: the user's data\n"
           "                                folder for the window; memory for the other runs)\n"
           "  --memory-store                keep the saved game in memory only, nothing read or written\n"
           "                                (what --headless and --screenshot do without --data-dir)\n"
           "\n"
           "Exit status: 0 when the run went well and the saved game was the file asked for (or memory,\n"
           "as asked); 3 when a saved game file was asked for but could not be used, so nothing was\n"
           "kept; 2 for a bad command line or a failed start; 1 for a run that failed.\n"
           "  --seed S                      seed of the game's random numbers, 0..2^64-1\n"
           "  --scene NAME                  start in the named scene\n"
           "  --help, -h                    this text\n";
}

} // namespace eng
