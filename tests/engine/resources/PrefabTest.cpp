/*
 * Checks how prefab JSON is parsed into a tree of nodes, without creating any game objects. One
 * test reads a well-formed hierarchy, and the other runs a table of malformed ones and compares
 * the messages.
 */
#include "engine/resources/Prefab.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Resources.hpp"

#include "engine/resources/TempAssetDir.hpp"

#include <gtest/gtest.h>

using namespace eng;
using trv_test::ErrorOf;

namespace {

class PrefabTest : public testing::Test {
protected:
    void SetUp() override {
        ComponentRegistry::Reset();
        // The factory can be empty because these tests only parse. The name still has to be
        // registered, since an unknown type is rejected, as the "Rigidbody" case shows.
        ComponentRegistry::Register("BoxCollider", [](GameObject&, const nlohmann::json&) {});
    }
    void TearDown() override { ComponentRegistry::Reset(); }
};

TEST_F(PrefabTest, ParsesTheHierarchyWithTransformsFlagsAndComponents) {
    auto prefab = Prefab::Parse(R"({
        "position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2], "layer": 16, "tag": "Obstacle",
        "components": [{"type": "BoxCollider", "size": [1, 2, 3], "trigger": true}],
        "children": [
            {"name": "bar", "active": false, "children": [{"name": "flag", "layer": 13}]},
            {"name": "post"}
        ]})",
                                "Tool/ObstacleHorizon.json");
    const PrefabNode& root = prefab->root();
    EXPECT_EQ(root.name, "ObstacleHorizon") << "the root defaults to the file name";
    EXPECT_EQ(root.position, Vector3(1, 2, 3));
    EXPECT_EQ(root.euler, Vector3(0, 90, 0));
    EXPECT_EQ(root.scale, Vector3(2, 2, 2));
    EXPECT_EQ(root.layer, 16);
    EXPECT_EQ(root.tag, "Obstacle");
    // The size checks are assertions that end the test, because the lines after them index into
    // the vectors.
    ASSERT_EQ(root.components.size(), 1u);
    EXPECT_EQ(root.components[0].type, "BoxCollider");
    EXPECT_FALSE(root.components[0].fields.contains("type")) << "the factory gets only its own fields";
    EXPECT_EQ(root.components[0].fields["trigger"], true);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_FALSE(root.children[0].active);
    EXPECT_EQ(root.Find("bar/flag")->layer, 13);
    // Paths are relative to the node they are asked of, so an empty path is the node itself and a
    // missing part gives null.
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(root.Find("bar/none"), nullptr);
    // Counts the node itself and every level below it: the root, bar, flag and post.
    EXPECT_EQ(root.CountNodes(), 4u);
}

struct BadPrefab {
    const char* json;
    // Part of the message only; the file name in front is checked separately.
    const char* expected;
};

TEST_F(PrefabTest, MalformedPrefabsNameThePathObjectAndField) {
    // The root is called "P" after its file, and nested objects are joined with slashes, as in
    // "P/a/b". Only the root may leave out its name; a nameless child is reported as "P/?".
    const BadPrefab cases[] = {
        {R"({"layer": 32})", "object \"P\": field \"layer\": expected an integer in 0..31"},
        {R"({"layer": 1.5})", "object \"P\": field \"layer\": expected an integer"},
        {R"({"postion": [0, 0, 0]})", "object \"P\": unknown field \"postion\""},
        {R"({"position": [0, 0]})", "object \"P\": field \"position\": expected 3 numbers"},
        {R"({"active": 1})", "field \"active\": expected true or false"},
        {R"({"children": [{"layer": 2}]})", "object \"P/?\": field \"name\""},
        {R"({"children": [{"name": "a", "children": [{"name": "b", "scale": "big"}]}]})",
         "object \"P/a/b\": field \"scale\""},
        {R"({"components": [{"type": "Rigidbody"}]})", "object \"P\": unknown component type \"Rigidbody\""},
        {R"({"children": [{"name": "c", "components": [{"size": 1}]}]})",
         "object \"P/c\": component 0 has no \"type\""},
        {R"({"components": {"type": "BoxCollider"}})", "field \"components\": expected an array"},
        {R"({"children": 3})", "field \"children\": expected an array"},
        {R"([1, 2])", "must be a JSON object"},
    };
    for (const auto& c : cases) {
        std::string msg = ErrorOf<ResourceError>([&] { Prefab::Parse(c.json, "Tool/P.json"); });
        // Searching backwards from position 0 can only match at the very start, so this checks for
        // a prefix.
        EXPECT_EQ(msg.rfind("Tool/P.json: ", 0), 0u) << msg;
        EXPECT_NE(msg.find(c.expected), std::string::npos) << c.json << "\n  gave: " << msg;
    }
}

} // namespace
