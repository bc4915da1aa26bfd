// A horse's reactions to contacts by the other body's layer: obstacles, walls, water, sand, jump
// triggers and avoid zones, with the same-hazard rule, and what a contact's end puts back.
#include "HorseTestFixture.hpp"
#include "common/CGameObjectLayer.hpp"

#include <vector>

using namespace horse_test;
using L = CGameObjectLayer;

namespace {

// Drives single horse models through hand-built contacts and checks how the other body's layer
// changes speed, jump score, flags and scene effects. SetUp puts a recording set of hooks in the
// shared slot, so whatever a horse asks of the scene ends up in the fixture's counters and lists.
// Tests build a horse with RingHorse, send it a contact through Touch, then read both the model
// and those records. Hazards are remembered by the name of their parent object, so tests that need
// a fresh hit use a new name or move the parent.
class ContactLayerTest : public HorseTest {
protected:
    // Counts what the horse asked of the scene, in the fixture's fields.
    struct RecordingHooks : IHorseHooks {
        // Plain back pointer to the fixture; the base TearDown clears the slot before the fixture
        // is destroyed.
        ContactLayerTest* t;
        explicit RecordingHooks(ContactLayerTest* test) : t(test) {}
        void ForbidPlayerAddSpeed() override { ++t->forbids; }
        void PlayEasySound() override { ++t->easySounds; }
        void PlayWaterSound() override { ++t->waterSounds; }
        void SetSplashPos(int id, const eng::Vector3& p) override { t->splashes.push_back({id, p}); }
        void ResetSplashPos(int id) override { t->splashResets.push_back(id); }
        void SetDustPos(int id, const eng::Vector3& p) override { t->dusts.push_back({id, p}); }
        void ResetDustPos(int id) override { t->dustResets.push_back(id); }
    };
    std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>(this);

    void SetUp() override {
        // The base must run first: it resets the engine and fills the slot with hooks that do
        // nothing, which would otherwise replace the recorder.
        HorseTest::SetUp();
        CHorseHooks::Slot().Fill(hooks);
        AdvanceSeconds(10.0f); // contacts at a game time well after 0
        body = &Object("horse", L::GAME_LAYER_PLAYER_HORSE, {121, -0.03f, 0});
    }

    // Ring horse of base speed 10 (top 20) with target and actual speed 20.
    std::shared_ptr<CHorseInRingSite> RingHorse(bool player, int id = 0) {
        auto h = std::make_shared<CHorseInRingSite>(Entity(id), 1.0f, player);
        // The entity holds the target speed and the horse the actual speed. Obstacles, water and
        // sand are checked on the target, the wood wall on both.
        h->m_oHorseEntity.m_fCurSpeed = 20.0f;
        h->m_fCurSpeed = 20.0f;
        return h;
    }

    // Every horse sent through here uses the one shared body, whichever model is passed.
    void Touch(CHorse& h, eng::GameObject& other, eng::Vector3 point = {121, 0, 0}) {
        h.OnCollisionEnter(body->transform(), ContactWith(other, point));
    }

    // Owned by the scene and created anew in each SetUp.
    eng::GameObject* body = nullptr;
    int forbids = 0, waterSounds = 0, easySounds = 0;
    struct Effect {
        int id;
        eng::Vector3 pos;
    };
    std::vector<Effect> splashes, dusts;
    std::vector<int> splashResets, dustResets;
};

} // namespace

TEST_F(ContactLayerTest, ObstacleSlowsToAThirdButNotBelowTheFloor) {
    struct Case {
        float T;
        float expected;
    };
    // Floor 0.3 x 20 = 6; kept share 0.35.
    const Case cases[] = {{20.0f, 7.0f}, {15.0f, 6.0f}, {6.0f, 6.0f}, {4.0f, 4.0f}};
    int n = 0;
    // 20 x 0.35 = 7 stays above the floor, 15 x 0.35 = 5.25 is raised to 6, and 4 is already below
    // the floor, so it is kept and not lifted to 6.
    for (const Case& c : cases) {
        auto h = RingHorse(true);
        h->m_oHorseEntity.m_fCurSpeed = c.T;
        eng::GameObject& obs =
            Hazard("Bar" + std::to_string(n++), L::GAME_LAYER_OBSTACLE_OTHER, {121, 0, 10});
        Touch(*h, obs);
        EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, c.expected) << c.T;
        EXPECT_EQ(h->m_iHitCount, 1); // counted even when no speed is lost
        // The parent's name is remembered ("Bar0"), not that of the touched part ("Bar0_range").
        EXPECT_EQ(h->strLastHitObjName, obs.transform().parent()->name());
        EXPECT_FLOAT_EQ(h->fBeginCollideTime, eng::Time::time());
    }
    // One call per case, including those where no speed was lost.
    EXPECT_EQ(forbids, 4);
}

