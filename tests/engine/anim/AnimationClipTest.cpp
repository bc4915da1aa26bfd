/*
 * Tests the parsing, checking and caching of animation clips. Some tests write a file and go
 * through Load, which uses the cache; others hand JSON straight to FromJson, where the source name
 * and fallback clip name are given by the caller. Clips are held by shared pointers, so the
 * caching test depends on when its own pointer is released.
 */
#include "engine/anim/AnimationClip.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/Resources.hpp"

#include "engine/resources/TempAssetDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace eng;
using trv_test::ErrorOf;
using trv_test::TempAssetDir;

namespace {

// Clears the clip cache before and after each test, because cached clips would otherwise carry
// over and upset the counts.
class AnimationClipTest : public testing::Test {
protected:
    void SetUp() override {
        AnimationClip::ResetCache();
        Assets::Reset();
    }
    void TearDown() override { AnimationClip::ResetCache(); }
    TempAssetDir assets;
};

TEST_F(AnimationClipTest, LoadsTracksMasksLengthAndWrapMode) {
    assets.Write("Anim/Horse/runAnim.json", R"({
        // hand-written: comments are allowed
        "wrapMode": "loop",
        "tracks": [
            { "path": "body/leg", "property": "localEulerAngles.x", "keys": [[0, 20], [0.4, -20], [0.8, 20]] },
            { "property": "pixelRect", "keys": [ { "t": 0, "v": [0, 0, 10, 10] }, { "t": 1.5, "v": [5, 5, 20, 20] } ] },
            { "property": "alpha", "interpolation": "step", "keys": [[0, 1]] }
        ]
    })");
    AnimationClip::Ptr clip = AnimationClip::Load("Anim/Horse/runAnim");
    EXPECT_EQ(clip->name(), "runAnim");
    // The length comes from the latest key of all tracks: they end at 0.8, 1.5 and 0, which gives
    // 1.5.
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
    ASSERT_EQ(clip->tracks().size(), 3u);

    const AnimationTrack& leg = clip->tracks()[0];
    EXPECT_EQ(leg.path, "body/leg");
    EXPECT_EQ(leg.channel, AnimChannel::EulerAngles);
    // The mask has one bit per component, x lowest. Only x is animated here, so y and z of the leg
    // are not claimed by the track.
    EXPECT_EQ(leg.mask, 0b0001);
    // At 0.2 s the curve is halfway from 20 to -20, hence 0.
    EXPECT_NEAR(leg.curve.Evaluate(0.2f).x, 0.0f, 1e-5f);

    const AnimationTrack& rect = clip->tracks()[1];
    EXPECT_EQ(rect.channel, AnimChannel::PixelRect);
    EXPECT_EQ(rect.mask, 0b1111);
    // 0.75 s is half of 1.5 s, so the last component is halfway from 10 to 20.
    EXPECT_NEAR(rect.curve.Evaluate(0.75f).w, 15.0f, 1e-5f);

    const AnimationTrack& alpha = clip->tracks()[2];
    EXPECT_EQ(alpha.channel, AnimChannel::Color);
    // Bit 3 alone: an alpha track leaves red, green and blue out of its mask.
    EXPECT_EQ(alpha.mask, 0b1000);
    EXPECT_EQ(alpha.curve.Evaluate(0.0f).w, 1.0f); // alpha is the colour's fourth component
}

// The keys end at 0.5 and the caller offers the name "ignored", yet the length 2 and the name
// "jump" in the JSON take precedence. With no wrapMode given, the mode is Default.
TEST_F(AnimationClipTest, ExplicitNameAndLengthWin) {
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "jump", "length": 2,
        "tracks": [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.5, 2, 2, 2]]}]})"),
                                        "test", "ignored");
    EXPECT_EQ(clip->name(), "jump");
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Default);
}

TEST_F(AnimationClipTest, QuaternionKeysAreMovedToOneHemisphere) {
    // The second key is the same rotation as (0, 0.7071, 0, 0.7071) but negated.
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"tracks": [{"property": "localRotation",
        "keys": [[0, 0, 0, 0, 1], [1, 0, -0.70710678, 0, -0.70710678]]}]})"),
                                        "test", "q");
    // The dot product with the first key is -0.707, so the loader has to flip all four signs. Both
    // forms mean the same rotation, but blending towards the negated one would turn the long way
    // round.
    const Vector4 second = clip->tracks()[0].curve.keys()[1].value;
    EXPECT_GT(second.w, 0.0f);
    EXPECT_GT(second.y, 0.0f);
}

