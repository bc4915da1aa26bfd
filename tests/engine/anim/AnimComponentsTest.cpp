/*
 * Tests how an Animation component is built from a prefab's JSON, from clip loading and automatic
 * play to error messages. Each test writes Tool/Flag.json through the fixture, instantiates it and
 * inspects the component or the exception. The engine, asset, clip and component registries are
 * global, so the fixture resets them around each test.
 */
#include "engine/anim/AnimComponents.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"

#include "engine/resources/TempAssetDir.hpp"

#include <gtest/gtest.h>

using namespace eng;
using trv_test::ErrorOf;
using trv_test::TempAssetDir;

namespace {

// Supplies a temporary asset folder holding one clip, Anim/Wave, which the tests refer to by path.
class AnimComponentsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        ComponentRegistry::Reset();
        // Must follow the registry reset, which would otherwise remove the Animation type again.
        RegisterAnimComponents();
        Assets::Reset();
        AnimationClip::ResetCache();
        // The looping clip raises the child "cloth" from y 0 to 1 in one second, so a height can
        // be read directly as a time.
        assets.Write("Anim/Wave.json", R"({"wrapMode": "loop", "tracks": [
            {"path": "cloth", "property": "localPosition.y", "keys": [[0, 0], [1, 1]]}]})");
    }
    void TearDown() override {
        ResetEngine();
        Assets::Reset();
        AnimationClip::ResetCache();
        ComponentRegistry::Reset();
    }
    // Inserts the given fields into the Animation component. The child must be called "cloth"
    // because the Wave track finds its target by that path.
    void Prefab(const std::string& animationFields) const {
        assets.Write("Tool/Flag.json", R"({"components": [{"type": "Animation", )" + animationFields +
                                           R"(}], "children": [{"name": "cloth"}]})");
    }
    TempAssetDir assets;
};

// Covers the three ways to list a clip: a plain path, a path with another name, and a clip written
// inline.
TEST_F(AnimComponentsTest, PrefabAnimationLoadsFileAliasAndInlineClipsAndAutoplays) {
    Prefab(R"("clip": "Wave", "clips": ["Anim/Wave", {"path": "Anim/Wave", "name": "wave2"},
        {"name": "pop", "wrapMode": "once", "tracks": [{"property": "localScale", "keys": [[0, 0, 0, 0], [0.5, 1, 1, 1]]}]}])");
    GameObject& flag = Assets::Instantiate("Tool/Flag");
    auto* anim = flag.GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetClipCount(), 3);
    EXPECT_EQ(&(*anim)["Wave"].clip(), &(*anim)["wave2"].clip()) << "one cached clip, two states";
    EXPECT_EQ((*anim)["pop"].wrapMode, WrapMode::Once);
    EXPECT_TRUE(anim->IsPlaying("Wave")) << "played automatically once enabled";
    // Thirty steps should reach y 0.5, half of the one-second rise, so each step advances 1/60 s.
    for (int i = 0; i < 30; ++i)
        SceneManager::Active().Step();
    EXPECT_NEAR(flag.transform().Find("cloth")->localPosition().y, 0.5f, 1e-4f);
}

TEST_F(AnimComponentsTest, AutoplayRestartsWhenTheObjectIsShownAgain) {
    Prefab(R"("clip": "Wave", "clips": ["Anim/Wave"])");
    GameObject& flag = Assets::Instantiate("Tool/Flag");
    for (int i = 0; i < 30; ++i)
        SceneManager::Active().Step();
    // Hiding and showing must put the time back to 0 instead of resuming at the half second
    // already played.
    flag.SetActive(false);
    flag.SetActive(true);
    EXPECT_EQ((*flag.GetComponent<Animation>())["Wave"].time, 0.0f);
}

TEST_F(AnimComponentsTest, WithoutAutoplayNothingPlays) {
    Prefab(R"("clip": "Wave", "playAutomatically": false, "clips": ["Anim/Wave"])");
    EXPECT_FALSE(Assets::Instantiate("Tool/Flag").GetComponent<Animation>()->isPlaying());
}

// The component fields to insert, and a piece of text the resulting error must contain.
struct BadAnimation {
    const char* fields;
    const char* expected;
};

TEST_F(AnimComponentsTest, BadFieldsNameThePrefabObjectComponentAndCause) {
    const BadAnimation cases[] = {
        {R"("clips": ["Anim/Nope"])", "Anim/Nope.json"},
        {R"("clip": "Run", "clips": ["Anim/Wave"])", "no clip named \"Run\""},
        {R"("clips": [{"name": "x"}])", "clip 0: needs \"path\""},
        {R"("clips": [7])", "clip 0: expected a path or an object"},
        {R"("clips": ["Anim/Wave"], "wrapMode": "sometimes")", "unknown mode \"sometimes\""},
        {R"("clips": ["Anim/Wave"], "autoplay": true)", "unknown field \"autoplay\""},
    };
    for (const auto& c : cases) {
        Prefab(c.fields);
        // Every case rewrites the same prefab file, so the assets are reset before it is loaded
        // again.
        Assets::Reset();
        // Taken before the failing load, so that a partly built object left in the scene would
        // show up as a higher count.
        const size_t before = SceneManager::Active().objectCount();
        std::string msg = ErrorOf<ResourceError>([] { Assets::Instantiate("Tool/Flag"); });
        // The message has to lead from file to object to component, whatever the cause.
        EXPECT_NE(msg.find("Tool/Flag.json: object \"Flag\": component \"Animation\""), std::string::npos)
            << msg;
        EXPECT_NE(msg.find(c.expected), std::string::npos) << c.fields << "\n  gave: " << msg;
        EXPECT_EQ(SceneManager::Active().objectCount(), before) << "nothing left behind";
    }
}

} // namespace
