#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void PrintHelp() {
    std::puts("trotvale - show-jumping horse racing\n"
              "\n"
              "  trotvale                      open the window and start at the title\n"
              "  --headless --frames N         run N logic frames with no window and print timings\n"
              "  --help                        this text");
}

int RunHeadless(long frames) {
    eng::SceneManager::Register("Empty", [](eng::Scene&) {});
    eng::SceneManager::LoadScene("Empty");
    auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < frames; ++i)
        eng::SceneManager::Step();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames %llu simulated %.3f s wall %.6f s\n",
                static_cast<unsigned long long>(eng::Time::frameCount()), eng::Time::timeAsDouble(), wall);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    long frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
            if (frames < 0) frames = 0;
        } else {
            std::fprintf(stderr, "unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    if (headless) return RunHeadless(frames);
    std::fprintf(stderr, "the window build is not available yet; use --headless\n");
    return 1;
}
