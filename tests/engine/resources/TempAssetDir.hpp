#pragma once
// A throw-away asset folder for one test: Resources::SetRoot points at it and is restored afterwards.
#include "engine/resources/Resources.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace trv_test {

class TempAssetDir {
public:
    TempAssetDir() : m_oldRoot(eng::Resources::Root()) { eng::Resources::SetRoot(m_dir.string()); }
    ~TempAssetDir() { eng::Resources::SetRoot(m_oldRoot); }
    TempAssetDir(const TempAssetDir&) = delete;
    TempAssetDir& operator=(const TempAssetDir&) = delete;

    // Writes "<dir>/<relPath>" (folders created as needed).
    void Write(const std::string& relPath, const std::string& text) const {
        std::filesystem::path p = m_dir / relPath;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out << text;
    }
    const std::filesystem::path& dir() const { return m_dir; }

private:
    std::string m_oldRoot;
    testsupport::TempDir m_tmp{"assets"};
    std::filesystem::path m_dir = m_tmp.Dir();
};

// Runs `fn` and returns the message of the exception of type E it throws; fails the test otherwise.
template <typename E, typename Fn> std::string ErrorOf(Fn&& fn) {
    try {
        fn();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "wrong exception type: " << e.what();
        return {};
    }
    ADD_FAILURE() << "no exception thrown";
    return {};
}

} // namespace trv_test
