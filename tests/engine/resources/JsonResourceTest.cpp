/*
 * Checks the JSON helpers: turning a byte offset into a line and column, reporting malformed text
 * by source and line, accepting comments, and loading files by resource path.
 */
#include "engine/resources/JsonResource.hpp"
#include "engine/resources/Resources.hpp"

#include "engine/resources/TempAssetDir.hpp"

#include <gtest/gtest.h>

using namespace eng;
using trv_test::ErrorOf;
using trv_test::TempAssetDir;

namespace {

TEST(JsonResource, PositionOfByteCountsLinesAndColumns) {
    const std::string text = "ab\ncd\n\nef";
    struct Case {
        size_t byte, line, column;
    };
    const Case cases[] = {{0, 1, 1}, {2, 1, 3}, {3, 2, 1}, {6, 3, 1}, {7, 4, 1}, {8, 4, 2}, {99, 4, 3}};
    for (const auto& c : cases) {
        TextPosition p = PositionOfByte(text, c.byte);
        EXPECT_EQ(p.line, c.line) << "byte " << c.byte;
        EXPECT_EQ(p.column, c.column) << "byte " << c.byte;
    }
}

struct SyntaxCase {
    const char* text;
    const char* expected;
};

TEST(JsonResource, SyntaxErrorsNameTheSourceAndLine) {
    const SyntaxCase cases[] = {
        {"{\"a\": 1,}", "Tool/X.json: line 1,"},
        {"{\n  \"a\": 1,\n  \"b\": ,\n}", "Tool/X.json: line 3,"},
        {"{\n\n\n\n  \"a\": [1, 2\n}", "Tool/X.json: line 6,"},
        {"", "Tool/X.json: line 1,"},
        {"{\"a\": 1} trailing", "Tool/X.json: line 1,"},
        // Found by the prefab fuzzer: the library reports this one as out of range, not as a parse error.
        {"{\"a\": 1E400}", "Tool/X.json: number overflow parsing '1E400'"},
        {"{\"a\": [-7E7777777]}", "Tool/X.json: number overflow"},
    };
    for (const auto& c : cases) {
        std::string msg = ErrorOf<ResourceError>([&] { ParseJsonText(c.text, "Tool/X.json"); });
        EXPECT_NE(msg.find(c.expected), std::string::npos) << c.text << "\n  gave: " << msg;
        EXPECT_EQ(msg.find("[json.exception"), std::string::npos) << "library prefix kept: " << msg;
    }
}

TEST(JsonResource, CommentsAreAllowed) {
    nlohmann::json j = ParseJsonText("{ // line\n \"a\": /* inline */ 1 }", "x");
    EXPECT_EQ(j["a"], 1);
}

TEST(JsonResource, LoadAddsJsonExtensionAndNamesMissingFiles) {
    TempAssetDir assets;
    assets.Write("UI/MainUI.json", R"({"name": "MainUI"})");
    EXPECT_EQ(LoadJsonResource("UI/MainUI")["name"], "MainUI");
    EXPECT_EQ(LoadJsonResource("UI/MainUI.json")["name"], "MainUI");
    std::string msg = ErrorOf<ResourceError>([] { LoadJsonResource("UI/Nothing"); });
    EXPECT_NE(msg.find("UI/Nothing.json"), std::string::npos) << msg;
    // A path that climbs out of the asset root must also end in a ResourceError, with the
    // extension added to the name.
    msg = ErrorOf<ResourceError>([] { LoadJsonResource("../outside"); });
    EXPECT_NE(msg.find("../outside.json"), std::string::npos) << msg;
}

} // namespace