// A faulty clip and a piece of text its error must contain.
struct BadClip {
    const char* json;
    const char* expected;
};

// Each case breaks one rule, and the message must say where. For example, a localPosition key
// needs a time and three values, so [0, 1, 2] is reported as lacking the expected 4 numbers.
TEST_F(AnimationClipTest, MalformedClipsNameTheTrackKeyAndField) {
    const BadClip cases[] = {
        {R"({"tracks": [{"property": "localPos", "keys": [[0, 1, 2, 3]]}]})",
         "track 0: unknown property \"localPos\""},
        {R"({"tracks": [{"property": "localPosition.w", "keys": [[0, 1]]}]})", "has no component \"w\""},
        {R"({"tracks": [{"property": "localPosition", "keys": [[0, 1, 2]]}]})",
         "key 0: key [time, values...]: expected 4 numbers"},
        {R"({"tracks": [{"property": "alpha", "keys": [[1, 0], [0.5, 1]]}]})",
         "key 1: times must not decrease"},
        {R"({"tracks": [{"property": "alpha", "keys": [[-1, 0]]}]})", "key 0: time must not be negative"},
        {R"({"tracks": [{"property": "alpha", "keys": []}]})", "\"keys\": expected a non-empty array"},
        {R"({"tracks": [{"property": "alpha", "keys": [{"t": 0, "v": 1, "tan": 0}]}]})",
         "unknown field \"tan\""},
        {R"({"tracks": [{"property": "color", "keys": [{"t": 0, "v": [1, 1]}]}]})",
         "field \"v\": expected 4 numbers"},
        {R"({"tracks": [{"property": "alpha", "interpolation": "cubic", "keys": [[0, 1]]}]})",
         "\"interpolation\""},
        {R"({"wrapMode": "bounce", "tracks": []})", "unknown mode \"bounce\""},
        {R"({"speed": 2, "tracks": []})", "unknown field \"speed\""},
        {R"({"length": -1, "tracks": []})", "\"length\": must not be negative"},
        {R"({"name": "x"})", "\"tracks\": expected an array"},
    };
    for (const auto& c : cases) {
        std::string msg = ErrorOf<ResourceError>(
            [&] { AnimationClip::FromJson(nlohmann::json::parse(c.json), "Anim/Test.json", "Test"); });
        // The source name passed to FromJson must appear too, although no such file is read.
        EXPECT_NE(msg.find("Anim/Test.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.expected), std::string::npos) << c.json << "\n  gave: " << msg;
    }
}

TEST_F(AnimationClipTest, MissingAndSyntacticallyBrokenFilesNameThePathAndLine) {
    std::string missing = ErrorOf<ResourceError>([] { AnimationClip::Load("Anim/Nope"); });
    EXPECT_NE(missing.find("Anim/Nope.json"), std::string::npos) << missing;

    // The doubled comma stands on the third line of the text, which is the line the message must
    // give.
    assets.Write("Anim/Bad.json",
                 "{\n  \"tracks\": [\n    {\"property\": \"alpha\",, \"keys\": []}\n  ]\n}\n");
    std::string bad = ErrorOf<ResourceError>([] { AnimationClip::Load("Anim/Bad"); });
    EXPECT_NE(bad.find("Anim/Bad.json: line 3"), std::string::npos) << bad;
    // Neither failed load may leave an entry in the cache.
    EXPECT_EQ(AnimationClip::cachedCount(), 0u);
}

TEST_F(AnimationClipTest, ClipsAreCachedAndFreedWhenUnused) {
    assets.Write("Anim/A.json", R"({"tracks": [{"property": "alpha", "keys": [[0, 1]]}]})");
    AnimationClip::Ptr first = AnimationClip::Load("Anim/A");
    // The path with and without the extension must lead to the same cached clip, not to a second
    // copy.
    EXPECT_EQ(AnimationClip::Load("Anim/A.json"), first);
    EXPECT_EQ(AnimationClip::cachedCount(), 1u);

    // While the test holds a pointer the clip counts as used and has to survive the unloading.
    Assets::UnloadUnusedAssets();
    EXPECT_EQ(AnimationClip::cachedCount(), 1u) << "still held by the test";
    first.reset();
    // With the last outside pointer gone the clip is freed. The check is for at least one because
    // the result is not limited to clips here.
    EXPECT_GE(Assets::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(AnimationClip::cachedCount(), 0u);
}

} // namespace
