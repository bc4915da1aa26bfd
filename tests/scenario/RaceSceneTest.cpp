// What the two race scenes hold, and that their guard bars stand and face the way the horse models'
// bar handling needs: a horse pressed against any bar is pushed back into the lanes.
#include "game/race/RaceTestEnv.hpp"

#include "common/CGameObjectLayer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "player/CPlayer.hpp"
#include "progress/LevelOfAiHorse.hpp"
#include "race/CHorseBars.hpp"
#include "race/GameLogic.hpp"
#include "race/GameRank.hpp"
#include "race/MatchDestination.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using eng::GameObject;
using eng::Vector3;
using race_test::MakeLevel;
namespace math = eng::math;
using L = CGameObjectLayer;

// A horse that only feels its contacts: the model reacts, nothing drives it.
class ContactProbe : public eng::Behaviour {
public:
    // Must be set before the first physics step, since every contact callback dereferences it
    // unchecked; Probe does so before it returns.
    std::shared_ptr<CHorse> model;
    // The probe's own transform is handed over so that the model's reaction can move this object.
    // With no driving code attached, a change of lane comes from the bar handling alone.
    void OnContactBegin(const eng::Contact& c) override { model->OnCollisionEnter(transform(), c); }
    void OnContactStay(const eng::Contact& c) override { model->OnCollisionStay(transform(), c); }
    void OnContactEnd(const eng::Contact& c) override { model->OnCollisionExit(c); }
};

class RaceSceneTest : public race_test::RaceTest {
protected:
    void Load(EuSiteType site, int horses = 1) {
        UseLevel(MakeLevel(site, 1200, horses));
        headless_race::LoadChosenRace();
    }
    // Objects waiting to be destroyed can still be in the scene's list, so they are skipped to
    // keep the counts true. The scene owns what the pointers refer to; don't keep them across a
    // ResetWorld or another load.
    static std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> out;
        for (const auto& o : eng::SceneManager::Active().objects())
            if (o->name() == name && !o->destroyPending()) out.push_back(o.get());
        return out;
    }
    // With duplicates this records a failure and returns the first match. With no match, at(0)
    // throws, which ends the test instead of handing back a bad reference.
    static GameObject& One(const std::string& name) {
        std::vector<GameObject*> all = Named(name);
        EXPECT_EQ(all.size(), 1u) << name;
        return *all.at(0);
    }
    // A probe horse at (x, z) heading `yaw`, overlapping whatever stands there.
    ContactProbe& Probe(float x, float z, float yaw, bool ring) {
        auto& o = eng::SceneManager::Active().CreateObject("probe");
        o.SetLayer(L::GAME_LAYER_AI_HORSE);
        o.transform().SetPosition({x, -0.03f, z});
        o.transform().SetEulerAngles({0, yaw, 0});
        // The box is 0.8 wide, so it reaches 0.4 to each side of the probe. At x = 114.0 it covers
        // 113.6 to 114.4 and cuts 0.3 into a bar whose face is at 113.9, which gives the contact
        // something to push out.
        o.AddComponent<eng::BoxCollider>(Vector3(0.8f, 1.6f, 2.4f), Vector3(0.0f, 0.8f, 0.0f));
        auto& p = o.AddComponent<ContactProbe>();
        const CHorseEntity e(0, 10, 2, 2, 100);
        // The model has to match the loaded scene, as the ring and the straight track each have
        // their own horse class.
        if (ring)
            p.model = std::make_shared<CHorseInRingSite>(e, 0.5f, false);
        else
            p.model = std::make_shared<CHorseInLineSite>(e, 0.5f, false);
        return p;
    }
};

