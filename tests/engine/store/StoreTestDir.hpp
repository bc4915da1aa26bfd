#pragma once
// Files for the store tests: each test's own temporary folder, and raw bytes in and out.
#include "support/TempDir.hpp"

#include <fstream>
#include <iterator>
#include <string>

namespace storetest {

using testsupport::TempDir;

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace storetest
