// The capsule-box test against Bullet's general GJK/EPA on the same shapes, over many random poses.
#include "engine/physics/CapsuleBoxAlgorithm.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using eng::CapsuleBoxClosest;
using eng::CapsuleBoxContact;

struct Reference {
    btScalar distance = BT_LARGE_FLOAT;
    btVector3 normal{0, 0, 0};
};

// Bullet's answer: GJK with EPA once the cores overlap, normal on the box towards the capsule. The box
// gets a tiny margin so that its corners are nearly as sharp as ours.
Reference Gjk(const btTransform& capsuleXf, btScalar radius, btScalar halfSegment, const btVector3& h) {
    btCapsuleShape capsule(radius, 2 * halfSegment);
    btBoxShape box(h);
    box.setMargin(btScalar(1e-4));
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(&capsule, &box, &simplex, &epa);
    btGjkPairDetector::ClosestPointInput in;
    in.m_transformA = capsuleXf;
    in.m_transformB.setIdentity();
    struct Out : btDiscreteCollisionDetectorInterface::Result {
        Reference r;
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& n, const btVector3&, btScalar d) override { r = {d, n}; }
    } out;
    gjk.getClosestPoints(in, out, nullptr);
    return out.r;
}

// The exact distance between the axis segment and the box, by ternary search on the distance itself
// (convex along the segment), minus the radius: the reference for separated shapes.
btScalar ExactDistance(const btVector3& p0, const btVector3& p1, btScalar radius, const btVector3& h) {
    auto dist = [&](double t) {
        btVector3 p = p0 + (p1 - p0) * btScalar(t), q = p;
        q.setMax(-h);
        q.setMin(h);
        return double((p - q).length());
    };
    double lo = 0, hi = 1;
    for (int i = 0; i < 200; ++i) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (dist(a) < dist(b))
            hi = b;
        else
            lo = a;
    }
    return btScalar(dist(0.5 * (lo + hi))) - radius;
}

btScalar SegmentDistance(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 d = b - a;
    const btScalar t = d.length2() > 0 ? std::clamp(float((p - a).dot(d) / d.length2()), 0.0f, 1.0f) : 0;
    return (p - (a + d * t)).length();
}

CapsuleBoxContact Ours(const btTransform& xf, btScalar radius, btScalar halfSegment, const btVector3& h) {
    const btVector3 axis = xf.getBasis().getColumn(1) * halfSegment;
    return CapsuleBoxClosest(xf.getOrigin() - axis, xf.getOrigin() + axis, radius, h);
}

TEST(CapsuleBox, AgreesWithBulletsGeneralTest) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto range = [&](float lo, float hi) { return lo + (hi - lo) * unit(rng); };
    int penetrating = 0, separated = 0, axisInside = 0;
    for (int i = 0; i < 3000; ++i) {
        const btVector3 h(range(0.1f, 2), range(0.1f, 2), range(0.1f, 2));
        const btScalar radius = range(0.05f, 1), half = i % 10 == 0 ? 0 : range(0, 2);
        btTransform xf;
        xf.setOrigin(btVector3(range(-1.5f, 1.5f) * h.x() + range(-1, 1), range(-1.5f, 1.5f) * h.y(),
                               range(-1.5f, 1.5f) * h.z()));
        xf.setRotation(
            btQuaternion(btVector3(range(-1, 1), range(-1, 1), range(-1, 1)).normalized(), range(0, 6.283f)));
        const Reference ref = Gjk(xf, radius, half, h);
        if (ref.distance > 0.5f) continue;
        const CapsuleBoxContact c = Ours(xf, radius, half, h);
        SCOPED_TRACE(testing::Message() << "sample " << i << " reference " << ref.distance);
        const btVector3 axis = xf.getBasis().getColumn(1) * half;
        const btScalar exact = ExactDistance(xf.getOrigin() - axis, xf.getOrigin() + axis, radius, h);
        if (exact + radius > 1e-5f) // the axis is outside the box: the exact answer is known
            ASSERT_NEAR(c.distance, exact, 1e-4f);
        else { // the axis is inside: Bullet's iterative answer, good to a few thousandths
            ++axisInside;
            ASSERT_NEAR(c.distance, ref.distance, 3e-3f);
        }
        // The point lies on the box's surface.
        const btVector3 q = c.pointOnBox;
        const btScalar outside =
            std::max({std::fabs(q.x()) - h.x(), std::fabs(q.y()) - h.y(), std::fabs(q.z()) - h.z()});
        EXPECT_NEAR(outside, 0, 1e-4f);
        ASSERT_NEAR(c.normal.length(), 1, 1e-4f);
        if (c.distance > 1e-2f) {
            ++separated;
            EXPECT_GT(c.normal.dot(ref.normal), 0.99f);
        } else if (c.distance < -1e-2f) {
            // Penetrating: the matching point on the capsule (Bullet's point on A) lies on the capsule's
            // surface, and pushing the capsule out along our normal by our depth just separates it.
            ++penetrating;
            EXPECT_NEAR(SegmentDistance(c.pointOnBox + c.normal * c.distance, xf.getOrigin() - axis,
                                        xf.getOrigin() + axis),
                        radius, 2e-3f);
            btTransform pushed = xf;
            pushed.setOrigin(xf.getOrigin() + c.normal * (-c.distance + btScalar(2e-3)));
            EXPECT_NEAR(Gjk(pushed, radius, half, h).distance, 2e-3f, 2e-3f);
        }
    }
    // The sample covered both sides well.
    EXPECT_GT(penetrating, 300);
    EXPECT_GT(separated, 300);
    EXPECT_GT(axisInside, 200);
}

TEST(CapsuleBox, AxisInsideAFaceAndThroughTheBox) {
    const btVector3 h(1, 0.5f, 1);
    // Lying flat inside the box, nearer the top: pushed up, contact under the middle of the axis.
    CapsuleBoxContact c = CapsuleBoxClosest({-0.5f, 0.3f, 0}, {0.5f, 0.3f, 0}, 0.25f, h);
    EXPECT_NEAR(c.distance, -(0.5f - 0.3f + 0.25f), 1e-5f);
    EXPECT_NEAR(c.normal.y(), 1, 1e-5f);
    EXPECT_NEAR(c.pointOnBox.x(), 0, 1e-5f);
    EXPECT_NEAR(c.pointOnBox.y(), 0.5f, 1e-5f);
    // Crossing the whole box along z: the shortest way out is up (y), not along its own length.
    c = CapsuleBoxClosest({0, 0.1f, -3}, {0, 0.1f, 3}, 0.2f, h);
    EXPECT_NEAR(c.normal.y(), 1, 1e-5f);
    EXPECT_NEAR(c.distance, -(0.5f - 0.1f + 0.2f), 1e-5f);
    // A sphere (no axis) just touching a corner from outside.
    c = CapsuleBoxClosest({1.1f, 0.6f, 1.1f}, {1.1f, 0.6f, 1.1f}, 0.2f, h);
    EXPECT_NEAR(c.distance, std::sqrt(0.03f) - 0.2f, 1e-5f);
}

} // namespace