TEST_F(RaceSceneTest, BothScenesHoldTheRaceObjects) {
    for (EuSiteType site : {EuSiteType::enum_sitetype_ring, EuSiteType::enum_sitetype_line}) {
        SCOPED_TRACE(static_cast<int>(site));
        // Clears the previous site's world, so the lookups and singleton checks below can only
        // meet objects of the scene loaded in this pass. The AI records are set after it and
        // before the load.
        ResetWorld();
        // Three AI records for the first level.
        game::Services().levelOfAiHorse.InitFromText(
            "1,0,0,17,80,3,8.5,3,0.62,0.8,0.55|1,0,0,17,80,3,8.4,3,0.62,0.8,0.55|"
            "1,0,0,17,80,3,8.3,3,0.62,0.8,0.55|");
        // Four horses are the player and three AI horses, one for each record above.
        Load(site, 4);
        EXPECT_EQ(eng::SceneManager::ActiveName(),
                  site == EuSiteType::enum_sitetype_ring ? "GameScence" : "DirectFarmScence");
        GameObject& logic = One("GameLogic");
        // Comparing the singleton with the component found by name shows that it points into this
        // scene and not at a leftover from the previous pass.
        EXPECT_EQ(GameLogic::instance.get(), logic.GetComponent<GameLogic>());
        EXPECT_EQ(logic.GetComponent<GameLogic>()->m_arrTexture.size(), 6u);
        EXPECT_EQ(logic.GetComponent<GameLogic>()->m_arrAiParent.size(), 6u);
        EXPECT_NE(One("GameRank").GetComponent<GameRank>(), nullptr);
        EXPECT_EQ(CHorseBars::instance.get(), One("HorseBars").GetComponent<CHorseBars>());
        GameObject& finish = One("MatchDestination");
        EXPECT_EQ(finish.layer(), L::GAME_LAYER_VECTORY);
        ASSERT_NE(finish.GetComponent<eng::Collider>(), nullptr);
        // A trigger reports the horses that reach it without blocking them, so they can run on
        // through the finish.
        EXPECT_TRUE(finish.GetComponent<eng::Collider>()->isTrigger());
        // The player's horse, under its parent, on the player layer.
        GameObject& player = One("horsePlayer");
        EXPECT_EQ(player.layer(), L::GAME_LAYER_PLAYER_HORSE);
        ASSERT_NE(player.transform().parent(), nullptr);
        EXPECT_EQ(player.transform().parent()->name(), "PlayerHorseParent");
        EXPECT_EQ(IRacePlayer::m_oInstance.get(), player.GetComponent<CPlayer>());
        EXPECT_NE(player.GetComponent<eng::Collider>(), nullptr);

        // After the first frame the AI horses stand under their parents.
        Step();
        // The AI horses are looked up only after a frame has run. The "(Clone)" suffix marks them
        // as instantiated copies.
        const std::vector<GameObject*> ai = Named("horseAiLatest(Clone)");
        ASSERT_EQ(ai.size(), 3u);
        for (GameObject* h : ai) {
            EXPECT_EQ(h->layer(), L::GAME_LAYER_AI_HORSE);
            EXPECT_NE(h->GetComponent<eng::Collider>(), nullptr);
            // Searching backwards from position 0 can match only at the start, so this is a
            // "begins with root" test.
            EXPECT_EQ(h->transform().parent()->name().rfind("root", 0), 0u);
        }
    }
}

TEST_F(RaceSceneTest, RingBarsLineBothStraightsAndFaceTheWayTheHorsesRun) {
    Load(EuSiteType::enum_sitetype_ring);
    struct Bar {
        const char* name;
        float innerFaceX; // the face that looks onto the lanes
        float heading;
    };
    const Bar bars[] = {{"CubeRight1", 113.9f, 0},
                        {"CubeRight2", 129.1f, 0},
                        {"CubeLeft1", -113.9f, 180},
                        {"CubeLeft2", -129.1f, 180}};
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.name);
        GameObject& bar = One(b.name);
        EXPECT_EQ(bar.layer(), L::GAME_LAYER_FIELD_GUARDBAR);
        ASSERT_NE(bar.GetComponent<eng::Collider>(), nullptr);
        const eng::Bounds box = bar.GetComponent<eng::Collider>()->bounds();
        // The lanes lie between |x| = 113.9 and 129.1, so 120 separates inner bars from outer
        // ones. An inner bar has the lanes on the side away from the axis, an outer bar on the
        // side towards it. For 113.9 this gives true and the box's max x is checked; for -113.9 it
        // gives false and min x is checked.
        const bool lanesToPlusX = std::abs(b.innerFaceX) < 120 ? b.innerFaceX > 0 : b.innerFaceX < 0;
        EXPECT_NEAR(lanesToPlusX ? box.max().x : box.min().x, b.innerFaceX, 1e-3f);
        EXPECT_NEAR(box.min().z, -130.0f, 1e-3f);
        EXPECT_NEAR(box.max().z, 130.0f, 1e-3f);
        EXPECT_NEAR(math::Angle(bar.transform().forward(), math::Euler(0, b.heading, 0) * math::kForward), 0,
                    1e-3f);
    }
    // The curves are lined too, each segment along the way of racing, inside the lanes' borders.
    for (const char* name : {"CubeCurveInner", "CubeCurveOuter"}) {
        const std::vector<GameObject*> segments = Named(name);
        EXPECT_EQ(segments.size(), 24u) << name;
        for (GameObject* s : segments) {
            const Vector3 p = s->transform().position();
            // Both curves use the same segment names, so the sign of z picks the centre, 130 up or
            // down the track. Taking the segment's own height keeps the radius vector flat.
            const Vector3 c(0, p.y, p.z > 0 ? 130.0f : -130.0f);
            const Vector3 u = math::Normalized(p - c);
            // Turning the outward radius a quarter turn gives the way of racing. At the far apex u
            // = (0, 0, 1) becomes (-1, 0, 0), and beside the right straight u = (1, 0, 0) becomes
            // (0, 0, 1), which is that straight's heading of 0.
            EXPECT_NEAR(math::Angle(s->transform().forward(), Vector3(-u.z, 0, u.x)), 0.0f, 1e-2f);
            EXPECT_EQ(s->layer(), L::GAME_LAYER_FIELD_GUARDBAR);
        }
    }
}

