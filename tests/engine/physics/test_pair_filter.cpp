// Which pairs reach the narrow phase: ignored layers never become pairs, layer and matrix changes take
// effect on resting objects too, and a pair whose boxes have parted stops reporting at once however many
// other pairs the world holds.
#include "PhysicsFixture.hpp"

using namespace physics_test;

namespace {

using Lines = std::vector<std::string>;

class PairFilter : public PhysicsTest {
protected:
    static size_t Pairs() { return world().candidatePairCount(); }
    // A heap of boxes that all overlap one another, on one layer: n boxes make n (n - 1) / 2 pairs.
    static void Heap(int n, int layer, const Vector3& at = Vector3(0.0f)) {
        for (int i = 0; i < n; ++i)
            Box("Heap" + std::to_string(i), at + Vector3(0.01f * static_cast<float>(i), 0, 0), Vector3(1.0f),
                layer);
    }
};

TEST_F(PairFilter, IgnoredLayersNeverBecomePairs) {
    world().IgnoreLayerCollision(16, 16);
    Heap(10, 16);
    Frames(3);
    EXPECT_EQ(Pairs(), 0u);
    EXPECT_EQ(world().contactCount(), 0u);
}

// Everything here rests after the first frame, so only the filter change can pair it again.
TEST_F(PairFilter, MatrixAndLayerChangesReachRestingObjects) {
    Heap(6, 16);
    GameObject& probe = Box("Probe", {0.02f, 0, 0}, Vector3(1.0f), 21);
    auto& log = Log(probe);
    Frames(2);
    EXPECT_EQ(Pairs(), 21u); // 15 in the heap, 6 with the probe
    EXPECT_EQ(world().contactCount(), 21u);

    world().IgnoreLayerCollision(16, 16);
    Frames();
    EXPECT_EQ(Pairs(), 6u);
    EXPECT_EQ(world().contactCount(), 6u);

    world().IgnoreLayerCollision(16, 21);
    Frames();
    EXPECT_EQ(Pairs(), 0u);
    EXPECT_EQ(log.Count(Kind::End), 6u);

    // The probe moves to a layer that meets the heap; then one heap box joins the probe's old layer.
    log.reports.clear();
    probe.SetLayer(17);
    Frames();
    EXPECT_EQ(Pairs(), 6u);
    EXPECT_EQ(log.Count(Kind::Begin), 6u);
    GameObject::Find("Heap0")->SetLayer(21); // meets 17, ignores 16
    Frames();
    EXPECT_EQ(Pairs(), 6u);
    EXPECT_EQ(log.Count(Kind::Begin), 6u);
    EXPECT_EQ(log.Count(Kind::End), 0u);

    world().ResetLayerCollisions();
    Frames();
    EXPECT_EQ(Pairs(), 21u);
    EXPECT_EQ(world().contactCount(), 21u);
}

// A horse-sized box runs through a thin gate. Its contact must end as soon as the two have parted, not
// when Bullet's housekeeping gets round to the pair: that used to depend on how many other pairs there
// were, so a busy course heard contacts for up to ten frames after the shapes had parted.
TEST_F(PairFilter, ContactEndsWhenTheShapesPartWhateverElseOverlaps) {
    auto lastContactFrame = [](int unrelatedHeap) {
        ResetEngine();
        if (unrelatedHeap > 0) Heap(unrelatedHeap, 0, {50, 0, 0});
        Box("Gate", {0, 2.5f, 0}, Vector3(20, 5, 1.04f));
        GameObject& horse = Box("Horse", {0, 0.8f, -3}, Vector3(0.84f, 1.64f, 2.44f), 21);
        auto& log = Log(horse);
        for (int i = 0; i < 40; ++i) {
            horse.transform().Translate({0, 0, 0.158f});
            Frames();
        }
        uint64_t last = 0;
        for (const Report& r : log.reports)
            if (r.kind != Kind::End) last = r.frame;
        EXPECT_EQ(log.Count(Kind::Begin), 1u);
        EXPECT_EQ(log.Count(Kind::End), 1u);
        return last;
    };
    const uint64_t alone = lastContactFrame(0);
    ASSERT_GT(alone, 0u);
    for (int heap : {12, 40}) {
        SCOPED_TRACE(heap);
        EXPECT_EQ(lastContactFrame(heap), alone);
    }
}

} // namespace
