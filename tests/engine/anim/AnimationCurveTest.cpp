#include "engine/anim/AnimationCurve.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

Keyframe K(float t, float v) {
    Keyframe k;
    k.time = t;
    k.value = Vector4(v, 0, 0, 0);
    return k;
}

struct CurveCase {
    float t;
    float expected;
};

TEST(AnimationCurve, LinearHoldsOutsideKeysAndJumpsAtDuplicateTimes) {
    AnimationCurve c({K(0, 0), K(1, 10), K(2, 10), K(2, 20), K(3, 0)}, Interpolation::Linear);
    const CurveCase cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},  {0.5f, 5.0f}, {1.5f, 10.0f},
                               {2.0f, 20.0f}, {2.5f, 10.0f}, {3.0f, 0.0f}, {9.0f, 0.0f}};
    for (const auto& k : cases)
        EXPECT_NEAR(c.Evaluate(k.t).x, k.expected, 1e-5f) << "t = " << k.t;
    EXPECT_NEAR(c.Evaluate(1.999f).x, 10.0f, 1e-3f);
}

// A sampler carries the segment from one sample to the next; whatever it carries, and wherever the next
// time lies (the next frame, a loop back to the start, a jump across a duplicate key, outside the keys),
// the value is the one a fresh search gives, bit for bit.
TEST(AnimationCurve, ASegmentGuessNeverChangesTheValue) {
    std::vector<Keyframe> keys = {K(0, 0), K(0.25f, 4), K(0.5f, -2), K(0.5f, 7),
                                  K(1, 1), K(1.5f, 3),  K(2, 0)};
    std::vector<bool> none(keys.size(), false);
    AnimationCurve::AutoTangents(keys, none);
    const float times[] = {0.0f,  0.01f, 0.26f, 0.49f, 0.5f, 0.51f,  1.99f, 0.02f, 2.0f,
                           -0.5f, 1.25f, 1.5f,  1.49f, 3.0f, 0.125f, 0.75f, 1.0f,  0.3f};
    for (Interpolation mode : {Interpolation::Linear, Interpolation::Hermite, Interpolation::Step}) {
        const AnimationCurve c(keys, mode);
        for (size_t start : {size_t{0}, size_t{3}, size_t{6}, size_t{99}}) {
            size_t segment = start;
            for (float t : times) {
                const Vector4 fresh = c.Evaluate(t);
                const Vector4 guessed = c.Evaluate(t, segment);
                EXPECT_EQ(guessed, fresh) << "t = " << t << ", mode " << static_cast<int>(mode);
            }
        }
        size_t segment = 0;
        for (int frame = 0; frame <= 130; ++frame) { // a frame at a time, as playback samples
            const float t = static_cast<float>(frame) / 60.0f;
            ASSERT_EQ(c.Evaluate(t, segment), c.Evaluate(t)) << "frame " << frame;
        }
    }
}

TEST(AnimationCurve, HermiteAutoTangentsAreFlatAtTheEnds) {
    std::vector<Keyframe> keys = {K(0, 0), K(1, 1), K(2, 0)};
    AnimationCurve::AutoTangents(keys, {});
    AnimationCurve c(keys, Interpolation::Hermite);
    // Flat ends and a flat peak: each half is a smoothstep, not a straight line.
    EXPECT_NEAR(c.Evaluate(0.25f).x, 0.15625f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.5f).x, 0.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(1.0f).x, 1.0f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(1.75f).x, 0.15625f, 1e-5f);
}

TEST(AnimationCurve, HermiteUsesGivenTangentsAndCatmullRomInside) {
    std::vector<Keyframe> keys = {K(0, 0), K(1, 0)};
    keys[0].outTangent = Vector4(2, 0, 0, 0);
    AnimationCurve explicitTangent(keys, Interpolation::Hermite);
    // h10(0.5) x dt x m0 = 0.125 x 2.
    EXPECT_NEAR(explicitTangent.Evaluate(0.5f).x, 0.25f, 1e-5f);

    std::vector<Keyframe> ramp = {K(0, 0), K(1, 1), K(2, 2)};
    AnimationCurve::AutoTangents(ramp, {});
    EXPECT_NEAR(ramp[1].outTangent.x, 1.0f, 1e-6f); // (2 - 0) / (2 - 0)
    EXPECT_NEAR(ramp[0].outTangent.x, 0.0f, 1e-6f);
}

TEST(AnimationCurve, StepHoldsEachKeyUntilTheNext) {
    AnimationCurve c({K(0, 1), K(1, 5)}, Interpolation::Step);
    EXPECT_EQ(c.Evaluate(0.99f).x, 1.0f);
    EXPECT_EQ(c.Evaluate(1.0f).x, 5.0f);
}

TEST(AnimationCurve, EmptyCurveGivesZero) {
    AnimationCurve c;
    EXPECT_EQ(c.Evaluate(1.0f), Vector4(0.0f));
    EXPECT_EQ(c.endTime(), 0.0f);
}

} // namespace

#include "engine/anim/AnimMath.hpp"

namespace {

TEST(AnimMath, ClosedFormEulerMatchesTheEngineConvention) {
    const eng::Vector3 cases[] = {{0, 0, 0},     {90, 0, 0},         {0, 90, 0},    {0, 0, 90},
                                  {30, 45, 60},  {-20, 170, 5},      {89, -91, 33}, {180, 270, -45},
                                  {359, 1, 181}, {12.5f, -300, 0.1f}};
    for (const auto& e : cases) {
        const eng::Quaternion a = eng::anim::QuaternionFromEuler(e);
        const eng::Quaternion b = eng::math::Euler(e);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(glm::length(a), 1.0f, 1e-5f);
    }
}

} // namespace
