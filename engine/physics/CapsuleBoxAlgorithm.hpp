#pragma once
// Capsule (or sphere) against box, the commonest pair of the race (horse bodies against obstacle parts, guard
// bars and trigger ranges). Internal to engine/physics.
//
// Design: Bullet runs this pair through its general GJK and, once the capsule's axis is inside the
// box (nearly always for a horse in a trigger or against a bar), EPA: about a microsecond a pair. Here
// the closest point of the axis segment to the solid box is found by bisection on the slope of the
// squared distance (which is convex along the segment); when the axis touches the box the penetration
// comes from the separating-axis test over the box's three face normals and the three edge directions
// (segment x box axis). That is exact for a box, without Bullet's rounded corners, and about ten times
// cheaper. Registered for both orders of the pair.
//
// Spheres against boxes (pickups against horses) go the same way, as capsules whose axis is a point:
// Bullet would run them through GJK and EPA as well (its own sphere-box test is left out of its default
// set), at several times the cost of a box against a box.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btVector3.h>

class btPersistentManifold;

namespace eng {

// The contact of a capsule whose axis runs from p0 to p1 with radius r against the box [-h, h], all in
// the box's frame: the normal on the box pointing at the capsule, the point on the box's surface, and
// the signed distance (negative: penetration depth).
struct CapsuleBoxContact {
    btVector3 normal;
    btVector3 pointOnBox;
    btScalar distance;
};
CapsuleBoxContact CapsuleBoxClosest(const btVector3& p0, const btVector3& p1, btScalar r, const btVector3& h);

class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped);
    ~CapsuleBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    btPersistentManifold* m_manifold = nullptr;
    bool m_swapped; // body 0 is the box
};

} // namespace eng
