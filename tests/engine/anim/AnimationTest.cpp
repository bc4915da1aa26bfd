/*
 * Checks clip playback by stepping a real scene and reading back what the clips wrote. Clips are
 * built from JSON text, added to an Animation on the root of a small object tree, started by name
 * and advanced by whole scene frames of 1/60 s, so frame counts stand for exact times. The results
 * are read from transforms, from a GUI element or from the per-clip states, whose time, weight and
 * speed the tests also set. All of it runs on the engine's global active scene, so the fixture
 * resets the engine around each test.
 */
#include "engine/anim/Animation.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/resources/Resources.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace eng;

namespace {

// The arguments are pasted into the JSON unescaped: name and wrap must hold no quotes or
// backslashes, and tracks must itself be a JSON array.
AnimationClip::Ptr Clip(const std::string& name, const std::string& wrap, const std::string& tracks) {
    return AnimationClip::FromJson(nlohmann::json::parse(R"({"name": ")" + name + R"(", "wrapMode": ")" +
                                                         wrap + R"(", "tracks": )" + tracks + "}"),
                                   "test", name);
}

// x goes 0 -> 1 over one second.
std::string MoveX(const std::string& path = "") {
    // With keys at (0, 0) and (1, 1), x equals the clip time in seconds, so a position check also
    // tells which time was sampled. The empty path drives the Animation's own object.
    return R"([{"path": ")" + path + R"(", "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}])";
}

// x holds `value` for one second.
std::string HoldX(float value) {
    // std::to_string writes a plain decimal such as 10.000000, which is valid JSON. The second key
    // repeats the value and gives the clip its length of one second.
    const std::string v = std::to_string(value);
    return R"([{"property": "localPosition.x", "keys": [[0, )" + v + "], [1, " + v + "]]}]";
}

// Builds the chain horse / body / leg with the Animation on horse, so track paths such as body/leg
// are relative to horse.
class AnimationTest : public testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because SetUp is also called in the middle of a test, where
        // objects from the last round still exist.
        ResetEngine();
        root = &GameObject::Create("horse");
        body = &GameObject::Create("body");
        leg = &GameObject::Create("leg");
        body->transform().SetParent(&root->transform(), false);
        leg->transform().SetParent(&body->transform(), false);
        anim = &root->AddComponent<Animation>();
    }
    void TearDown() override { ResetEngine(); }

    // One step is one frame of 1/60 s: Steps(30) advances a clip at normal speed by half a second.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            SceneManager::Active().Step();
    }
    float X() const { return root->transform().localPosition().x; }

    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* leg = nullptr;
    Animation* anim = nullptr;
};

constexpr float kEps = 1e-4f;