// The straight track uses only the positive x side, so the ring's left bars must be absent, while
// the right pair keeps the ring's inner faces at 113.9 and 129.1.
TEST_F(RaceSceneTest, StraightSceneHasItsTwoBarsAlongTheWholeTrack) {
    Load(EuSiteType::enum_sitetype_line);
    EXPECT_TRUE(Named("CubeLeft1").empty());
    EXPECT_TRUE(Named("CubeLeft2").empty());
    for (const char* name : {"CubeRight1", "CubeRight2"}) {
        const eng::Bounds box = One(name).GetComponent<eng::Collider>()->bounds();
        EXPECT_LE(box.min().z, -130.0f);
        EXPECT_GE(box.max().z, 7000.0f);
    }
    EXPECT_NEAR(One("CubeRight1").GetComponent<eng::Collider>()->bounds().max().x, 113.9f, 1e-3f);
    EXPECT_NEAR(One("CubeRight2").GetComponent<eng::Collider>()->bounds().min().x, 129.1f, 1e-3f);
}

TEST_F(RaceSceneTest, AHorseAgainstAnyBarIsPushedBackIntoTheLanes) {
    struct Case {
        const char* where;
        EuSiteType site;
        float x, z, yaw;
        float lane; // distance from the axis (straights) or the curve centre it should end beyond / within
        // True for an inner bar, which must push the horse away from the axis or curve centre;
        // false for an outer bar, which must push it back towards them.
        bool outward;
    };
    // The straight limits follow from the probe's half width of 0.4. Clear of an inner bar it
    // stands at 113.9 + 0.4 = 114.3, just over 114.25; clear of an outer one at 129.1 - 0.4 =
    // 128.7, just under 128.75. The starts at 114.0 and 128.9 miss those limits, so a probe that
    // is never pushed fails. Each yaw points along the way of racing at that spot.
    const Case cases[] = {
        {"CubeRight1", EuSiteType::enum_sitetype_ring, 114.0f, 0.0f, 0.0f, 114.25f, true},
        {"CubeRight2", EuSiteType::enum_sitetype_ring, 128.9f, 0.0f, 0.0f, 128.75f, false},
        {"CubeLeft1", EuSiteType::enum_sitetype_ring, -114.0f, 0.0f, 180.0f, 114.25f, true},
        {"CubeLeft2", EuSiteType::enum_sitetype_ring, -128.9f, 0.0f, 180.0f, 128.75f, false},
        // At the apex of the far curve, where two inner segments meet on the border.
        {"inner far curve", EuSiteType::enum_sitetype_ring, 0.0f, 130.0f + 113.1f, 270.0f, 113.4f, true},
        // Across the middle of an outer segment of the near curve (82.5 degrees round it).
        {"outer near curve", EuSiteType::enum_sitetype_ring, -129.0f * std::cos(82.5f * math::kDeg2Rad),
         -130.0f - 129.0f * std::sin(82.5f * math::kDeg2Rad), 97.5f, 128.75f, false},
        {"straight CubeRight1", EuSiteType::enum_sitetype_line, 114.0f, 500.0f, 0.0f, 114.25f, true},
        {"straight CubeRight2", EuSiteType::enum_sitetype_line, 128.9f, 500.0f, 0.0f, 128.75f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ResetWorld();
        Load(c.site);
        const bool ring = c.site == EuSiteType::enum_sitetype_ring;
        ContactProbe& probe = Probe(c.x, c.z, c.yaw, ring);
        // Gives the push time to finish and the contact time to end, as both are checked below.
        Step(SecondsToFrames(1.5f));
        const Vector3 p = probe.transform().position();
        // Beyond z = 130 on the ring the lane is the distance from the curve's centre: the far
        // apex start (0, 243.1) gives 113.1. The ring test matters because the straight cases
        // stand at z = 500, where the curve formula would turn x = 114 into about 387.
        const float lane = ring && std::abs(p.z) > 130.0f
                               ? std::hypot(p.x, p.z - (p.z > 0 ? 130.0f : -130.0f))
                               : std::abs(p.x);
        if (c.outward)
            EXPECT_GT(lane, c.lane);
        else
            EXPECT_LT(lane, c.lane);
        // Off the bar again: its contact has ended.
        EXPECT_FALSE(probe.model->m_bLeftCollide || probe.model->m_bRightCollide);
    }
}

} // namespace
