// The shipped horse clips: every clip the state machine names loads from its file, drives only joints
// the prefabs have, and the gaits keep their footfalls: a four-beat walk (LH, LF, RH, RF a quarter
// cycle apart), a trot on diagonal pairs, a gallop whose hinds land before its fores.
#include "ai/AiComponents.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/Assets.hpp"
#include "player/CHorseGait.hpp"
#include "player/PlayerComponents.hpp"
#include "race/RaceComponents.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace {

const eng::AnimationTrack* Track(const eng::AnimationClip& clip, const std::string& path) {
    for (const auto& t : clip.tracks())
        if (t.path == path && t.channel == eng::AnimChannel::EulerAngles) return &t;
    return nullptr;
}

// Share of the cycle at which a leg is furthest forward (its most negative swing angle): its touch-down.
float Touchdown(const eng::AnimationClip& clip, const std::string& leg) {
    const eng::AnimationTrack* t = Track(clip, "Rig/Horse/Leg" + leg);
    EXPECT_NE(t, nullptr) << leg;
    if (!t) return -1.0f;
    float best = 1e9f, at = 0.0f;
    for (int i = 0; i < 400; ++i) {
        const float p = static_cast<float>(i) / 400.0f;
        const float v = t->curve.Evaluate(p * clip.length()).x;
        if (v < best) best = v, at = p;
    }
    return at;
}

float CycleGap(float from, float to) {
    float d = to - from;
    return d - std::floor(d);
}

TEST(HorseClips, EveryStateClipLoadsAndDrivesOnlyJointsOfThePrefabs) {
    eng::ResetEngine();
    RegisterRaceComponents();
    RegisterAiComponents();
    RegisterPlayerComponents();
    eng::GameObject& horse = eng::Assets::Instantiate("horseAiLatest");
    std::vector<std::string> names(horse_gait::arrAnimationName.begin(), horse_gait::arrAnimationName.end());
    names.push_back(horse_gait::kStayIdle);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto clip = eng::AnimationClip::Load("Anim/Horse/" + name);
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.0f);
        for (const auto& t : clip->tracks())
            EXPECT_NE(horse.transform().Find(t.path), nullptr) << t.path;
    }
    // The jump clip lasts the jump's 0.8 s at its playing speed.
    EXPECT_NEAR(eng::AnimationClip::Load("Anim/Horse/jumpAnim")->length() / horse_gait::kJumpClipSpeed, 0.8f,
                1e-4f);
    eng::ResetEngine();
    eng::Assets::Reset();
}

TEST(HorseClips, GaitsKeepTheirFootfalls) {
    eng::ResetEngine();
    const auto walk = eng::AnimationClip::Load("Anim/Horse/walkAnim");
    const float lh = Touchdown(*walk, "HL"), lf = Touchdown(*walk, "FL"), rh = Touchdown(*walk, "HR"),
                rf = Touchdown(*walk, "FR");
    EXPECT_NEAR(CycleGap(lh, lf), 0.25f, 0.02f);
    EXPECT_NEAR(CycleGap(lf, rh), 0.25f, 0.02f);
    EXPECT_NEAR(CycleGap(rh, rf), 0.25f, 0.02f);

    const auto trot = eng::AnimationClip::Load("Anim/Horse/joggingAnim");
    EXPECT_NEAR(CycleGap(Touchdown(*trot, "FL"), Touchdown(*trot, "HR")), 0.0f, 0.02f);
    EXPECT_NEAR(CycleGap(Touchdown(*trot, "FR"), Touchdown(*trot, "HL")), 0.0f, 0.02f);
    EXPECT_NEAR(CycleGap(Touchdown(*trot, "FL"), Touchdown(*trot, "FR")), 0.5f, 0.02f);

    const auto gallop = eng::AnimationClip::Load("Anim/Horse/runAnim");
    const float hl = Touchdown(*gallop, "HL"), hr = Touchdown(*gallop, "HR"), fl = Touchdown(*gallop, "FL"),
                fr = Touchdown(*gallop, "FR");
    // Hind, hind, fore, fore, each pair close together, the fores well after the hinds.
    EXPECT_LT(CycleGap(hl, hr), 0.2f);
    EXPECT_LT(CycleGap(fl, fr), 0.2f);
    EXPECT_GT(CycleGap(hr, fl), 0.2f);
    EXPECT_GT(CycleGap(fr, hl), 0.2f); // and a moment before the hinds come round again
    eng::ResetEngine();
}

} // namespace
