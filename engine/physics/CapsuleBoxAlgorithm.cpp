#include "engine/physics/CapsuleBoxAlgorithm.hpp"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace eng {
namespace {

// Below this the axis counts as touching the box, and the separating-axis test takes over.
constexpr btScalar kTouching = btScalar(1e-6);
// An edge direction must beat the best face by this much to be chosen: faces give steadier normals.
constexpr btScalar kEdgeBias = btScalar(1e-4);

btVector3 ClampToBox(btVector3 p, const btVector3& h) {
    p.setMax(-h);
    p.setMin(h);
    return p;
}

// Parameter of the point of segment p0 + t d (t in [0, 1]) closest to the box. The squared distance is
// convex and smooth in t, and quadratic between the parameters where the segment crosses a face plane,
// so its slope rises with t and is linear between those crossings: find the crossing interval where
// the slope changes sign, and the zero inside it. Exact, with at most eight slope evaluations.
btScalar ClosestParameter(const btVector3& p0, const btVector3& d, const btVector3& h) {
    auto slope = [&](btScalar t) {
        const btVector3 p = p0 + d * t;
        return (p - ClampToBox(p, h)).dot(d);
    };
    if (d.length2() < kTouching * kTouching) return 0;
    std::array<btScalar, 8> ts{};
    size_t n = 0;
    ts[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (const btScalar bound : {-h[i], h[i]}) {
            const btScalar t = (bound - p0[i]) / d[i];
            if (t > 0 && t < 1) ts[n++] = t;
        }
    }
    ts[n++] = 1;
    for (size_t i = 2; i + 1 < n; ++i) // insertion sort of the at most six crossings
        for (size_t j = i; j > 1 && ts[j] < ts[j - 1]; --j)
            std::swap(ts[j], ts[j - 1]);
    btScalar prev = slope(0);
    if (prev >= 0) return 0;
    for (size_t k = 1; k < n; ++k) {
        const btScalar next = slope(ts[k]);
        if (next >= 0) return ts[k - 1] + (ts[k] - ts[k - 1]) * (-prev / (next - prev));
        prev = next;
    }
    return 1;
}

// Narrows [t0, t1] to the part of segment p0 + t d inside the box; leaves it alone when the segment only
// grazes the box (the caller knows it touches).
void ClipToBox(const btVector3& p0, const btVector3& d, const btVector3& h, btScalar& t0, btScalar& t1) {
    btScalar lo = t0, hi = t1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < kTouching) continue;
        btScalar ta = (-h[i] - p0[i]) / d[i], tb = (h[i] - p0[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        lo = std::max(lo, ta);
        hi = std::min(hi, tb);
    }
    if (lo <= hi) {
        t0 = lo;
        t1 = hi;
    }
}

// Parameters (s, t) of the closest points of segments p + s u and q + t v (both in [0, 1]).
void ClosestOnSegments(const btVector3& p, const btVector3& u, const btVector3& q, const btVector3& v,
                       btScalar& s, btScalar& t) {
    const btVector3 w = p - q;
    const btScalar a = u.dot(u), e = v.dot(v), f = v.dot(w);
    const btScalar eps = kTouching * kTouching;
    if (a <= eps) {
        s = 0;
        t = e <= eps ? 0 : btClamped(f / e, btScalar(0), btScalar(1));
        return;
    }
    const btScalar c = u.dot(w);
    if (e <= eps) {
        t = 0;
        s = btClamped(-c / a, btScalar(0), btScalar(1));
        return;
    }
    const btScalar b = u.dot(v), denom = a * e - b * b;
    s = denom > eps ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
    t = (b * s + f) / e;
    if (t < 0) {
        t = 0;
        s = btClamped(-c / a, btScalar(0), btScalar(1));
    } else if (t > 1) {
        t = 1;
        s = btClamped((b - c) / a, btScalar(0), btScalar(1));
    }
}

// A separating direction to test: a face normal of the box, or segment x box axis `edge`.
struct Axis {
    btVector3 n;
    int edge; // -1 for a face normal
};

// Pushed out through a face: the capsule's point deepest along -normal, moved by the depth, lands on the
// face. When the axis lies flat against the face every point of it is as deep: take the middle of the
// part inside the box (a horse lying in a water range gets its splash under its middle).
btVector3 FacePoint(const btVector3& p0, const btVector3& d, btScalar r, const btVector3& h,
                    const btVector3& normal, btScalar depth) {
    const btVector3 p1 = p0 + d;
    const btScalar a = p0.dot(normal), b = p1.dot(normal);
    btVector3 deepest = a < b ? p0 : p1;
    if (std::fabs(a - b) < btScalar(1e-4)) {
        btScalar t0 = 0, t1 = 1;
        ClipToBox(p0, d, h, t0, t1);
        deepest = p0 + d * (btScalar(0.5) * (t0 + t1));
    }
    return ClampToBox(deepest + normal * (depth - r), h);
}

// Pushed out across an edge: the point of the box's edge along axis k, on the side the normal points
// to, that is closest to the capsule's axis.
btVector3 EdgePoint(const btVector3& p0, const btVector3& d, const btVector3& h, const btVector3& normal,
                    int k) {
    btVector3 start(0, 0, 0), along(0, 0, 0);
    for (int j = 0; j < 3; ++j)
        start[j] = j == k ? -h[j] : (normal[j] >= 0 ? h[j] : -h[j]);
    along[k] = 2 * h[k];
    btScalar s = 0, t = 0;
    ClosestOnSegments(p0, d, start, along, s, t);
    return start + along * t;
}

// The axis touches the box: of the box's face normals and the directions across the axis and each box
// axis, the one that pushes the capsule out the least.
CapsuleBoxContact Penetration(const btVector3& p0, const btVector3& p1, btScalar r, const btVector3& h) {
    const btVector3 d = p1 - p0;
    const btScalar len = d.length();
    std::array<Axis, 6> axes{Axis{btVector3(1, 0, 0), -1}, Axis{btVector3(0, 1, 0), -1},
                             Axis{btVector3(0, 0, 1), -1}};
    size_t count = 3;
    for (int k = 0; k < 3 && len > kTouching; ++k) {
        const btVector3 n = d.cross(axes[static_cast<size_t>(k)].n);
        if (n.length() > btScalar(1e-4) * len) axes[count++] = {n.normalized(), k};
    }
    btScalar bestScore = BT_LARGE_FLOAT, depth = 0;
    btVector3 normal(0, 1, 0);
    int edge = -1;
    for (size_t i = 0; i < count; ++i) {
        const btVector3& n = axes[i].n;
        const btScalar a = p0.dot(n), b = p1.dot(n);
        const btScalar extent =
            std::fabs(n.x()) * h.x() + std::fabs(n.y()) * h.y() + std::fabs(n.z()) * h.z();
        const btScalar up = extent - std::min(a, b) + r;   // pushing the capsule along +n
        const btScalar down = std::max(a, b) + r + extent; // along -n
        const btScalar score = std::min(up, down) + (axes[i].edge >= 0 ? kEdgeBias : 0);
        if (score < bestScore) {
            bestScore = score;
            depth = std::min(up, down);
            normal = up <= down ? n : -n;
            edge = axes[i].edge;
        }
    }
    const btVector3 point =
        edge < 0 ? FacePoint(p0, d, r, h, normal, depth) : EdgePoint(p0, d, h, normal, edge);
    return {normal, point, -depth};
}

} // namespace

