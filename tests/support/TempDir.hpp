#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards. Every test that writes
// files (stores, assets, pictures) puts them here, so a run leaves nothing in the build folder and two
// test programs running at once never share a file.
#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

class TempDir {
public:
    explicit TempDir(const std::string& tag = "test") {
        static std::atomic<int> counter{0};
        const std::string name = "trotvale-" + tag + "-" + std::to_string(getpid()) + "-" +
                                 std::to_string(counter++) + "-" + std::to_string(std::random_device{}());
        m_dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(m_dir);
    }
    ~TempDir() {
        std::error_code ec;
        // A test may have taken write permission away from a folder inside; give it back first.
        for (auto it = std::filesystem::recursive_directory_iterator(m_dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_dir, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }
    std::string Path() const { return m_dir.string(); }
    std::string File(const std::string& name) const { return (m_dir / name).string(); }

    // Every entry of the folder whose name starts with `prefix`.
    std::vector<std::string> Entries(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path().string());
        return found;
    }

private:
    std::filesystem::path m_dir;
};

} // namespace testsupport
