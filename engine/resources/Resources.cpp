/*
 * Maps short resource names to files below one process-wide root folder and reads them whole.
 * LoadText and Exists run IsSafeRelative first, since FullPath only joins, and an absolute path
 * would replace the root in that join. SetRoot affects only paths built after it.
 */
#include "engine/resources/Resources.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef TROTVALE_ASSET_DIR
#define TROTVALE_ASSET_DIR "assets"
#endif

namespace eng {
namespace {

std::string& RootRef() {
    // Runs once, on the first call, so later changes to the environment go unnoticed; SetRoot
    // still wins because it assigns after this. An empty variable counts as unset.
    static std::string root = [] {
        const char* env = std::getenv("TROTVALE_ASSETS");
        return std::string(env && *env ? env : TROTVALE_ASSET_DIR);
    }();
    return root;
}

// Resource paths come from our own code and tables; still, a path that climbs out of the asset
// folder is refused rather than opened.
bool IsSafeRelative(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return !path.empty();
}

} // namespace

void Resources::SetRoot(const std::string& dir) {
    RootRef() = dir;
}
const std::string& Resources::Root() {
    return RootRef();
}

std::string Resources::FullPath(const std::string& path) {
    std::filesystem::path p = std::filesystem::path(Root()) / path;
    if (!p.has_extension()) p += ".txt";
    return p.string();
}

bool Resources::Exists(const std::string& path) {
    return IsSafeRelative(path) && std::filesystem::is_regular_file(FullPath(path));
}

std::string Resources::LoadText(const std::string& path) {
    if (!IsSafeRelative(path)) throw ResourceError("resource path refused: \"" + path + "\"");
    const std::string full = FullPath(path);
    std::ifstream in(full, std::ios::binary);
    if (!in) throw ResourceError("missing resource \"" + path + "\" (" + full + ")");
    std::ostringstream ss;
    // An empty file sets failbit on ss, not on in, and so yields an empty string.
    ss << in.rdbuf();
    if (in.bad()) throw ResourceError("cannot read resource \"" + path + "\" (" + full + ")");
    return ss.str();
}

} // namespace eng