TEST_F(ContactLayerTest, SameObstacleCountsOnceUnlessMovedAndLate) {
    auto h = RingHorse(false);
    eng::GameObject& obs = Hazard("CrossBar", L::GAME_LAYER_OBSTACLE_OTHER, {121, 0, 10});
    // The rule looks at where the parent stands, so the test moves the parent and not the touched
    // part.
    eng::Transform& parent = *obs.transform().parent();
    Touch(*h, obs);
    ASSERT_EQ(h->m_iHitCount, 1);
    const float afterFirst = h->m_oHorseEntity.m_fCurSpeed;
    // Back to full speed, so that a second slowdown would show.
    h->m_oHorseEntity.m_fCurSpeed = 20.0f;

    // At the same place: never again, however late.
    Touch(*h, obs);
    AdvanceSeconds(30.0f);
    Touch(*h, obs);
    EXPECT_EQ(h->m_iHitCount, 1);
    EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, 20.0f);

    // The pool moves the same object far ahead: it counts again once 0.1 s have passed.
    parent.SetPosition({121, 0, 300});
    // No time has passed since the ignored touch just above, so the wait runs from the last
    // counted hit, not from the last touch.
    Touch(*h, obs);
    EXPECT_EQ(h->m_iHitCount, 2);
    parent.SetPosition({121, 0, 600});
    AdvanceFrames(3); // 0.05 s
    Touch(*h, obs);
    EXPECT_EQ(h->m_iHitCount, 2);
    AdvanceFrames(4); // past 0.1 s
    // 3 + 4 frames of 1/60 s make about 0.117 s since the counted hit, though only 0.067 s since
    // the ignored touch.
    Touch(*h, obs);
    EXPECT_EQ(h->m_iHitCount, 3);

    // Another obstacle right away counts.
    Touch(*h, Hazard("Wall", L::GAME_LAYER_OBSTACLE_OTHER, {121, 0, 600}));
    EXPECT_EQ(h->m_iHitCount, 4);
    EXPECT_FLOAT_EQ(afterFirst, 7.0f);
    EXPECT_EQ(forbids, 0); // not the player's horse
}

TEST_F(ContactLayerTest, WoodWallDropsBothSpeedsToAQuarterOfTop) {
    auto h = RingHorse(true);
    // A bare object without a parent is enough here. A quarter of the top speed 20 is 5, for
    // target and actual speed alike.
    Touch(*h, Object("wall", L::GAME_LAYER_OBS_WOOD_WALL));
    EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, 5.0f);
    EXPECT_FLOAT_EQ(h->m_fCurSpeed, 5.0f);
    EXPECT_EQ(forbids, 1);
}

TEST_F(ContactLayerTest, WaterSlowsCostsJumpScoreAndSplashes) {
    auto h = RingHorse(true, 3);
    eng::GameObject& water = Hazard("Water", L::GAME_LAYER_WATER_TRIGGER_RANGE, {121, 0, 40});
    Touch(*h, water, {120, 0, 39});
    EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, 15.0f);
    EXPECT_EQ(h->iJumpCount, -1);
    EXPECT_EQ(waterSounds, 1);
    EXPECT_EQ(forbids, 1);
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_EQ(splashes[0].id, 3);
    ExpectNearXZ(splashes[0].pos, 120, 39);

    // The same water again: splash and sound, but no second slowdown or score loss.
    Touch(*h, water);
    EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, 15.0f);
    EXPECT_EQ(h->iJumpCount, -1);
    EXPECT_EQ(splashes.size(), 2u);
    EXPECT_EQ(waterSounds, 2);

    // Slowdown floor: 0.3 x 20.
    h->m_oHorseEntity.m_fCurSpeed = 7.0f;
    Touch(*h, Hazard("Water2", L::GAME_LAYER_WATER_TRIGGER_RANGE, {121, 0, 80}));
    EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, 6.0f);
    h->m_oHorseEntity.m_fCurSpeed = 5.0f;
    Touch(*h, Hazard("Water3", L::GAME_LAYER_WATER_TRIGGER_RANGE, {121, 0, 120}));
    EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, 5.0f);
    // Three different waters cost one point each, even the last, which took no speed.
    EXPECT_EQ(h->iJumpCount, -3);

    // Obstacle memory is separate from water memory.
    EXPECT_TRUE(h->strLastHitObjName.empty());
}

