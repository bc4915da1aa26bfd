// The curve sweep: markers at the lane offsets swept round both curve centres, on plain offsets and on
// a scene object with its six marker children.
#include "common/Quar.hpp"
#include "course/CPosSet.hpp"
#include "course/RingPos.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Sweeps the six lane markers round the curve centre at z = 130 and checks the two flat arrays
// that result, one for the far curve and one for the near. A row takes 12 floats, an x and a z for
// each marker, so lane j of row i starts at 12 * i + 2 * j. The first two tests check the plain
// sweep against fixed points and against angle and radius. The last two let a component sample
// marker children in a scene, where the plain sweep is the reference or a missing child must leave
// the points at zero.
RingPos::Curves SweptAtCentre() {
    return RingPos::Sweep(RingPos::LaneMarkers(), eng::Vector3(0, 0, 130));
}

struct RowCase {
    int row;
    int lane;
    bool far;
    float x, z;
};

TEST(RingPosSweep, EndsOfEachCurveMeetTheStraights) {
    const RingPos::Curves pos = SweptAtCentre();
    // Row 34 is halfway through rows 0 to 68, so lane 0 lies straight beyond the centre: 130 +
    // 115.4 = 245.4. The near curve starts at negative x, where the far one ends.
    const std::vector<RowCase> cases = {
        {0, 0, true, 115.4f, 130.0f},   {0, 5, true, 129.4f, 130.0f},    {34, 0, true, 0.0f, 245.4f},
        {68, 0, true, -115.4f, 130.0f}, {68, 5, true, -129.4f, 130.0f},  {0, 0, false, -115.4f, -130.0f},
        {34, 5, false, 0.0f, -259.4f},  {68, 0, false, 115.4f, -130.0f}, {68, 5, false, 129.4f, -130.0f},
    };
    for (const auto& c : cases) {
        // Row 34, lane 5 reads x at 12 * 34 + 10 = 418 and z at 419.
        const auto& curve = c.far ? pos.top : pos.bottom;
        EXPECT_NEAR(curve[12 * c.row + 2 * c.lane], c.x, 0.01f)
            << (c.far ? "far" : "near") << " row " << c.row;
        EXPECT_NEAR(curve[12 * c.row + 2 * c.lane + 1], c.z, 0.01f)
            << (c.far ? "far" : "near") << " row " << c.row;
    }
}

TEST(RingPosSweep, EveryMarkerKeepsItsLaneRadiusAndAdvancesOneStepPerRow) {
    const RingPos::Curves pos = SweptAtCentre();
    for (const float centreZ : {130.0f, -130.0f}) {
        const auto& curve = centreZ > 0 ? pos.top : pos.bottom;
        for (int i = 0; i < RingPos::ROWS; ++i) {
            for (int j = 0; j < RingPos::MARKER_COUNT; ++j) {
                const float x = curve[12 * i + 2 * j], z = curve[12 * i + 2 * j + 1];
                EXPECT_NEAR(std::hypot(x, z - centreZ), CPosSet::arrLaneOffset[j], 1e-3f) << i << "/" << j;
                // Lane 0 inside, and the angle round the curve grows in the direction of racing. The
                // first and last rows lie level with the centre, where the routines count the straight.
                if (i == 0 || i == RingPos::ROWS - 1) continue;
                EXPECT_NEAR(Quar::CalculateAngle(x, z), RingPos::STEP_ANGLE * i, 0.01f) << i << "/" << j;
                EXPECT_NEAR(Quar::GetDisToCenter(x, z), CPosSet::arrLaneOffset[j], 1e-3f) << i << "/" << j;
            }
        }
    }
}

TEST(RingPosBehaviour, SamplesItsMarkerChildrenWhenCreated) {
    eng::Scene scene;
    eng::GameObject& root = scene.CreateObject("RingPos");
    root.transform().SetPosition(eng::Vector3(0, 0, 130));
    // Created out of order: the markers are taken by name, "1" first.
    for (int j : {3, 0, 5, 1, 4, 2}) {
        eng::GameObject& m = scene.CreateObject(std::to_string(j + 1));
        // The offset is set after parenting, so it counts from the root at z = 130 and not from
        // the world origin.
        m.transform().SetParent(&root.transform(), false);
        m.transform().SetLocalPosition(eng::Vector3(CPosSet::arrLaneOffset[j], 0, 0));
    }
    // The children must exist by now, because adding the component already takes the samples.
    RingPos& sampler = root.AddComponent<RingPos>();
    ASSERT_TRUE(sampler.bSampled);
    const RingPos::Curves plain = SweptAtCentre();
    for (int i = 0; i < RingPos::length; ++i) {
        EXPECT_NEAR(sampler.arrPointRingTop[i], plain.top[i], 1e-3f) << "top " << i;
        EXPECT_NEAR(sampler.arrPointRingBottom[i], plain.bottom[i], 1e-3f) << "bottom " << i;
    }
    // Sampling moves the root itself: it starts at the far centre and is left at the near one.
    EXPECT_NEAR(root.transform().position().z, -130.0f, 1e-4f);
}

TEST(RingPosBehaviour, MissingMarkerSamplesNothing) {
    eng::Scene scene;
    eng::GameObject& root = scene.CreateObject("RingPos");
    // Only "1" to "5" exist; the sixth name is not found.
    for (int j = 0; j < 5; ++j)
        scene.CreateObject(std::to_string(j + 1)).transform().SetParent(&root.transform(), false);
    RingPos& sampler = root.AddComponent<RingPos>();
    EXPECT_FALSE(sampler.bSampled);
    for (float v : sampler.arrPointRingTop)
        ASSERT_EQ(v, 0.0f);
}

} // namespace
