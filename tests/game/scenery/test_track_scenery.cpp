// The track scenery built in a real scene: which textures each part and the sky wear for the level, how
// many trees stay, how the straight track's segments and board follow the player, what a small phone
// goes without, and when the speed lines show.
#include "GameState.hpp"
#include "common/CommonData.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/StaticBatch.hpp"
#include "engine/render/Textures.hpp"
#include "horse/CHorse.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "scenery/CDirectFarmRender.hpp"
#include "scenery/CTrackScenery.hpp"
#include "scenery/CloneDirectFarm.hpp"
#include "scenery/ISceneryWind.hpp"
#include "scenery/RandomActiveTree.hpp"
#include "scenery/SceneryRules.hpp"
#include "scenery/speedLine.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include "common/RaceContext.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::GameObject;
using eng::Transform;

// Visits every descendant, a parent before its children, but not the starting transform itself.
// The callbacks in this file only collect or count, so the child lists do not change during the
// walk.
void Walk(Transform& t, const std::function<void(GameObject&)>& f) {
    for (Transform* c : t.children()) {
        f(c->gameObject());
        Walk(*c, f);
    }
}

// Collects the descendants with exactly this name, inactive ones included. Objects waiting for
// destruction still hang in the tree until the frame ends, so they are skipped. The result may be
// empty, so a caller that takes the first element relies on the part being there.
std::vector<GameObject*> Named(GameObject& root, const std::string& name) {
    std::vector<GameObject*> out;
    Walk(root.transform(), [&](GameObject& o) {
        if (o.name() == name && !o.destroyPending()) out.push_back(&o);
    });
    return out;
}

// A missing renderer, material or texture all read as an empty string, so a bare part can be
// compared like any other.
std::string TextureOf(GameObject& o) {
    auto* r = o.GetComponent<eng::MeshRenderer>();
    if (!r || !r->sharedMaterial() || !r->sharedMaterial()->mainTexture) return "";
    return r->sharedMaterial()->mainTexture->name();
}

// Counts only direct children whose name begins with "shu", so other children such as "TreeParent"
// do not count. A tree that is switched off or waiting for destruction is not shown, even while it
// is still a child.
int ShownTrees(GameObject& trees) {
    int n = 0;
    for (Transform* c : trees.transform().children())
        if (c->name().rfind("shu", 0) == 0 && c->gameObject().activeSelf() &&
            !c->gameObject().destroyPending())
            ++n;
    return n;
}

// Counts the calls, so a test can tell a wind started once from one started again on every frame.
struct RecordingWind : ISceneryWind {
    int plays = 0, stops = 0;
    void PlayWind() override { ++plays; }
    void StopWind() override { ++stops; }
};

// Each Build begins with a new engine state, so one test can build several sceneries in turn.
// Pointers into an earlier scenery are dead after the next Build.
class TrackScenery : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        eng::ResetEngine();
        ResetGameState();
    }
    // The engine is reset first, so the old scene is gone before emplace destroys the old services
    // and builds new ones. The render components are registered last, into the clean engine.
    void Fresh() {
        eng::ResetEngine();
        ResetGameState();
        services.emplace();
        eng::RegisterRenderComponents();
    }

    // Sets only what most tests vary; level number, tree flag and phone class keep the defaults of
    // SceneryInputs unless a test changes them on the result.
    static SceneryInputs Inputs(int set, int sky, bool straight, int horses = 1) {
        SceneryInputs in;
        in.sIndexScence = set;
        in.sIndexSky = sky;
        in.euSite = straight ? EuSiteType::enum_sitetype_line : EuSiteType::enum_sitetype_ring;
        in.horseCount = horses;
        return in;
    }

    // Builds the scenery alone in a scene (the guard bars' material made first, as the race does) and
    // runs its first frame.
    GameObject& Build(bool straight, const SceneryInputs& in, int aiHorses = 0) {
        Fresh();
        // The race is assigned anew in place because m_bindRace is bound to this very object.
        m_race = RaceContext{};
        m_race.SetAiCount(aiHorses);
        // The builder holds its own copy of the inputs and leaves the root in m_root. The shared
        // guard bar material starts without a texture, so one found on it later was put there by
        // the scenery.
        eng::SceneManager::Register("Scenery", [this, straight, in](eng::Scene& scene) {
            eng::Materials::Shared("GuardBar")->mainTexture = nullptr;
            m_root = &CTrackScenery::Build(scene, straight, in);
        });
        eng::SceneManager::LoadScene("Scenery");
        // The first frame has to run before the root is handed out, since the tests look at the
        // scenery as it stands after that frame.
        eng::SceneManager::Step();
        return *m_root;
    }

    // Owned by the scene; it is set when the scene's builder runs.
    GameObject* m_root = nullptr;
    std::optional<TestServices> services;
    RaceContext m_race;
    // Must be declared after m_race, which it binds as the current race; in this order the binding
    // also ends before the race is destroyed.
    game::ScopedRace m_bindRace{m_race};
};