TEST_F(AnimationTest, OnceClipStopsAtItsEndAndKeepsTheLastPose) {
    anim->AddClip(Clip("moveX", "once", MoveX()));
    ASSERT_TRUE(anim->Play("moveX"));
    Steps(30);
    EXPECT_NEAR(X(), 0.5f, kEps);
    EXPECT_NEAR((*anim)["moveX"].time, 0.5f, kEps);
    EXPECT_TRUE(anim->IsPlaying("moveX"));
    // 59 frames in all put the clip at about 0.983 s, still short of its end.
    Steps(29);
    EXPECT_TRUE(anim->IsPlaying("moveX")) << "one frame before the end";
    Steps(1);
    // Sixty additions of 1/60 carry rounding error, so this tight comparison replaces kEps to show
    // that the last key's value itself was written.
    EXPECT_FLOAT_EQ(X(), 1.0f) << "the end pose is applied exactly";
    EXPECT_FALSE(anim->IsPlaying("moveX"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ((*anim)["moveX"].time, 0.0f) << "a stopped clip rewinds";
    // The state's time is back at 0 by now; x staying at 1 shows that the rewind does not write
    // the first key's pose.
    Steps(10);
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

struct WrapCase {
    const char* mode;
    float x; // after 1.2 s of a 1 s clip
    bool playing;
    float normalizedTime;
};

TEST_F(AnimationTest, WrapModesAfterOnePointTwoSeconds) {
    // After 1.2 s, loop wraps to 1.2 - 1 = 0.2, pingpong runs back to 2 - 1.2 = 0.8, and
    // clampforever holds 1 while its time runs on. The once clips have stopped and rewound, hence
    // their normalized time of 0.
    const WrapCase cases[] = {
        {"once", 1.0f, false, 0.0f},        {"loop", 0.2f, true, 1.2f},     {"pingpong", 0.8f, true, 1.2f},
        {"clampforever", 1.0f, true, 1.2f}, {"default", 1.0f, false, 0.0f}, // Default falls back to Once
    };
    for (const auto& c : cases) {
        // Run again by hand so that every mode starts from a fresh engine, with x at 0 and no clip
        // left from the previous case.
        SetUp();
        anim->AddClip(Clip("c", c.mode, MoveX()));
        anim->Play("c");
        Steps(72);
        EXPECT_NEAR(X(), c.x, kEps) << c.mode;
        EXPECT_EQ(anim->IsPlaying("c"), c.playing) << c.mode;
        EXPECT_NEAR((*anim)["c"].normalizedTime(), c.normalizedTime, kEps) << c.mode;
    }
}

TEST_F(AnimationTest, LoopingNormalizedTimeKeepsGrowingPastOne) {
    anim->AddClip(Clip("run", "loop", MoveX()));
    anim->Play("run");
    // 150 frames are 2.5 s, halfway through the third pass: normalized time counts whole passes,
    // while the pose uses the fraction 0.5.
    Steps(150);
    EXPECT_NEAR((*anim)["run"].normalizedTime(), 2.5f, kEps);
    EXPECT_NEAR(X(), 0.5f, kEps);
    (*anim)["run"].SetNormalizedTime(0.25f);
    EXPECT_NEAR((*anim)["run"].time, 0.25f, kEps);
}

TEST_F(AnimationTest, ClampForeverHoldsAndStaysPlaying) {
    anim->AddClip(Clip("hold", "clampforever", MoveX()));
    anim->Play("hold");
    Steps(600);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_TRUE(anim->IsPlaying("hold"));
    // 600 frames are 10 s of a one-second clip. The tolerance is wider because rounding adds up
    // over so many frames.
    EXPECT_NEAR((*anim)["hold"].normalizedTime(), 10.0f, 1e-3f);
}

TEST_F(AnimationTest, ComponentWrapModeAppliesToDefaultClips) {
    anim->wrapMode = WrapMode::Loop;
    anim->AddClip(Clip("c", "default", MoveX()));
    anim->Play("c");
    // Past the one-second end: a fallback to once would leave x at 1 and the clip stopped, while
    // looping gives 1.2 - 1 = 0.2.
    Steps(72);
    EXPECT_TRUE(anim->IsPlaying("c"));
    EXPECT_NEAR(X(), 0.2f, kEps);
}

TEST_F(AnimationTest, SpeedScalesTime) {
    anim->AddClip(Clip("c", "once", MoveX()));
    (*anim)["c"].speed = 2.0f;
    anim->Play("c");
    // 15 frames are 0.25 s, doubled by the speed to 0.5 s of clip time; the next 15 reach the end
    // after half a second of real time.
    Steps(15);
    EXPECT_NEAR((*anim)["c"].time, 0.5f, kEps);
    EXPECT_NEAR(X(), 0.5f, kEps);
    Steps(15);
    EXPECT_FALSE(anim->IsPlaying("c"));
}

TEST_F(AnimationTest, CrossFadeWeightsMoveLinearlyAndTheOldClipStops) {
    // The clips hold 0 and 10, so the blended x is ten times b's weight and shows the weights
    // directly.
    anim->AddClip(Clip("a", "loop", HoldX(0.0f)));
    anim->AddClip(Clip("b", "loop", HoldX(10.0f)));
    anim->Play("a");
    Steps(1);
    ASSERT_TRUE(anim->CrossFade("b", 0.25f)); // 15 frames
    for (int k = 1; k <= 16; ++k) {
        Steps(1);
        // The weight grows by 1/15 a frame: at k = 3 it is 0.2 and x is 2. Frame 16 lies past the
        // fade and checks that the weight stays at 1.
        const float wb = std::min(1.0f, k / 15.0f);
        EXPECT_NEAR((*anim)["b"].weight, wb, kEps) << "frame " << k;
        EXPECT_NEAR((*anim)["a"].weight, 1.0f - wb, kEps) << "frame " << k;
        // The old clip must stop in the very frame its weight reaches 0, which is frame 15, not
        // one frame later.
        EXPECT_EQ(anim->IsPlaying("a"), k < 15) << "frame " << k;
        EXPECT_TRUE(anim->IsPlaying("b"));
        EXPECT_NEAR(X(), 10.0f * wb, 1e-3f) << "frame " << k;
    }
}

TEST_F(AnimationTest, CrossFadeRepeatedEveryFrameDoesNotSlowTheFade) {
    anim->AddClip(Clip("a", "loop", HoldX(0.0f)));
    anim->AddClip(Clip("b", "loop", HoldX(10.0f)));
    anim->Play("a");
    Steps(1);
    for (int k = 0; k < 15; ++k) {
        // Game code may ask for the same fade every frame. If each call restarted the 0.25 s from
        // the current weight, b would gain just 1/15 of the remainder each time and stand near
        // 0.64 after 15 frames.
        anim->CrossFade("b", 0.25f);
        Steps(1);
    }
    EXPECT_FLOAT_EQ((*anim)["b"].weight, 1.0f);
    EXPECT_FALSE(anim->IsPlaying("a"));
    // Fading back keeps b's time: it does not restart.
    const float tb = (*anim)["b"].time;
    // At this point b is playing at full weight and a has stopped, so one call covers both the
    // clip that carries on and the clip that starts afresh.
    anim->CrossFade("a", 0.25f);
    Steps(1);
    EXPECT_NEAR((*anim)["b"].time, tb + Time::deltaTime(), kEps);
    EXPECT_EQ((*anim)["a"].time, Time::deltaTime()) << "a stopped, so it starts from 0";
}

TEST_F(AnimationTest, CrossFadeFromNothingStartsAtTheCurrentPose) {
    root->transform().SetLocalPosition({4, 0, 0});
    anim->AddClip(Clip("b", "loop", HoldX(10.0f)));
    anim->CrossFade("b", 0.25f);
    float expected = 4.0f;
    for (int k = 1; k <= 15; ++k) {
        Steps(1);
        const float w = std::min(1.0f, k / 15.0f);
        // The weight not taken by the clip goes to the pose left by the previous frame, not to the
        // starting 4, so the pull compounds. Frame 1 gives 10/15 + 4 x 14/15 = 4.4, and frame 2
        // gives about 5.15, where a straight fade from 4 would give 4.8.
        expected = w * 10.0f + (1.0f - w) * expected;
        EXPECT_NEAR(X(), expected, 1e-3f) << "frame " << k;
    }
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsRotationsAsQuaternions) {
    const char* yaw0 =
        R"([{"path": "body/leg", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [1, 0, 0, 0]]}])";
    const char* yaw90 =
        R"([{"path": "body/leg", "property": "localEulerAngles", "keys": [[0, 0, 90, 0], [1, 0, 90, 0]]}])";
    anim->AddClip(Clip("a", "loop", yaw0));
    anim->AddClip(Clip("b", "loop", yaw90));
    anim->Play("a");
    Steps(1);
    anim->CrossFade("b", 0.5f); // 30 frames
    // 15 of 30 frames put both weights at 0.5, so the leg must stand midway between yaw 0 and yaw
    // 90.
    Steps(15);
    EXPECT_LT(math::Angle(leg->transform().localRotation(), math::Euler(0, 45, 0)), 0.1f);
    Steps(15);
    EXPECT_LT(math::Angle(leg->transform().localRotation(), math::Euler(0, 90, 0)), 0.01f);
}

TEST_F(AnimationTest, PlayStopsOthersAndDoesNotRewindAPlayingClip) {
    anim->AddClip(Clip("a", "loop", HoldX(0.0f)));
    anim->AddClip(Clip("c", "once", MoveX()));
    anim->Play("a");
    Steps(3);
    // Play takes effect at once: a's stop and both weights are checked before any further step.
    anim->Play("c");
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_EQ((*anim)["a"].weight, 0.0f);
    EXPECT_EQ((*anim)["c"].weight, 1.0f);
    Steps(30);
    anim->Play("c");
    EXPECT_NEAR((*anim)["c"].time, 0.5f, kEps) << "Play on a playing clip keeps its time";
    // Rewind sets the time to 0 but leaves the clip playing, so the 60 steps below carry it
    // through its full second to the end.
    anim->Rewind("c");
    EXPECT_EQ((*anim)["c"].time, 0.0f);
    Steps(60);
    ASSERT_FALSE(anim->IsPlaying("c"));
    anim->Play("c");
    Steps(6);
    EXPECT_NEAR(X(), 0.1f, kEps) << "a clip that ended starts again from 0";
}

TEST_F(AnimationTest, StopOneOrAll) {
    anim->AddClip(Clip("a", "loop", HoldX(0.0f)));
    anim->AddClip(Clip("b", "loop", HoldX(10.0f)));
    anim->Play("a");
    // The fade lasts a full second, so after five frames both clips are still playing and stopping
    // b can be told apart from stopping everything.
    anim->CrossFade("b", 1.0f);
    Steps(5);
    anim->Stop("b");
    EXPECT_FALSE(anim->IsPlaying("b"));
    EXPECT_TRUE(anim->IsPlaying("a"));
    EXPECT_EQ((*anim)["b"].time, 0.0f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    const float x = X();
    Steps(5);
    EXPECT_EQ(X(), x) << "stopping leaves the pose where it was";
}

TEST_F(AnimationTest, UnknownClipNamesChangeNothing) {
    anim->AddClip(Clip("a", "loop", HoldX(3.0f)));
    anim->Play("a");
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_FALSE(anim->CrossFade("nope", 0.2f));
    EXPECT_FALSE(anim->IsPlaying("nope"));
    anim->Stop("nope");
    EXPECT_TRUE(anim->IsPlaying("a"));
    // GetState is the lookup for names that may be absent: it returns null, where the index
    // operator throws.
    EXPECT_EQ(anim->GetState("nope"), nullptr);
    try {
        (*anim)["nope"].speed = 2.0f;
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        // The exception text has to quote both the clip asked for and the object that was
        // searched.
        EXPECT_NE(std::string(e.what()).find("\"nope\""), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("\"horse\""), std::string::npos);
    }
}

TEST_F(AnimationTest, DrivesNamedDescendantsAndOnlyTheAnimatedComponents) {
    // x and z have no track and must survive; y starts at 0 and is driven to 2, so it reads 1
    // after half a second. Likewise the leg's yaw of 30 must survive a track that sets its x angle
    // alone.
    root->transform().SetLocalPosition({3, 0, 7});
    leg->transform().SetLocalEulerAngles({0, 30, 0});
    anim->AddClip(Clip("c", "once", R"([
        {"property": "localPosition.y", "keys": [[0, 0], [1, 2]]},
        {"path": "body/leg", "property": "localEulerAngles.x", "keys": [[0, 10], [1, 10]]},
        {"path": "body", "property": "localScale", "keys": [[0, 1, 1, 1], [1, 3, 3, 3]]}
    ])"));
    anim->Play("c");
    Steps(30);
    const Vector3 p = root->transform().localPosition();
    EXPECT_NEAR(p.x, 3.0f, kEps);
    EXPECT_NEAR(p.y, 1.0f, kEps);
    EXPECT_NEAR(p.z, 7.0f, kEps);
    EXPECT_LT(math::Angle(leg->transform().localRotation(), math::Euler(10, 30, 0)), 0.01f);
    EXPECT_NEAR(body->transform().localScale().y, 2.0f, kEps);
    // Game code moving an unanimated component mid-clip is kept.
    root->transform().SetLocalPosition({5, p.y, 7});
    // x was 3 when the clip started. Seeing 5 after another frame shows that the clip does not
    // write back a remembered value for components it has no track for.
    Steps(1);
    EXPECT_NEAR(root->transform().localPosition().x, 5.0f, kEps);
}

TEST_F(AnimationTest, PartialEulerTracksKeepTheObjectsOwnOtherAngles) {
    leg->transform().SetLocalEulerAngles({0, 30, 0});
    // The swing reaches 20 degrees at 0.25 s, 40 at 0.5 s and is back at 20 at 0.75 s, which are
    // the three moments checked below.
    anim->AddClip(Clip("swing", "loop", R"([{"path": "body/leg", "property": "localEulerAngles.x",
        "keys": [[0, 0], [0.5, 40], [1, 0]]}])"));
    anim->AddClip(Clip("turn", "loop", R"([{"path": "body/leg", "property": "localEulerAngles",
        "keys": [[0, 20, 90, 0], [1, 20, 90, 0]]}])"));
    anim->Play("swing");
    Steps(15);
    EXPECT_LT(math::Angle(leg->transform().localRotation(), math::Euler(20, 30, 0)), 0.01f);
    // Game code turning the leg gives the clip a new base.
    leg->transform().SetLocalEulerAngles({0, 60, 0});
    Steps(15);
    EXPECT_LT(math::Angle(leg->transform().localRotation(), math::Euler(40, 60, 0)), 0.01f);
    // Blending with a clip that sets every angle: the swing keeps its own base, not the blend's yaw.
    anim->CrossFade("turn", 0.5f);
    Steps(15);
    // Halfway through the fade the swing adds 20 to its own base yaw of 60, and turn sets 20 and
    // 90. Were the base read back from the blended leg, the yaw would drift towards 90 frame by
    // frame.
    const Quaternion expected = math::Lerp(math::Euler(20, 60, 0), math::Euler(20, 90, 0), 0.5f);
    EXPECT_LT(math::Angle(leg->transform().localRotation(), expected), 0.05f);
}

TEST_F(AnimationTest, QuaternionKeysTakeTheShortWay) {
    // The second key is a 90 degree yaw with all four signs flipped, which is the same rotation.
    // Its dot product with the first key is negative, so one end has to be negated before
    // blending; otherwise the midpoint would be -135 degrees instead of 45.
    anim->AddClip(Clip("q", "once", R"([{"path": "body", "property": "localRotation",
        "keys": [[0, 0, 0, 0, 1], [1, 0, -0.70710678, 0, -0.70710678]]}])"));
    anim->Play("q");
    Steps(30);
    EXPECT_LT(math::Angle(body->transform().localRotation(), math::Euler(0, 45, 0)), 0.1f);
}

TEST_F(AnimationTest, MissingOrDestroyedTargetsAreSkipped) {
    anim->AddClip(Clip("c", "loop", R"([
        {"property": "localPosition.x", "keys": [[0, 0], [1, 1]]},
        {"path": "body/tail", "property": "localPosition.x", "keys": [[0, 0], [1, 1]]},
        {"path": "body/leg", "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}
    ])"));
    // No object called tail exists yet. Its track must be passed over without holding up the
    // tracks around it.
    anim->Play("c");
    Steps(6);
    EXPECT_NEAR(X(), 0.1f, kEps);
    GameObject::Destroy(leg);
    Steps(6);
    EXPECT_NEAR(X(), 0.2f, kEps);

    GameObject& tail = GameObject::Create("tail");
    tail.transform().SetParent(&body->transform(), false);
    // Paths are looked up again here, so the new tail is found. The clip kept running meanwhile: 6
    // + 6 + 6 frames put it at 0.3 s.
    anim->Rebind();
    Steps(6);
    EXPECT_NEAR(tail.transform().localPosition().x, 0.3f, kEps);
}

TEST_F(AnimationTest, DrivesAGuiElementsRectAndAlpha) {
    GameObject& button = GameObject::Create("button");
    button.transform().SetParent(&root->transform(), false);
    auto& tex = button.AddComponent<GUITexture>();
    tex.SetColor({0.2f, 0.4f, 0.6f, 0.0f});
    anim->AddClip(Clip("show", "once", R"([
        {"path": "button", "property": "pixelRect", "keys": [[0, 0, 0, 100, 50], [1, 10, 20, 200, 100]]},
        {"path": "button", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}
    ])"));
    anim->Play("show");
    // Half a second is midway between the rect keys, so x is 5 and the width 150, while alpha has
    // just reached its last key.
    Steps(30);
    EXPECT_NEAR(tex.pixelRect().x, 5.0f, 1e-3f);
    EXPECT_NEAR(tex.pixelRect().y, 10.0f, 1e-3f);
    EXPECT_NEAR(tex.pixelRect().width, 150.0f, 1e-3f);
    EXPECT_NEAR(tex.pixelRect().height, 75.0f, 1e-3f);
    EXPECT_NEAR(tex.alpha(), 1.0f, kEps);
    EXPECT_FLOAT_EQ(tex.color().x, 0.2f) << "alpha alone leaves the colour";
    EXPECT_FLOAT_EQ(tex.color().z, 0.6f);
}

TEST_F(AnimationTest, InactiveObjectFreezesItsClips) {
    anim->AddClip(Clip("c", "loop", MoveX()));
    anim->Play("c");
    Steps(6);
    // The 30 inactive frames must not count: 6 frames before and 6 after give 0.2 s, and the clip
    // goes on without a new Play.
    root->SetActive(false);
    Steps(30);
    EXPECT_NEAR((*anim)["c"].time, 0.1f, kEps);
    root->SetActive(true);
    Steps(6);
    EXPECT_NEAR((*anim)["c"].time, 0.2f, kEps);
}

TEST_F(AnimationTest, SampleAppliesWithoutAdvancing) {
    anim->AddClip(Clip("c", "loop", MoveX()));
    anim->Play("c");
    (*anim)["c"].time = 0.75f;
    // No scene step runs here, so the new x can come from Sample alone.
    anim->Sample();
    EXPECT_NEAR(X(), 0.75f, kEps);
    EXPECT_EQ((*anim)["c"].time, 0.75f);
}

// Plays a clip on a target from inside its own Update, once.
class PlayFromUpdate : public Behaviour {
public:
    // Cleared after one Play, so a test sets it again for each start it wants made from inside an
    // Update.
    Animation* target = nullptr;
    void Update() override {
        if (target) target->Play("moveX");
        target = nullptr;
    }
};

// With nothing playing an Animation is out of the update pass; starting a state brings it back, and a
// start made by another behaviour's Update acts as before: in that frame when the Animation comes after
// the caller, from the next one when it comes before.
TEST_F(AnimationTest, AnIdleAnimationLeavesTheUpdatePassUntilAStateStarts) {
    Scene& scene = SceneManager::Active();
    anim->AddClip(Clip("moveX", "once", MoveX()));
    // Creation order matters: the fixture's Animation comes before this caller and the next one
    // after it, which gives both update orders relative to the caller.
    auto& caller = GameObject::Create("caller").AddComponent<PlayFromUpdate>();
    auto& later = GameObject::Create("later").AddComponent<Animation>();
    later.AddClip(Clip("moveX", "once", MoveX()));
    Steps(1);
    EXPECT_EQ(scene.runningBehaviourCount(), 1u) << "only the caller";

    ASSERT_TRUE(anim->Play("moveX"));
    // Counted before any step: Play itself puts the Animation back into the pass.
    EXPECT_EQ(scene.runningBehaviourCount(), 2u);
    Steps(60); // a Once clip: stops at its end
    EXPECT_FALSE(anim->IsPlaying("moveX"));
    EXPECT_NEAR(X(), 1.0f, kEps);
    EXPECT_EQ(scene.runningBehaviourCount(), 1u);
    root->transform().SetLocalPosition(Vector3(5.0f, 0.0f, 0.0f));
    Steps(3);
    EXPECT_EQ(X(), 5.0f) << "an idle Animation writes nothing";

    caller.target = &later;
    Steps(1);
    EXPECT_NEAR(later["moveX"].time, 1.0f / 60.0f, kEps) << "after the caller: advanced in the same frame";
    caller.target = anim;
    Steps(1);
    // This Animation's turn had passed when the caller ran, so it is playing but has not advanced.
    EXPECT_EQ((*anim)["moveX"].time, 0.0f) << "before the caller: from the next frame";
    Steps(15);
    EXPECT_NEAR(X(), 0.25f, kEps);
    EXPECT_EQ(scene.runningBehaviourCount(), 3u);
    // The next step removes the stopped Animation from the pass, leaving the caller and the later
    // one, whose clip is still running.
    anim->Stop();
    later.CrossFade("moveX", 0.2f);
    Steps(1);
    EXPECT_EQ(scene.runningBehaviourCount(), 2u) << "stopped from outside: leaves at its next Update";
}

TEST_F(AnimationTest, SameClipUnderTwoNamesHasIndependentStates) {
    auto clip = Clip("stayAnim", "loop", MoveX());
    // Both names refer to one shared clip, yet speed belongs to the state, and the count goes by
    // names: it is 2 here and 1 after one name is removed.
    anim->AddClip(clip);
    anim->AddClip(clip, "stay");
    EXPECT_EQ(anim->GetClipCount(), 2);
    (*anim)["stay"].speed = 1.5f;
    EXPECT_EQ((*anim)["stayAnim"].speed, 1.0f);
    anim->RemoveClip("stay");
    EXPECT_EQ(anim->GetClipCount(), 1);
}

} // namespace