CapsuleBoxContact CapsuleBoxClosest(const btVector3& p0, const btVector3& p1, btScalar r,
                                    const btVector3& h) {
    const btVector3 d = p1 - p0;
    const btVector3 p = p0 + d * ClosestParameter(p0, d, h);
    const btVector3 q = ClampToBox(p, h);
    const btScalar dist = (p - q).length();
    if (dist <= kTouching) return Penetration(p0, p1, r, h);
    return {(p - q) / dist, q, dist - r};
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1, bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), m_swapped(swapped) {
    const btCollisionObject* capsule = (swapped ? body1 : body0)->getCollisionObject();
    const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
    // The manifold is always capsule first: points and normals below are given in that order.
    if (m_dispatcher->needsCollision(capsule, box)) m_manifold = m_dispatcher->getNewManifold(capsule, box);
}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    if (m_manifold) m_dispatcher->releaseManifold(m_manifold);
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (m_manifold) manifolds.push_back(m_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                           btManifoldResult* result) {
    if (!m_manifold) return;
    const btCollisionObjectWrapper* capsuleWrap = m_swapped ? body1 : body0;
    const btCollisionObjectWrapper* boxWrap = m_swapped ? body0 : body1;
    const btCollisionShape* round = capsuleWrap->getCollisionShape();
    const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    const btTransform& boxXf = boxWrap->getWorldTransform();
    const btTransform& capXf = capsuleWrap->getWorldTransform();

    // A sphere is a capsule whose axis is a point.
    btVector3 axis(0, 0, 0);
    btScalar radius = 0;
    if (round->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        radius = static_cast<const btSphereShape*>(round)->getRadius();
    } else {
        const auto* capsule = static_cast<const btCapsuleShape*>(round);
        axis = capXf.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
        radius = capsule->getRadius();
    }
    const btVector3 p0 = boxXf.invXform(capXf.getOrigin() - axis);
    const btVector3 p1 = boxXf.invXform(capXf.getOrigin() + axis);
    const CapsuleBoxContact c = CapsuleBoxClosest(p0, p1, radius, box->getHalfExtentsWithMargin());

    result->setPersistentManifold(m_manifold);
    if (c.distance < m_manifold->getContactBreakingThreshold())
        result->addContactPoint(boxXf.getBasis() * c.normal, boxXf * c.pointOnBox, c.distance);
    if (m_manifold->getNumContacts()) result->refreshContactPoints();
}

// Algorithms come from the dispatcher's pool, whose blocks fit the largest of Bullet's own.
static_assert(sizeof(CapsuleBoxAlgorithm) <= sizeof(btSphereBoxCollisionAlgorithm));

btCollisionAlgorithm*
CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                          const btCollisionObjectWrapper* body0,
                                                          const btCollisionObjectWrapper* body1) {
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (mem) CapsuleBoxAlgorithm(ci, body0, body1, m_swapped);
}

} // namespace eng