TEST_F(TrackScenery, RingPartsAndSkyWearTheLevelsSetAndSky) {
    for (int set : {0, 3, 4}) {
        SCOPED_TRACE(set);
        GameObject& root = Build(false, Inputs(set, 2, false));
        // "S01_0d" wears texture d - 1.
        for (int d = 1; d <= scenery::TEXTURE_COUNT; ++d) {
            // The parts keep their "S01_" names in every set and only the texture changes: in set
            // 3, part "S01_02" wears "Texture/RingTypeScence/S04/S04_02".
            const auto parts = Named(root, "S01_0" + std::to_string(d));
            ASSERT_FALSE(parts.empty()) << d;
            for (GameObject* p : parts)
                EXPECT_EQ(TextureOf(*p), scenery::ScenceTexturePath(set, d - 1)) << d;
        }
        ASSERT_EQ(Named(root, "Sky").size(), 1u);
        EXPECT_EQ(TextureOf(*Named(root, "Sky")[0]), "Texture/Sky/sky03");
        // The rail's texture is checked on the shared material, which the bars are found by, and
        // not on a part of the scenery.
        EXPECT_EQ(eng::Materials::Shared("GuardBar")->mainTexture->name(),
                  scenery::ScenceTexturePath(set, scenery::TEX_RAIL));
    }
}

// The two indices fall back differently: a set outside 0..4 puts no texture on at all, while a sky
// outside 0..8 turns into the first one.
TEST_F(TrackScenery, ASetOutsideTheFiveLeavesTheGroundAndAFarSkyIsTheFirst) {
    GameObject& root = Build(false, Inputs(7, 9, false));
    EXPECT_EQ(TextureOf(*Named(root, "S01_02")[0]), "");
    EXPECT_EQ(TextureOf(*Named(root, "Sky")[0]), "Texture/Sky/sky01");
    EXPECT_EQ(eng::Materials::Shared("GuardBar")->mainTexture, nullptr);
}

TEST_F(TrackScenery, StraightSegmentsWearTheirPartsTextures) {
    GameObject& root = Build(true, Inputs(2, 0, true));
    const auto farms = Named(root, "DirectFarm0");
    ASSERT_EQ(farms.size(), 1u);
    for (int i = 0; i < scenery::SEGMENT_COUNT; ++i) {
        GameObject& seg = *Named(root, "DirectFarm" + std::to_string(i))[0];
        // The component's own table says which texture each part wears, and sTextureId is used as
        // it is, without the minus one of the ring's part names.
        for (const auto& part : CDirectFarmRender::PartTable()) {
            const auto found = Named(seg, std::string(part.name));
            ASSERT_FALSE(found.empty()) << part.name;
            EXPECT_EQ(TextureOf(*found[0]), scenery::ScenceTexturePath(2, part.sTextureId)) << part.name;
        }
    }
}

TEST_F(TrackScenery, TreesAreThinnedByTheFieldAndTheChapterEnd) {
    struct Case {
        int levelNum;
        int horses;
        bool exist;
    };
    // Horses 0: the race's own count, as the race scene builds it (here a race of seven).
    const Case cases[] = {{0, 1, true}, {2, 4, true},  {3, 8, true},
                          {5, 2, true}, {1, 3, false}, {2, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNum * 100 + c.horses);
        SceneryInputs in = Inputs(0, 0, false, c.horses);
        in.levelNum = c.levelNum;
        in.bExistTree = c.exist;
        // Six computer horses and the player make the seven that a horse count of 0 must resolve
        // to.
        GameObject& root = Build(false, in, 6);
        GameObject& trees = *Named(root, "Trees")[0];
        if (!c.exist) {
            // Without trees the whole parent is switched off and not destroyed, which is why it
            // can still be found by name.
            EXPECT_FALSE(trees.activeSelf());
            continue;
        }
        const int total = trees.GetComponent<RandomActiveTree>()->nTotalTree;
        // nTotalTree is the number before thinning. With enough trees the shares stay apart after
        // truncation: of 110, a share of 0.2 keeps 22 and 0.1 keeps 11.
        ASSERT_GT(total, 50);
        const int horses = c.horses > 0 ? c.horses : 7;
        EXPECT_EQ(ShownTrees(trees), scenery::TreesKept(total, scenery::TreeKeepShare(c.levelNum, horses)));
        eng::SceneManager::Step(); // the others are gone once the frame ends
        EXPECT_EQ(static_cast<int>(trees.transform().childCount()), ShownTrees(trees));
    }
}

