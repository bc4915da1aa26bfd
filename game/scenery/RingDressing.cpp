/*
 * Dresses the oval track: ground, hedges, fences and two stands on every device, and trees, hills,
 * a windmill and the far woods where the device is not small. BuildRing calls the helpers in turn,
 * and they put their parts under the one root. The sky dome follows the camera, and a
 * CombineMeshUtily on the root later folds the static parts. OnOval is the shared geometry for
 * scattering trees; the hedges work out their own places on the curves.
 */
#include "common/CommonData.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"
#include "scenery/CSkyFollowCamera.hpp"
#include "scenery/CTrackScenery.hpp"
#include "scenery/CombineMeshUtily.hpp"
#include "scenery/CreateTree.hpp"
#include "scenery/RandomActiveTree.hpp"
#include "scenery/SceneryBuild.hpp"
#include "scenery/StepFlagRotate.hpp"
#include "scenery/TrackDressing.hpp"

#include <cmath>

using eng::GameObject;
using eng::PrimitiveDesc;
using eng::PrimitiveType;
using eng::Vector3;
using scenery_build::Mat;
using scenery_build::Part;
using scenery_build::PartDesc;

namespace track_dressing {
namespace {

constexpr float kHalfStraight = CommonData::m_fHalfStraFieldLen;     // 130
constexpr float kInner = CommonData::m_fNearInnerStraField - 1.0f;   // the surface runs 1 inside
constexpr float kOuter = CommonData::RIGHT_BORDER + 1.0f;            // ... and 1 outside the bars
constexpr float kHedgeOut = CommonData::RIGHT_BORDER + 3.5f;         // outside the outer guard bar
constexpr float kHedgeIn = CommonData::m_fNearInnerStraField - 4.5f; // inside the inner guard bar
constexpr float kStandX = CommonData::RIGHT_BORDER + 17.0f;
constexpr float kStandLength = 150.0f;
constexpr int kCurveHedges = 12;
constexpr int kTreeCount = 110;
constexpr uint32_t kSeed = 7001;

// A point at distance r from the track's axis line at angle t (0 .. 2 pi round the oval, from the
// start of the right-hand straight).
Vector3 OnOval(float r, float t) {
    // The angle stands for a share of the lap's length, not a true angle, so even draws spread
    // evenly along straights and curves. For r = 100 the lap is about 1148; a quarter turn is 287
    // along it, 27 past the first straight of 260, which gives a point near x 96, z 157.
    const float straight = 2.0f * kHalfStraight;
    const float curve = eng::math::kPi * r;
    const float lap = 2.0f * straight + 2.0f * curve;
    // The remainder brings a full turn back to the start of the lap.
    float s = std::fmod(t / (2.0f * eng::math::kPi) * lap, lap);
    if (s < straight) return {r, 0, -kHalfStraight + s};
    s -= straight;
    if (s < curve) {
        // Distance along the arc divided by the radius is the angle turned so far.
        const float a = s / r;
        return {r * std::cos(a), 0, kHalfStraight + r * std::sin(a)};
    }
    s -= curve;
    if (s < straight) return {-r, 0, kHalfStraight - s};
    s -= straight;
    const float a = s / r;
    return {-r * std::cos(a), 0, -kHalfStraight - r * std::sin(a)};
}

void Surfaces(eng::Scene& scene, GameObject& root) {
    Part(scene, "S01_01", root.transform(), {{PrimitiveType::Plane}, {0, -0.07f, 0}, {100, 1, 100}},
         Mat("Scenery/RingGround", "", {60, 60}));
    PrimitiveDesc track{PrimitiveType::Ring};
    track.innerRadius = kInner;
    track.outerRadius = kOuter;
    track.straightLength = 2.0f * kHalfStraight;
    track.uvLength = 12.0f;
    Part(scene, "S01_02", root.transform(), {track, {0, -0.04f, 0}}, Mat("Scenery/RingTrack", "", {1, 1}));
    // The copy keeps the track's straight length, and its outer radius is the track's inner one,
    // so the two surfaces meet along the same line. The infield lies slightly lower than the
    // track, and the ground lower still.
    PrimitiveDesc infield = track;
    infield.innerRadius = 0.01f;
    infield.outerRadius = kInner;
    infield.uvLength = 40.0f;
    Part(scene, "S01_03", root.transform(), {infield, {0, -0.05f, 0}},
         Mat("Scenery/RingInfield", "", {2, 1}));
}

void Hedges(eng::Scene& scene, GameObject& root) {
    scenery_build::MergedPart hedges;
    // Straights, with a gap every 26 units.
    for (float side : {1.0f, -1.0f})
        for (float r : {kHedgeOut, kHedgeIn})
            for (int i = 0; i < 10; ++i) {
                // Ten hedges centred from -117 to 117. The first covers -128 to -106 and the next
                // starts at -102, so the gaps are 4 wide.
                const float z = -kHalfStraight + 13.0f + 26.0f * static_cast<float>(i);
                hedges.Add({{}, {side * r, 0.65f, z}, {1.4f, 1.3f, 22.0f}});
            }
    for (float r : {kHedgeOut, kHedgeIn})
        for (int far = 0; far < 2; ++far)
            for (int i = 0; i < kCurveHedges; ++i) {
                // The half step puts a hedge in the middle of its share of the curve: twelve
                // shares of 15 degrees, the first centred at 7.5.
                const float a = (static_cast<float>(i) + 0.5f) / kCurveHedges * eng::math::kPi;
                // The share's arc length less 3, which leaves an opening between neighbours
                // whatever the radius.
                const float len = eng::math::kPi * r / kCurveHedges - 3.0f;
                const Vector3 p = far ? Vector3(r * std::cos(a), 0.65f, kHalfStraight + r * std::sin(a))
                                      : Vector3(-r * std::cos(a), 0.65f, -kHalfStraight - r * std::sin(a));
                // Turns the box's long z axis along the curve's tangent. At the far curve's
                // outermost point a is 90 degrees and the yaw -90, so the hedge lies across the
                // track's direction; the near curve is the same figure turned by half a circle.
                const float yaw = (far ? -a : eng::math::kPi - a) * eng::math::kRad2Deg;
                hedges.Add({{}, p, {1.4f, 1.3f, len}, {0, yaw, 0}});
            }
    GameObject& group = scenery_build::Group(scene, "Hedges", &root.transform());
    hedges.Make(scene, "S01_06", group.transform(), Mat("Scenery/Hedge", "", {4, 1}));
}

// White post-and-rail fences behind the hedges of both straights.
void Fences(eng::Scene& scene, GameObject& root) {
    constexpr float kFence = kHedgeOut + 2.5f, kPostStep = 10.0f;
    scenery_build::MergedPart fence;
    for (float side : {1.0f, -1.0f}) {
        for (float y : {0.55f, 1.1f})
            fence.Add({{}, {side * kFence, y, 0}, {0.12f, 0.14f, 2.0f * kHalfStraight}});
        // Both ends get a post here, 27 a side, since no further stretch of fence follows on.
        for (float z = -kHalfStraight; z <= kHalfStraight; z += kPostStep)
            fence.Add({{}, {side * kFence, 0.6f, z}, {0.2f, 1.2f, 0.2f}});
    }
    GameObject& group = scenery_build::Group(scene, "Fences", &root.transform());
    fence.Make(scene, "S01_04", group.transform(), Mat("Scenery/RingRail", "", {1, 1}));
}

void Trees(eng::Scene& scene, GameObject& root, const SceneryInputs& in) {
    const eng::MaterialPtr bark = Mat("Scenery/Bark", "Texture/Scenery/Bark", {1, 1});
    const eng::MaterialPtr leaves = Mat("Scenery/Leaves", "", {2, 2});
    GameObject& group = scenery_build::Group(scene, "Trees", &root.transform());
    scenery_build::Scatter rnd(kSeed);
    for (int i = 0; i < kTreeCount; ++i) {
        // Two thirds round the outside of the oval, the rest in the infield.
        const bool outside = i % 3 != 0;
        // Of the 110 trees 73 stand outside and 37 in the infield. The ranges for r leave the band
        // from 95 to 150 free of trees when they are first placed.
        const float r = outside ? rnd.Range(150.0f, 200.0f) : rnd.Range(20.0f, 95.0f);
        Vector3 p = OnOval(r, rnd.Range(0.0f, 2.0f * eng::math::kPi));
        // Only the right-hand side is checked, within 85 of the middle: a tree at x 150 beside the
        // 150 long stand moves to 170.
        if (outside && p.x > 0 && std::abs(p.z) < 0.5f * kStandLength + 10.0f)
            p.x += 20.0f; // behind the stand
        scenery_build::Tree(scene, i, group.transform(), p, rnd.Range(0.8f, 1.35f), "S01_06", bark, leaves);
    }
    group.AddComponent<RandomActiveTree>(in);
}

void Hills(eng::Scene& scene, GameObject& root) {
    // A generator of its own, so a change to the number of trees leaves the hills where they are.
    scenery_build::Scatter rnd(kSeed + 1);
    scenery_build::MergedPart hills;
    for (int i = 0; i < 12; ++i) {
        // Twelve shares of 30 degrees, with a shift of at most 0.6 of a share. Neighbouring
        // centres therefore stay at least 12 degrees apart, and the hills ring the whole horizon
        // without bunching up.
        const float a = (static_cast<float>(i) + rnd.Range(0.0f, 0.6f)) / 12.0f * 2.0f * eng::math::kPi;
        const float d = rnd.Range(330.0f, 380.0f);
        // Values inside braces are evaluated from left to right, so width, height and depth take
        // their draws in a fixed order. Ordinary function arguments would not promise that.
        hills.Add({{PrimitiveType::Sphere, 12},
                   {d * std::sin(a), -6.0f, d * std::cos(a)},
                   {rnd.Range(160, 240), rnd.Range(40, 70), rnd.Range(120, 180)},
                   {0, a * eng::math::kRad2Deg, 0}});
    }
    hills.Make(scene, "S01_07", root.transform(), Mat("Scenery/Hills", "", {3, 2}));
}

void Windmill(eng::Scene& scene, GameObject& root) {
    const eng::MaterialPtr white = Mat("Scenery/StandRoof", "", {1, 1}, {0.93f, 0.93f, 0.95f, 1});
    const eng::MaterialPtr wood = Mat("Scenery/Bark", "Texture/Scenery/Bark", {1, 1});
    GameObject& mill = scenery_build::Group(scene, "Windmill", &root.transform(), {-40, 0, 40});
    Part(scene, "Tower", mill.transform(), {{PrimitiveType::Cylinder, 10}, {0, 7, 0}, {4, 7, 4}}, white);
    Part(scene, "Cap", mill.transform(), {{PrimitiveType::Sphere, 10}, {0, 14, 0}, {4.4f, 3, 4.4f}}, wood);
    // The sails turn about the mill's forward axis, facing the home straight.
    GameObject& sails = scenery_build::Group(scene, "StepFlag", &mill.transform(), {0, 13.5f, 2.6f});
    sails.transform().SetLocalEulerAngles({0, 90, 0});
    for (int k = 0; k < 4; ++k)
        Part(scene, "Sail", sails.transform(),
             {{}, {0, 0, 0}, {0.9f, 16, 0.15f}, {0, 0, 45.0f * static_cast<float>(2 * k + 1)}, false}, wood);
    // The sails hang in a group of their own, so turning it leaves the tower and cap still.
    sails.AddComponent<StepFlagRotate>();
}

} // namespace

void BuildRing(eng::Scene& scene, GameObject& root, const SceneryInputs& in) {
    Surfaces(scene, root);
    Hedges(scene, root);
    Fences(scene, root);
    const eng::MaterialPtr seats = Mat("Scenery/Stand", "", {6, 1});
    // Both stands share the seats material; the one on the right is 150 long, the one on the left
    // 100.
    scenery_build::Stand(scene, root.transform(), "S01_05", {kStandX, 0, 0}, kStandLength, true, seats);
    scenery_build::Stand(scene, root.transform(), "S01_05", {-kStandX, 0, 0}, 100.0f, false, seats);
    // The two flags are separate: a device that is neither small nor normal gets the trees, hills
    // and windmill, but CreateTree then adds no far woods.
    if (!in.smallPhone) {
        Trees(scene, root, in);
        Hills(scene, root);
        Windmill(scene, root);
        GameObject& woods = scenery_build::Group(scene, "CreateTree", &root.transform());
        woods.AddComponent<CreateTree>(in.normalPhone);
    }
    GameObject& sky = scenery_build::SkyDome(scene, root.transform(), {0, 0, 0},
                                             CTrackScenery::RING_SKY_RADIUS, in.sIndexSky);
    sky.AddComponent<CSkyFollowCamera>();
    // Started from the root, the batching reaches the parts of all the helpers. It runs in Start,
    // after RandomActiveTree has thinned the trees in Awake, so dropped trees are not folded in.
    root.AddComponent<CombineMeshUtily>(root, CTrackScenery::RING_CELL);
}

} // namespace track_dressing
