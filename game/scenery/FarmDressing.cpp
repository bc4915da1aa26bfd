/*
 * Builds the straight track as a row of like segments, with one sky dome and one road sign.
 * BuildStraight makes the shared materials once, has Segment assemble each stretch from the
 * helpers above it, and registers the segment roots, the sky and the sign in a CloneDirectFarm.
 * What a segment may hide goes as a list to its CDirectFarmRender, and handles to those components
 * are the result. Fences, hedges and hills are gathered into merged parts, while trees stay
 * separate objects so that RandomActiveTree can drop some of them.
 */
#include "common/CommonData.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"
#include "scenery/CDirectFarmRender.hpp"
#include "scenery/CTrackScenery.hpp"
#include "scenery/CloneDirectFarm.hpp"
#include "scenery/CombineMeshUtily.hpp"
#include "scenery/RandomActiveTree.hpp"
#include "scenery/SceneryBuild.hpp"
#include "scenery/SceneryRules.hpp"
#include "scenery/TrackDressing.hpp"

#include <cmath>
#include <string>

using eng::GameObject;
using eng::PrimitiveType;
using eng::Vector3;
using scenery_build::Mat;
using scenery_build::Part;

namespace track_dressing {
namespace {

// The straight track runs along +z at the ring's right-hand straight.
constexpr float kTrackX = 0.5f * (CommonData::LEFT_BORDER + CommonData::RIGHT_BORDER);
// The surface runs one unit past the border on either side.
constexpr float kTrackWidth = CommonData::RIGHT_BORDER - CommonData::LEFT_BORDER + 2.0f;
constexpr float kLen = scenery::SINGLE_FARM_LEN;
constexpr float kHalf = scenery::HALF_SINGLE_FARM_LEN;
constexpr float kFenceOut = CommonData::RIGHT_BORDER + 6.0f;
constexpr float kFenceIn = CommonData::LEFT_BORDER - 6.0f;
constexpr float kHedgeOut = kFenceOut + 3.0f;
constexpr float kHedgeIn = kFenceIn - 3.0f;
constexpr float kPostStep = 20.0f;
constexpr float kStandLength = 90.0f;
constexpr float kStandX = kHedgeOut + 10.0f;
constexpr int kTreesPerSegment = 28;
// The board stands beside the outer fence, its face toward the oncoming field.
constexpr float kSignX = CommonData::RIGHT_BORDER + 3.4f;
constexpr float kSignHeight = 2.6f;

struct Looks {
    eng::MaterialPtr grass, track, rail, hedge, leaves, bark, hills, stand;
};

// Only the stand depends on the set. Its texture path is asked for only after IsScenceIndex has
// accepted the index.
Looks SegmentLooks(int set) {
    Looks k;
    k.grass = Mat("Scenery/FarmGrass", "", {24, 17});
    k.track = Mat("Scenery/FarmTrack", "", {1, 22});
    k.rail = Mat("Scenery/FarmRail", "", {1, 1});
    k.hedge = Mat("Scenery/Hedge", "", {40, 1}); // along one hedge the length of the segment
    k.leaves = Mat("Scenery/Leaves", "", {2, 2});
    k.bark = Mat("Scenery/Bark", "Texture/Scenery/Bark", {1, 1});
    k.hills = Mat("Scenery/Hills", "", {3, 2});
    // Not among the segment's part table: the stand takes the set's crowd at once.
    k.stand =
        Mat("Scenery/Stand",
            scenery::IsScenceIndex(set) ? scenery::ScenceTexturePath(set, scenery::TEX_STAND) : "", {4, 1});
    return k;
}

void Fences(eng::Scene& scene, GameObject& seg, const Looks& k) {
    scenery_build::MergedPart rails, posts;
    for (float x : {kFenceOut, kFenceIn}) {
        for (float y : {0.55f, 1.1f})
            rails.Add({{}, {x, y, 0}, {0.12f, 0.14f, kLen}});
        // The strict comparison leaves out a post that would land exactly on the far end, where a
        // segment laid end to end with this one starts with its own.
        for (float z = -kHalf; z < kHalf; z += kPostStep)
            posts.Add({{}, {x, 0.6f, z}, {0.2f, 1.2f, 0.2f}});
    }
    rails.Make(scene, "Object02", seg.transform(), k.rail);
    posts.Make(scene, "S01_05", seg.transform(), k.rail);
}

GameObject& Hedges(eng::Scene& scene, GameObject& seg, const Looks& k) {
    GameObject& group = scenery_build::Group(scene, "Hedges", &seg.transform());
    scenery_build::MergedPart hedges;
    // One hedge a side, a little short of the segment's ends: a gap between segments, as gates have.
    for (float x : {kHedgeOut, kHedgeIn})
        hedges.Add({{}, {x, 0.7f, 0.0f}, {1.5f, 1.4f, kLen - 4.0f}});
    hedges.Make(scene, "S01_06", group.transform(), k.hedge);
    return group;
}

GameObject& Trees(eng::Scene& scene, GameObject& seg, const Looks& k, const SceneryInputs& in, int index) {
    GameObject& group = scenery_build::Group(scene, "Trees", &seg.transform());
    // The seed depends on the segment's index alone: segment 0 uses 9001 and segment 1 uses 9002,
    // so a segment's layout does not hang on the order of building.
    scenery_build::Scatter rnd(9001u + static_cast<uint32_t>(index));
    for (int i = 0; i < kTreesPerSegment; ++i) {
        // Even numbers go right and odd ones left, which gives 14 trees a side.
        const bool right = i % 2 == 0;
        float x = right ? rnd.Range(kHedgeOut + 5.0f, kHedgeOut + 60.0f)
                        : rnd.Range(kHedgeIn - 60.0f, kHedgeIn - 5.0f);
        const float z = rnd.Range(-kHalf, kHalf);
        // The stand is 90 long, so trees within 51 of the middle are pushed out. One drawn at
        // kHedgeOut + 5 ends at kHedgeOut + 29, while the stand's centre is at kHedgeOut + 10. The
        // shift comes after both draws, so it does not disturb the random sequence.
        if (right && std::abs(z) < 0.5f * kStandLength + 6.0f) x += 24.0f; // behind the stand
        scenery_build::Tree(scene, i, group.transform(), {x, 0, z}, rnd.Range(0.8f, 1.35f), "S01_06", k.bark,
                            k.leaves);
    }
    // RandomActiveTree chooses among the children it finds in its Awake, so the trees are made
    // before it is added.
    group.AddComponent<RandomActiveTree>(in);
    return group;
}

GameObject& Hills(eng::Scene& scene, GameObject& seg, const Looks& k) {
    GameObject& group = scenery_build::Group(scene, "Hills", &seg.transform());
    scenery_build::MergedPart hills;
    for (float side : {1.0f, -1.0f})
        hills.Add({{PrimitiveType::Sphere, 8}, {kTrackX + side * 290.0f, -8.0f, 0}, {220, 60, 300}});
    hills.Make(scene, "S01_09", group.transform(), k.hills);
    return group;
}

GameObject& Segment(eng::Scene& scene, GameObject& root, int i, const Looks& k, const SceneryInputs& in) {
    // The segment's origin is its start; its parts are laid out round its middle, one level down.
    GameObject& start = scenery_build::Group(scene, "DirectFarm" + std::to_string(i), &root.transform(),
                                             {0, 0, scenery::SegmentZ(0, i)});
    // With the body moved forward by kHalf, local z from -kHalf to kHalf covers 0 to kLen measured
    // from the segment's start.
    GameObject& seg = scenery_build::Group(scene, "Body", &start.transform(), {0, 0, kHalf});
    // The flat layers lie at different heights, grass at -0.07, lawn at -0.045 and track at -0.03.
    // At one height the overlapping planes would flicker through each other.
    Part(scene, "Plane01", seg.transform(),
         {{PrimitiveType::Plane}, {kTrackX, -0.07f, 0}, {40, 1, kLen / 10.0f}}, k.grass);
    // The track and the mown lawn between it and the fences are flat planes (a plane is 10 units a
    // side), only ever seen from above.
    Part(scene, "S01_03", seg.transform(),
         {{PrimitiveType::Plane}, {kTrackX, -0.03f, 0}, {kTrackWidth / 10.0f, 1, kLen / 10.0f}}, k.track);
    // Each lawn strip is centred between the track's edge and the fence. On the right that is from
    // RIGHT_BORDER + 1 to RIGHT_BORDER + 6, 5 units, hence the scale of 0.5; the left side mirrors
    // it.
    for (float x :
         {0.5f * (CommonData::RIGHT_BORDER + 1 + kFenceOut), 0.5f * (CommonData::LEFT_BORDER - 1 + kFenceIn)})
        Part(scene, "S01_08", seg.transform(),
             {{PrimitiveType::Plane}, {x, -0.045f, 0}, {0.5f, 1, kLen / 10.0f}}, k.grass);
    Fences(scene, seg, k);
    // The hedges, trees, hills and stand go into this list; the ground planes and fences stay out
    // of it.
    std::vector<eng::Handle<GameObject>> hide;
    hide.emplace_back(&Hedges(scene, seg, k));
    hide.emplace_back(&Trees(scene, seg, k, in, i));
    hide.emplace_back(&Hills(scene, seg, k));
    GameObject& stand = scenery_build::Group(scene, "StandParent", &seg.transform());
    scenery_build::Stand(scene, stand.transform(), "Seats", {kStandX, 0, 0}, kStandLength, true, k.stand);
    hide.emplace_back(&stand);
    start.AddComponent<CDirectFarmRender>(in.smallPhone, std::move(hide));
    // Each segment folds into one draw per material; it moves as a whole when recycled.
    start.AddComponent<CombineMeshUtily>(start, 0.0f);
    return start;
}

// Hands the board's material back through `board`, so that the caller can keep it in the keeper's
// matRoadSign and reach the board's look later.
GameObject& RoadSign(eng::Scene& scene, GameObject& root, eng::MaterialPtr& board) {
    GameObject& sign =
        scenery_build::Group(scene, "RoadSign", &root.transform(), {kSignX, 0, scenery::SignZ(0)});
    const eng::MaterialPtr post = Mat("Scenery/SignPost", "Texture/Scenery/Sign", {1, 1});
    for (float x : {-2.2f, 2.2f})
        Part(scene, "Post", sign.transform(),
             {{}, {x, 0.5f * kSignHeight, 0}, {0.18f, kSignHeight, 0.18f}, {}, false}, post);
    board = Mat("Scenery/RoadSign", "", {1, 1});
    board->lit = false;
    // The board's centre is at 3.2 and it is 1.8 high, so it spans 2.3 to 4.1 and covers the top
    // 0.3 of the posts, leaving no gap between them.
    Part(scene, "Board", sign.transform(), {{}, {0, kSignHeight + 0.6f, 0}, {5.4f, 1.8f, 0.12f}, {}, false},
         board);
    return sign;
}

} // namespace

std::vector<eng::Handle<CDirectFarmRender>> BuildStraight(eng::Scene& scene, GameObject& root,
                                                          const SceneryInputs& in) {
    // Made once, outside the loop, so that the segments share the same materials.
    const Looks looks = SegmentLooks(in.sIndexScence);
    std::vector<eng::Handle<CDirectFarmRender>> farms;
    GameObject& keeper = scenery_build::Group(scene, "CloneDirectFarm", &root.transform());
    auto& clone = keeper.AddComponent<CloneDirectFarm>(in.smallPhone);
    for (int i = 0; i < scenery::SEGMENT_COUNT; ++i) {
        GameObject& seg = Segment(scene, root, i, looks, in);
        // The slot number is the segment's place along the track, the same i that SegmentZ
        // received.
        clone.oNextPartFarm[static_cast<size_t>(i)] = eng::Handle<GameObject>(&seg);
        farms.emplace_back(seg.GetComponent<CDirectFarmRender>());
    }
    GameObject& sky = scenery_build::SkyDome(scene, root.transform(), {kTrackX, 0, scenery::FarmSkyZ(0)},
                                             CTrackScenery::FARM_SKY_RADIUS, in.sIndexSky);
    clone.oSky = eng::Handle<GameObject>(&sky);
    clone.oRoadSign = eng::Handle<GameObject>(&RoadSign(scene, root, clone.matRoadSign));
    return farms;
}

} // namespace track_dressing