TEST_F(TrackScenery, WinterTreesAreReplacedByLeaflessOnes) {
    GameObject& root = Build(false, Inputs(scenery::LEAFLESS_SCENCE, 0, false, 3));
    GameObject& trees = *Named(root, "Trees")[0];
    const int total = trees.GetComponent<RandomActiveTree>()->nTotalTree;
    // The original trees are removed as well, so a second frame is run before the replacements are
    // counted.
    eng::SceneManager::Step();
    EXPECT_EQ(ShownTrees(trees), 0);
    const auto parents = Named(trees, "TreeParent");
    ASSERT_EQ(parents.size(), 1u);
    // The leafless trees are thinned by the same rule: three horses on level 0 leave a share of
    // 0.55, so 60 of 110 would stay.
    EXPECT_EQ(parents[0]->transform().childCount(), scenery::TreesKept(total, scenery::TreeKeepShare(0, 3)));
    for (Transform* bare : parents[0]->transform().children())
        EXPECT_TRUE(bare->Find("Trunk")) << bare->name();
}

// Adds a player object that the tests move by hand. All the pointers below belong to the latest
// build and are renewed together by BuildFor.
class StraightTrack : public TrackScenery {
protected:
    void SetUp() override {
        TrackScenery::SetUp();
        BuildFor(false);
    }
    void BuildFor(bool smallPhone) {
        SceneryInputs in = Inputs(0, 0, true);
        in.smallPhone = smallPhone;
        // Here a device is either small or normal; the class between them, with neither flag set,
        // is covered by the ring's decoration test.
        in.normalPhone = !smallPhone;
        root = &Build(true, in);
        GameObject& player = eng::SceneManager::Active().CreateObject("horsePlayer");
        clone = Named(*root, "CloneDirectFarm")[0]->GetComponent<CloneDirectFarm>();
        // The scenery is built without a race, so the player it follows has to be given to it by
        // hand.
        clone->tsPlayer = eng::Handle<Transform>(&player.transform());
        playerT = &player.transform();
        sign = Named(*root, "RoadSign")[0];
        board = Named(*sign, "Board")[0];
    }
    // Moves the player and runs one frame, after which segments, sky and board have followed. z is
    // a world position; the distance run is z + 100, as the track begins at -100.
    void PlayerAt(float z) {
        playerT->SetPosition({121, 0, z});
        eng::SceneManager::Step();
    }
    float SegZ(int i) { return Named(*root, "DirectFarm" + std::to_string(i))[0]->transform().position().z; }

    GameObject* root = nullptr;
    CloneDirectFarm* clone = nullptr;
    Transform* playerT = nullptr;
    GameObject* sign = nullptr;
    GameObject* board = nullptr;
};

TEST_F(StraightTrack, SegmentsAreRecycledRoundThePlayer) {
    // Block 0: segment 1 starts at -100, and the others lie 260 apart, one behind it and two
    // ahead.
    const float start[] = {-360, -100, 160, 420};
    PlayerAt(-50);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(SegZ(i), start[i]) << i;
    PlayerAt(150); // d 250: still the first block
    EXPECT_FLOAT_EQ(SegZ(1), -100);
    // At 170 the distance is 270, so block 1 begins and the segments stand at -100, 160, 420 and
    // 680. The later values skip several blocks at once, and 1000 after 3000 goes backwards, so
    // the placement cannot depend on passing each block in turn.
    for (float z : {170.0f, 700.0f, 3000.0f, 1000.0f}) {
        PlayerAt(z);
        const int b = scenery::FarmBlock(z - scenery::START_POS);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(SegZ(i), scenery::SegmentZ(b, i)) << z << " " << i;
        EXPECT_LE(SegZ(0), z - 100.0f); // a whole segment always lies behind
        EXPECT_GE(SegZ(3), z + 260.0f); // and more than one ahead
        // The sky goes by the block and not by the player's exact position, so it moves in steps
        // of one segment.
        EXPECT_FLOAT_EQ(Named(*root, "Sky")[0]->transform().position().z, scenery::FarmSkyZ(b));
    }
}

