#include "engine/app/CommandLine.hpp"

#include <charconv>
#include <functional>
#include <map>

namespace eng {
namespace {

constexpr int kMaxWindowSide = 16384;

template <typename T> bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// "800x480" (or "800X480").
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= kMaxWindowSide && h <= kMaxWindowSide;
}

using ValueHandler = std::function<std::string(AppOptions&, const std::string&)>; // returns an error
using FlagHandler = std::function<void(AppOptions&)>;

const std::map<std::string, FlagHandler>& Flags() {
    static const std::map<std::string, FlagHandler> flags = {
        {"--help", [](AppOptions& o) { o.help = true; }},
        {"-h", [](AppOptions& o) { o.help = true; }},
        {"--headless", [](AppOptions& o) { o.headless = true; }},
        {"--fullscreen", [](AppOptions& o) { o.fullscreen = true; }},
        {"--gles", [](AppOptions& o) { o.gles = true; }},
    };
    return flags;
}

const std::map<std::string, ValueHandler>& Values() {
    static const std::map<std::string, ValueHandler> values = {
        {"--frames",
         [](AppOptions& o, const std::string& v) -> std::string {
             if (!ParseNumber(v, o.frames) || o.frames < 0)
                 return "--frames needs a whole number >= 0, not \"" + v + "\"";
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

} // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        r.error = v->second(r.options, args[++i]);
        if (!r.ok()) return r;
    }
    if (r.options.headless && !r.options.screenshot.empty())
        r.error = "--screenshot renders a picture and cannot be combined with --headless";
    return r;
}

ParseResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

const char* CommandLineHelp() {
    return "trotvale - show-jumping horse racing\n"
           "\n"
           "  trotvale                      open the window (800x480)\n"
           "  --windowed WxH                window of W x H pixels\n"
           "  --fullscreen                  fill the screen\n"
           "  --gles                        draw with OpenGL ES 3.0 instead of OpenGL 3.3\n"
           "  --screenshot FILE             render --frames frames (default 60) and write the last as PNG;\n"
           "                                needs no display with SDL_VIDEODRIVER=offscreen\n"
           "  --frames N                    stop after N frames (logic frames with --headless)\n"
           "  --headless                    run the logic with no window and print timings\n"
           "  --data-dir DIR                keep the saved game in DIR/save.db (default: the user's data\n"
           "                                folder; headless runs keep it in memory unless this is given)\n"
           "  --seed S                      seed of the game's random numbers\n"
           "  --scene NAME                  start in the named scene\n"
           "  --help                        this text\n";
}

} // namespace eng
