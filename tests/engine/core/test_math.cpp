#include "engine/math/Math.hpp"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::math;

namespace {

void ExpectVec(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

} // namespace

TEST(Conventions, EulerTurnsAxesAsDocumented) {
    const EulerCase cases[] = {
        {{0, 90, 0}, kForward, kRight},   // yaw 90 faces +x
        {{0, -90, 0}, kForward, -kRight}, // yaw -90 faces -x
        {{90, 0, 0}, kForward, -kUp},     // pitch 90 turns forward down
        {{0, 0, 90}, kRight, kUp},        // roll 90 turns +x up
        {{0, 180, 0}, kForward, -kForward},
        // z first, then x, then y: +x rolls to +y, pitch leaves +y... then yaw 90 leaves +y.
        {{0, 90, 90}, kRight, kUp},
        // +z: roll does nothing, pitch 90 sends it to -y, yaw leaves -y.
        {{90, 90, 90}, kForward, -kUp},
        // +y: roll 90 sends it to -x, pitch leaves -x, yaw 90 sends -x to +z.
        {{0, 90, 90}, kUp, kForward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectVec(Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Conventions, EulerAnglesReadBackInRange) {
    const Vector3 cases[] = {{10, 20, 30},   {-10, -20, -30}, {0, 370, 0},
                             {45, 135, 250}, {80, 10, 5},     {0, 0, 0}};
    for (const auto& e : cases) {
        Vector3 back = EulerAngles(Euler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Same rotation, whatever the representation.
        EXPECT_LT(Angle(Euler(back), Euler(e)), 1e-2f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectVec(EulerAngles(Euler(-10, -20, -30)), {350, 340, 330}, 1e-2f);
}

TEST(Conventions, GimbalLockKeepsTheRotation) {
    Quaternion q = Euler(90, 30, 20);
    Vector3 back = EulerAngles(q);
    EXPECT_NEAR(back.x, 90.0f, 1e-2f);
    EXPECT_LT(Angle(Euler(back), q), 0.1f);
}

TEST(MathHelpers, VectorAngleIsUnsignedDegrees) {
    EXPECT_NEAR(Angle(kForward, kRight), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(kForward, -kRight), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(kForward, -kForward), 180.0f, 1e-3f);
    EXPECT_NEAR(Angle(Vector3(1, 0, 1), kForward), 45.0f, 1e-4f);
    EXPECT_EQ(Angle(Vector3(0.0f), kForward), 0.0f);
}

TEST(MathHelpers, QuaternionBlendsClampAndNormalise) {
    Quaternion a = Euler(0, 0, 0), b = Euler(0, 90, 0);
    for (auto blend : {&math::Lerp, &math::Slerp}) {
        Quaternion (*f)(const Quaternion&, const Quaternion&, float) = blend;
        EXPECT_LT(Angle(f(a, b, -1.0f), a), 1e-3f);
        EXPECT_LT(Angle(f(a, b, 2.0f), b), 1e-3f);
        EXPECT_NEAR(glm::length(f(a, b, 0.3f)), 1.0f, 1e-5f);
        EXPECT_NEAR(Angle(f(a, b, 0.5f), a), 45.0f, 1e-2f);
    }
    // Slerp is uniform in angle, Lerp is not.
    EXPECT_NEAR(Angle(Slerp(a, Euler(0, 160, 0), 0.25f), a), 40.0f, 1e-2f);
    EXPECT_GT(std::abs(Angle(math::Lerp(a, Euler(0, 160, 0), 0.25f), a) - 40.0f), 1.0f);
    // Takes the short way round even when the quaternions have opposite signs.
    EXPECT_NEAR(Angle(Slerp(a, -b, 0.5f), a), 45.0f, 1e-2f);
}

TEST(MathHelpers, LookRotationFacesTheDirection) {
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, -1, 0.001f}, {-3, 0.5f, 2}};
    for (const auto& d : dirs) {
        Quaternion q = LookRotation(d);
        ExpectVec(q * kForward, Normalized(d));
    }
    ExpectVec(EulerAngles(LookRotation(kRight)), {0, 90, 0}, 1e-3f);
    // Straight up or down still gives a valid rotation.
    ExpectVec(LookRotation(kUp) * kForward, kUp);
}

TEST(MathHelpers, AngleHelpers) {
    EXPECT_FLOAT_EQ(Repeat360(-90), 270);
    EXPECT_FLOAT_EQ(Repeat360(720), 0);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(math::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
}