TEST_F(StraightTrack, TheBoardShowsTheNextDistanceAndGoesAfter5500) {
    struct Case {
        float z;
        bool shown;
        float signZ;
        const char* texture;
    };
    // The board changes at full 500s of distance: z 399 is 499 and keeps the first board, z 400 is
    // 500 and brings the next one at z 900. At z 5400 the distance is 5500 and no board is left.
    const Case cases[] = {
        {10, true, 400, "Texture/RoadSign/S06_500"},     {399, true, 400, "Texture/RoadSign/S06_500"},
        {400, true, 900, "Texture/RoadSign/S06_1000"},   {2950, true, 3400, "Texture/RoadSign/S06_3500"},
        {5399, true, 5400, "Texture/RoadSign/S06_5500"}, {5400, false, 0, ""}};
    for (const Case& c : cases) {
        PlayerAt(c.z);
        EXPECT_EQ(sign->activeSelf(), c.shown) << c.z;
        // A hidden board's place and texture do not matter, so the last case gives only fillers
        // for them.
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(sign->transform().position().z, c.signZ) << c.z;
        EXPECT_EQ(TextureOf(*board), c.texture) << c.z;
    }
}

TEST_F(StraightTrack, BehindTheStartABackwardsHorseIsTurnedRound) {
    playerT->SetEulerAngles({0, 180, 0});
    PlayerAt(-20);
    EXPECT_NEAR(playerT->localEulerAngles().y, 0.0f, 1e-3f);
    // Same place, other heading: a horse merely turned aside by 60 degrees keeps its direction, so
    // only the one facing back is corrected.
    playerT->SetEulerAngles({0, 60, 0});
    PlayerAt(-20);
    EXPECT_NEAR(playerT->localEulerAngles().y, 60.0f, 1e-3f);
}

TEST_F(StraightTrack, ASmallPhoneGoesWithoutDecorationAndHoldsOneBoard) {
    // A normal device: every segment has its trees, hedges and stand, and all boards are ready.
    for (const char* deco : {"Trees", "Hedges", "StandParent"})
        EXPECT_EQ(Named(*root, deco).size(), 4u) << deco;
    PlayerAt(10);
    // One frame at the start is enough to have every board's texture in the cache, long before the
    // player reaches it.
    for (int s = 0; s < scenery::SIGN_COUNT; ++s)
        EXPECT_TRUE(eng::Textures::IsCached(scenery::RoadSignTexturePath(s))) << s;

    // A second build in the same test replaces the whole scene, so root and board now point into
    // the small phone's scenery.
    BuildFor(true);
    eng::SceneManager::Step();
    for (const char* deco : {"Trees", "Hedges", "StandParent"})
        EXPECT_TRUE(Named(*root, deco).empty()) << deco;
    EXPECT_FALSE(Named(*root, "S01_03").empty()); // the track itself stays
    PlayerAt(10);
    EXPECT_TRUE(eng::Textures::IsCached("Texture/RoadSign/S06_500"));
    // At z 420 the distance is 520, which calls for board 1. The loop below then expects that
    // texture alone in the cache, so the first board's must have been let go.
    PlayerAt(420);
    EXPECT_EQ(TextureOf(*board), "Texture/RoadSign/S06_1000");
    for (int s = 0; s < scenery::SIGN_COUNT; ++s)
        EXPECT_EQ(eng::Textures::IsCached(scenery::RoadSignTexturePath(s)), s == 1) << s;
}

TEST_F(TrackScenery, RingDecorationByDeviceClass) {
    struct Case {
        bool small, normal;
        size_t trees, woods;
    };
    // Three classes: a normal phone has trees and woods, one that is neither small nor normal
    // keeps only the trees, and a small one has neither.
    const Case cases[] = {{false, true, 1, 1}, {false, false, 1, 0}, {true, false, 0, 0}};
    for (const Case& c : cases) {
        SceneryInputs in = Inputs(1, 0, false);
        in.smallPhone = c.small;
        in.normalPhone = c.normal;
        GameObject& root = Build(false, in);
        EXPECT_EQ(Named(root, "Trees").size(), c.trees) << c.small << c.normal;
        // The children are added up over every "CreateTree", so the sum is zero both when the
        // object is missing and when it is there but empty.
        size_t woods = 0;
        for (GameObject* o : Named(root, "CreateTree"))
            woods += static_cast<size_t>(o->transform().childCount());
        EXPECT_EQ(woods, c.woods) << c.small << c.normal;
    }
}

