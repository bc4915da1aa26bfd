#pragma once
// Loading of shipped resources by path relative to the assets folder.
// "Data/LevelTaskInfo" reads "<assets>/Data/LevelTaskInfo.txt".
#include <stdexcept>
#include <string>

namespace eng {

// A missing or malformed resource. The message always names the path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    // The folder that holds Data/, UI/, Tool/ ... Defaults to the build's asset folder, or
    // $TROTVALE_ASSETS when set.
    static void SetRoot(const std::string& dir);
    static const std::string& Root();

    // Whole text of "<root>/<path>.txt" (or "<root>/<path>" when it already has an extension).
    // Throws ResourceError naming the path when the file is missing or unreadable.
    static std::string LoadText(const std::string& path);
    static bool Exists(const std::string& path);
    // Full file-system path of a resource file (no existence check).
    static std::string FullPath(const std::string& path);
};

} // namespace eng
