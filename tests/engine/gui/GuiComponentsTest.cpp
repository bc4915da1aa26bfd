/*
 * Checks that GUI components built from JSON carry the right field values, and that bad JSON is
 * refused with a message naming the field or value. The tests look up a builder in the
 * ComponentRegistry by type name, run it on a fresh GameObject, then read the component back
 * through its getters. Registry and engine are shared global state, so the fixture resets both
 * around each test.
 */
#include "engine/gui/GuiComponents.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/resources/ComponentRegistry.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace eng;

namespace {

class GuiComponentsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        ComponentRegistry::Reset();
        RegisterGuiComponents();
    }
    void TearDown() override {
        ComponentRegistry::Reset();
        ResetEngine();
    }
    // The lookup result is dereferenced unchecked, so the type must already be registered.
    // Malformed JSON throws from the parser before the builder runs, and that exception is not a
    // std::runtime_error.
    static void Add(GameObject& o, const std::string& type, const char* json) {
        (*ComponentRegistry::Find(type))(o, nlohmann::json::parse(json));
    }
};

TEST_F(GuiComponentsTest, TextureFieldsFromJson) {
    GameObject& o = GameObject::Create("btn");
    Add(o, "GUITexture",
        R"({"texture": "Texture/btn_start", "rect": [-60, -20, 120, 40], "color": [0.5, 0.25, 1], "alpha": 0.8,
            "depth": 3})");
    auto* t = o.GetComponent<GUITexture>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->texture(), "Texture/btn_start");
    EXPECT_EQ(t->pixelRect(), (Rect{-60, -20, 120, 40}));
    // The three colour numbers fill the first three components and the separate "alpha" fills the
    // fourth.
    EXPECT_EQ(t->color(), Vector4(0.5f, 0.25f, 1.0f, 0.8f));
    EXPECT_TRUE(t->hasExplicitDepth());
    EXPECT_EQ(t->depth(), 3.0f);
    EXPECT_TRUE(t->enabled());
}

TEST_F(GuiComponentsTest, TextFieldsFromJson) {
    GameObject& o = GameObject::Create("label");
    // The raw string keeps backslash and n as two characters; the JSON parser turns them into the
    // newline expected below.
    Add(o, "GUIText",
        R"({"text": "Coins\n120", "fontSize": 24, "alignment": "MiddleCenter", "lineSpacing": 1.2,
            "color": [1, 0.8, 0, 1], "rect": [0, 0, 0, 0], "enabled": false})");
    auto* t = o.GetComponent<GUIText>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "Coins\n120");
    EXPECT_EQ(t->fontSize(), 24);
    EXPECT_EQ(t->alignment(), TextAlignment::MiddleCenter);
    EXPECT_FLOAT_EQ(t->lineSpacing(), 1.2f);
    EXPECT_FALSE(t->enabled());
    // The JSON gave no "depth", so none counts as explicit.
    EXPECT_FALSE(t->hasExplicitDepth());
}

struct BadGui {
    const char* type;
    const char* json;
    const char* expected;
};

TEST_F(GuiComponentsTest, BadFieldsAreRejectedByName) {
    const BadGui cases[] = {
        {"GUITexture", R"({"rect": [1, 2, 3]})", "field \"rect\": expected 4 numbers"},
        {"GUITexture", R"({"colour": [1, 1, 1]})", "unknown field \"colour\""},
        {"GUITexture", R"({"texture": 5})", "field \"texture\": expected a string"},
        {"GUIText", R"({"alignment": "Centre"})", "unknown alignment \"Centre\""},
        {"GUIText", R"({"fontSize": 0})", "field \"fontSize\": expected an integer in 1..1000"},
        {"GUIText", R"({"alpha": "half"})", "field \"alpha\": expected a number"},
    };
    for (const auto& c : cases) {
        GameObject& o = GameObject::Create("o");
        try {
            Add(o, c.type, c.json);
            // Reached only when Add returned normally; it records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            // A substring match, so the message may carry more text around the expected part.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.json << " gave " << e.what();
        }
    }
}

} // namespace
