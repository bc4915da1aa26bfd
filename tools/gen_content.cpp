// Writes the shipped tables into the assets' Data folder (or the folder given with --out) and prints
// how the chapters grow in difficulty.
#include "tools/content/ContentGenerator.hpp"

#include <cstdio>
#include <exception>
#include <string>

#ifndef TROTVALE_ASSET_DIR
#define TROTVALE_ASSET_DIR "assets"
#endif

int main(int argc, char** argv) {
    std::string out = std::string(TROTVALE_ASSET_DIR) + "/Data";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--out DATA_DIR]\n", argv[0]);
            return 2;
        }
    }
    try {
        const content::ContentSummary summary = content::GenerateContent(out);
        std::printf("wrote %d files to %s\n\n%s", summary.files, out.c_str(),
                    content::FormatSummary(summary).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_content: %s\n", e.what());
        return 1;
    }
    return 0;
}