TEST_F(TrackScenery, StaticScenerySharesAFewDrawsPerSegment) {
    GameObject& root = Build(true, Inputs(0, 0, true, 7));
    for (int i = 0; i < scenery::SEGMENT_COUNT; ++i) {
        GameObject& seg = *Named(root, "DirectFarm" + std::to_string(i))[0];
        int batches = 0, folded = 0;
        Walk(seg.transform(), [&](GameObject& o) {
            // One object can carry several batches, so all of them are counted, and sourceCount
            // adds up the pieces that went into each.
            for (auto* b : o.GetComponents<eng::StaticBatch>()) {
                ++batches;
                folded += static_cast<int>(b->sourceCount());
            }
        });
        EXPECT_LE(batches, 10) << i; // one per material
        // Posts, rails and hedges come merged; only the trees are separate (a race of seven keeps 5).
        EXPECT_LT(folded, 80) << i;
    }
}

TEST_F(TrackScenery, SpeedLinesShowNearTopSpeedWithTheWind) {
    GameObject& root = Build(false, Inputs(0, 0, false));
    auto wind = std::make_shared<RecordingWind>();
    ISceneryWind::SetInstance(wind);
    GameObject& tube = *Named(root, "SpeedLine")[0];
    auto* line = tube.GetComponent<speedLine>();
    auto* r = tube.GetComponent<eng::MeshRenderer>();
    CHorseEntity entity;
    // With a top speed of 30 the lines fade in from 27 to 30: 28.5 gives (28.5 - 27) / 3 = 0.5 and
    // 29.1 gives 0.7.
    entity.m_fMaxSpeed = 30.0f;
    line->player = std::make_shared<CHorse>(entity, 0.5f, true);
    struct Case {
        float speed;
        bool shown;
        float alpha;
        int plays, stops;
    };
    // The cases run in order on one object and the counts add up: the wind starts when the lines
    // appear and stops when they go, so 30 and 29.7 add no further start. Exactly 27 still counts
    // as hidden.
    const Case cases[] = {{20, false, 0, 0, 0},     {27, false, 0, 0, 0},      {28.5f, true, 0.5f, 1, 0},
                          {30, true, 1, 1, 0},      {29.7f, true, 0.9f, 1, 0}, {26, false, 0, 1, 1},
                          {29.1f, true, 0.7f, 2, 1}};
    float lastOffset = 0.0f;
    for (const Case& c : cases) {
        line->player->m_fCurSpeed = c.speed;
        eng::SceneManager::Step();
        EXPECT_EQ(r->enabled(), c.shown) << c.speed;
        EXPECT_EQ(wind->plays, c.plays) << c.speed;
        EXPECT_EQ(wind->stops, c.stops) << c.speed;
        if (!c.shown) continue;
        EXPECT_NEAR(r->material().color.w, c.alpha, 1e-3f) << c.speed;
        // Compared with the offset of the last shown frame, which begins at 0, so the streaks must
        // already have moved on the first frame they are seen.
        EXPECT_NE(r->material().mainTextureOffset.x, lastOffset) << c.speed; // the streaks run
        lastOffset = r->material().mainTextureOffset.x;
    }
}

} // namespace

namespace {

// The whole race scene, as the game loads it: the trees are thinned by the race's own field, which the
// race loop fixes from the level record while the scene is built.
TEST(TrackSceneryInARace, TreesFollowTheLevelsField) {
    // Two persons leave a share of 0.7 and seven reach the floor of 0.2, so a field that did not
    // get through to the trees would show in one of the rounds.
    for (int persons : {2, 7}) {
        SCOPED_TRACE(persons);
        eng::ResetEngine();
        ResetGameState();
        TestServices services;
        game::Services().levelInformation.Init();
        const int level = 2; // not a chapter's last level
        // The record is changed after Init and before the race is loaded, so that the load finds
        // these values.
        Level& l = game::Services().levelInformation.arrLevel[static_cast<size_t>(level)];
        l.sPersonCount = static_cast<int16_t>(persons);
        l.sIndexScence = 0;
        l.bExistTree = true;
        l.euSite = EuSiteType::enum_sitetype_ring;
        game::Services().chooseLevel.m_iLevelNum = level;
        headless_race::LoadChosenRace();
        eng::SceneManager::Step();
        // The person count of the record includes the player. It is checked before the trees, so
        // that a wrong field is not taken for a fault in the thinning.
        ASSERT_EQ(game::Race().m_iHorseCount, persons);
        GameObject* trees = eng::GameObject::Find("Trees");
        ASSERT_NE(trees, nullptr);
        const int total = trees->GetComponent<RandomActiveTree>()->nTotalTree;
        EXPECT_EQ(ShownTrees(*trees), scenery::TreesKept(total, scenery::TreeKeepShare(level, persons)));
        EXPECT_NE(eng::GameObject::Find("TrackScenery"), nullptr);
    }
    // This test uses no fixture, so it clears the engine and the game state itself for whichever
    // test comes next.
    eng::ResetEngine();
    ResetGameState();
}

} // namespace
