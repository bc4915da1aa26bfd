// The committed tables are exactly what the content tool writes: a fresh run into a temporary folder
// gives the same bytes for every file, and the Data folder holds nothing else.
#include "tools/content/ContentGenerator.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

// Compares the committed data tables with what the generator writes now. The first test generates
// into a scratch folder, checks that both trees list the same relative paths, and then compares
// contents file by file as raw bytes. The second builds the file set twice and compares the two
// results, so output that changes from run to run is caught.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::set<std::string> FilesBelow(const std::filesystem::path& dir) {
    std::set<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files.insert(std::filesystem::relative(e.path(), dir).generic_string());
    return files;
}

TEST(GeneratedContent, CommittedFilesEqualAFreshGeneration) {
    const testsupport::TempDir scratch("content");
    const std::filesystem::path tmp = scratch.Dir() / "Data";
    const content::ContentSummary summary = content::GenerateContent(tmp);
    const std::filesystem::path committed = std::filesystem::path(TROTVALE_ASSET_DIR) / "Data";
    const std::set<std::string> fresh = FilesBelow(tmp);
    EXPECT_EQ(static_cast<size_t>(summary.files), fresh.size());
    EXPECT_EQ(FilesBelow(committed), fresh) << "the Data folder and the tool's output list different files";
    // A committed file that is absent reads as an empty string here, so the comparison of the two
    // path sets above is what catches a missing empty file.
    for (const std::string& name : fresh)
        EXPECT_TRUE(ReadAll(committed / name) == ReadAll(tmp / name)) << name
                                                                      << " differs from the tool's output; "
                                                                         "run gen_content and commit";
}

TEST(GeneratedContent, TwoRunsGiveTheSameBytes) {
    EXPECT_TRUE(content::BuildContentFiles() == content::BuildContentFiles());
}

} // namespace