TEST_F(ContactLayerTest, WaterSoundForAiHorsesOnlyNearThePlayer) {
    auto ai = RingHorse(false, 0);
    auto player = RingHorse(true, 1);
    eng::GameObject& aiBody = Object("ai", L::GAME_LAYER_AI_HORSE);
    // The player must come last, because LineUp treats the last entry as the player's horse.
    LineUp({{ai, &aiBody}, {player, body}});
    struct Case {
        int aiRun, playerRun;
        bool heard;
    };
    // The gap in run length decides, in either direction: 0 and 9 are heard, while 10 behind and
    // 20 ahead are not.
    const Case cases[] = {{100, 100, true}, {100, 109, true}, {100, 110, false}, {120, 100, false}};
    int n = 0;
    for (const Case& c : cases) {
        ai->m_fTotalRunLength = c.aiRun;
        player->m_fTotalRunLength = c.playerRun;
        // The counter runs on through the loop, so each case compares with its value just before
        // the contact.
        const int before = waterSounds;
        ai->OnCollisionEnter(aiBody.transform(), ContactWith(Hazard("W" + std::to_string(n++),
                                                                    L::GAME_LAYER_WATER_TRIGGER_RANGE, {})));
        EXPECT_EQ(waterSounds - before, c.heard ? 1 : 0) << c.aiRun << " " << c.playerRun;
    }
    EXPECT_EQ(forbids, 0);
}

TEST_F(ContactLayerTest, SandSlowsLikeWaterWithDustAndNoSound) {
    auto h = RingHorse(true, 2);
    eng::GameObject& sand = Hazard("Sand", L::GAME_LAYER_SAND_TRIGGER_RANGE, {121, 0, 40});
    Touch(*h, sand, {122, 0, 41});
    EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, 15.0f);
    EXPECT_EQ(h->iJumpCount, -1);
    EXPECT_EQ(waterSounds, 0);
    ASSERT_EQ(dusts.size(), 1u);
    EXPECT_EQ(dusts[0].id, 2);
    EXPECT_TRUE(splashes.empty());
    Touch(*h, sand);
    // The repeated touch costs no second point; as with water, the parent's name identifies the
    // hazard.
    EXPECT_EQ(h->iJumpCount, -1);
    EXPECT_EQ(h->strLastHitSandName, "Sand");
}

TEST_F(ContactLayerTest, JumpTriggerStartsAJumpOnlyWhereTheHorseJumpsByItself) {
    struct Case {
        bool player;
        EuRaceState state;
        float autoJump;
        bool jumps;
    };
    // An AI horse jumps while racing. The player's horse does so only once the race has ended or
    // while its auto-jump time is above zero.
    const Case cases[] = {
        {false, EuRaceState::racing, 0.0f, true},
        {true, EuRaceState::racing, 0.0f, false},
        {true, EuRaceState::raceEnd, 0.0f, true},
        {true, EuRaceState::racing, 3.0f, true},
    };
    for (const Case& c : cases) {
        auto h = RingHorse(c.player);
        h->m_euRaceState = c.state;
        h->fAutoJumpTime = c.autoJump;
        Touch(*h, Object("trigger", L::GAME_LAYER_SET_JUMP));
        EXPECT_EQ(h->m_bJump, c.jumps);
    }
}

