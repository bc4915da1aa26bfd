// The game's folders depend on each other one way: no folder includes, through any chain of folders,
// a header of a folder that includes its own. Read from the sources as they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

// The game's source folder, found from the assets folder the build knows.
fs::path GameDir() {
    return fs::path(TROTVALE_ASSET_DIR).parent_path() / "game";
}

// Folder -> the other game folders its files include ("horse/CHorse.hpp" or "game/horse/CHorse.hpp").
Graph FolderIncludes(const fs::path& game) {
    Graph g;
    std::set<std::string> folders;
    for (const auto& e : fs::directory_iterator(game))
        if (e.is_directory()) folders.insert(e.path().filename().string());
    const std::regex include(R"re(^\s*#\s*include\s*"(?:game/)?([A-Za-z_]+)/)re");
    for (const auto& e : fs::recursive_directory_iterator(game)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".hpp" && ext != ".cpp") continue;
        const std::string from = fs::relative(e.path(), game).begin()->string();
        if (!folders.count(from)) continue;
        std::ifstream in(e.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include) && folders.count(m[1]) && m[1] != from)
                g[from].insert(m[1]);
    }
    return g;
}

// Every cycle found by a depth-first walk, each as "a -> b -> a".
std::vector<std::string> Cycles(const Graph& g) {
    std::vector<std::string> out;
    std::map<std::string, int> state; // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> walk = [&](const std::string& n) {
        state[n] = 1;
        path.push_back(n);
        if (auto it = g.find(n); it != g.end())
            for (const std::string& next : it->second) {
                if (state[next] == 1) {
                    std::string cycle;
                    auto from = std::find(path.begin(), path.end(), next);
                    for (auto p = from; p != path.end(); ++p)
                        cycle += *p + " -> ";
                    out.push_back(cycle + next);
                } else if (state[next] == 0) {
                    walk(next);
                }
            }
        path.pop_back();
        state[n] = 2;
    };
    for (const auto& [n, deps] : g)
        if (state[n] == 0) walk(n);
    return out;
}

TEST(FolderCycles, FindsACycleWhereThereIsOne) {
    const Graph g = {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
    const std::vector<std::string> cycles = Cycles(g);
    ASSERT_EQ(cycles.size(), 1u);
    EXPECT_EQ(cycles[0], "a -> b -> c -> a");
    EXPECT_TRUE(Cycles({{"a", {"b"}}, {"b", {"c"}}, {"d", {"a", "c"}}}).empty());
}

TEST(FolderCycles, GameFoldersIncludeEachOtherOneWay) {
    Graph g = FolderIncludes(GameDir());
    ASSERT_TRUE(g.count("race")) << "no sources found under " << GameDir();
    for (const std::string& cycle : Cycles(g))
        ADD_FAILURE() << "folder include cycle: " << cycle;
}

} // namespace