TEST_F(ContactLayerTest, AvoidZonesAndUnknownLayers) {
    for (int layer : {L::GAME_LAYER_LAP_AVOID_WALL, L::GAME_LAYER_JUMP_BEGIN}) {
        auto h = RingHorse(false);
        Touch(*h, Object("zone", layer));
        EXPECT_TRUE(h->m_bAvoidWoodWall);
    }
    auto h = RingHorse(true);
    // One horse takes all these contacts in turn, so the checks below the loop cover the whole
    // series.
    for (int layer : {L::GAME_LAYER_DEFAULT, L::GAME_LAYER_GAME_TOOL, L::GAME_LAYER_VECTORY, 31})
        Touch(*h, Object("x", layer));
    h->OnCollisionEnter(body->transform(), eng::Contact{}); // no other body at all
    EXPECT_FLOAT_EQ(h->m_oHorseEntity.m_fCurSpeed, 20.0f);
    EXPECT_FALSE(h->m_bAvoidWoodWall);
    EXPECT_FALSE(h->m_bJump);
    EXPECT_EQ(forbids, 0);
}

TEST_F(ContactLayerTest, ContactEndPutsPermissionsBackAndHidesEffects) {
    for (bool ring : {true, false}) {
        // Held by the base type so that the same checks run on both kinds of track.
        std::unique_ptr<CHorse> h;
        if (ring)
            h = std::make_unique<CHorseInRingSite>(Entity(4), 1.0f, true);
        else
            h = std::make_unique<CHorseInLineSite>(Entity(4), 1.0f, true);
        // The lists belong to the fixture and would carry the first track's resets into the second
        // pass.
        splashResets.clear();
        dustResets.clear();
        struct Case {
            int layer;
            size_t splash, dust;
        };
        // The counts add up over the three exits: water adds a splash reset, sand adds a dust
        // reset, and the AI horse layer adds neither.
        for (Case c : {Case{L::GAME_LAYER_WATER_TRIGGER_RANGE, 1, 0},
                       Case{L::GAME_LAYER_SAND_TRIGGER_RANGE, 1, 1}, Case{L::GAME_LAYER_AI_HORSE, 1, 1}}) {
            // Each flag starts at the opposite of its expected value, so the exit itself has to
            // put it back.
            h->m_bLeftCollide = h->m_bRightCollide = true;
            h->bAddSpeed = h->bLeft = h->bRight = false;
            h->bEnterCollision = h->bBeginTime = h->bBeginTimeCollideHorse = false;
            h->OnCollisionExit(ContactWith(Object("o", c.layer)));
            EXPECT_FALSE(h->m_bLeftCollide);
            EXPECT_FALSE(h->m_bRightCollide);
            EXPECT_TRUE(h->bAddSpeed && h->bLeft && h->bRight);
            EXPECT_TRUE(h->bEnterCollision && h->bBeginTime && h->bBeginTimeCollideHorse);
            EXPECT_EQ(splashResets.size(), c.splash);
            EXPECT_EQ(dustResets.size(), c.dust);
        }
        EXPECT_EQ(splashResets.front(), 4);
    }
}

TEST_F(ContactLayerTest, GuardBarPlaysTheEaseSoundForThePlayerOnly) {
    auto player = RingHorse(true);
    auto ai = RingHorse(false);
    eng::GameObject& bar = Object("CubeRight1", L::GAME_LAYER_FIELD_GUARDBAR, {129.5f, 0, 0});
    Touch(*player, bar);
    Touch(*ai, bar);
    // Both horses touched the bar, but only the player's contact is heard.
    EXPECT_EQ(easySounds, 1);
    // A continuing contact is handled again but not heard again.
    player->OnCollisionStay(body->transform(), ContactWith(bar));
    EXPECT_EQ(easySounds, 1);
}

TEST_F(ContactLayerTest, NullHooksChangeNothingOfTheModel) {
    // Takes the place of the recorder that SetUp installed.
    CHorseHooks::Slot().FillWithNull(std::make_shared<NoHorseHooks>(), "the model alone");
    auto h = RingHorse(true);
    Touch(*h, Hazard("Water", L::GAME_LAYER_WATER_TRIGGER_RANGE, {}));
    Touch(*h, Hazard("Sand", L::GAME_LAYER_SAND_TRIGGER_RANGE, {}));
    Touch(*h, Object("CubeRight1", L::GAME_LAYER_FIELD_GUARDBAR));
    h->OnCollisionExit(ContactWith(Object("w", L::GAME_LAYER_WATER_TRIGGER_RANGE)));
    // One point for the water and one for the sand; the guard bar costs nothing.
    EXPECT_EQ(h->iJumpCount, -2);
}
