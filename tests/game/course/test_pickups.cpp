// Pickups with real contacts: the effect reaches the horse on its next frame, the pickup effect shows
// for 0.5 s, the pickup comes back after 2 s (not on reward levels, for most kinds), the speed pickup's
// rules, the coin's flight under the magnet, the covers, and the per-horse effect copies.
#include "test_course_env.hpp"

#include "course/CCoin.hpp"
#include "course/CPickupKinds.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "horse/CHorseHooks.hpp"
#include "progress/CFileData.hpp"
#include "race/GameLogic.hpp"
#include "services/GameServices.hpp"

#include <cmath>

namespace {

using namespace course_test;
using eng::GameObject;
using eng::Vector3;

// Pickups stand at kAt and horses wait at kAway, 30 units back along z in the same lane, so no
// contact happens until a test moves the body.
constexpr Vector3 kAt(121.0f, 1.7f, 0.0f);
constexpr Vector3 kAway(121.0f, -0.03f, -30.0f);

// The tests share one sequence: Place puts a pickup down, Body makes a rider out of reach, one
// Step runs with the two apart, then Touch brings them together for exactly one frame.
class Pickups : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        // The 2 sets how many copies of each particle effect are made, so ids 0 and 1 are valid in
        // these tests.
        UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 2));
    }
    // The copies and CloneToolParticleEffect::instance are ready as soon as the component is
    // added, without a Step. Level and phone configuration have to be set before this call.
    void MakeEffects() { eng::GameObject::Create("effects").AddComponent<CloneToolParticleEffect>(); }
    GameObject& Place(const char* name, const Vector3& at = kAt) {
        GameObject& o = eng::Assets::Instantiate(std::string("Tool/") + name);
        o.transform().SetPosition(at);
        return o;
    }
    // The layer tells a player's horse from an AI horse, and the id is the index of the effect
    // copy that the horse's pickups show.
    template <typename Rider> Rider& Body(int layer, int id) {
        return MakeRider<Rider>("horse", layer, kAway, id);
    }
    // Only x and z come from the target; the body keeps its own height, so kAt (121, 1.7, 0) puts
    // it at (121, -0.03, 0). The body stays there afterwards, so a test that waits for the
    // pickup's return has to move it away first.
    static void Touch(eng::Behaviour& body, const Vector3& at = kAt) {
        body.transform().SetPosition(Vector3(at.x, -0.03f, at.z));
        Step();
    }
    // This reads the renderer, not the active state. A pickup that will come back is hidden by its
    // renderer, while a reward level switches the whole object off, which activeSelf shows.
    static bool Shown(const GameObject& o) { return o.GetComponent<eng::Renderer>()->enabled(); }
    // The index is not checked, so id has to be below the number of copies.
    static GameObject* Copy(std::vector<eng::Handle<GameObject>>& copies, int id) {
        return copies[static_cast<size_t>(id)].get();
    }
};

TEST_F(Pickups, ACoinCountsOnTheNextFrameShowsItsEffectAndComesBack) {
    MakeEffects();
    GameObject& coin = Place("addCoin");
    TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
    Step();
    Touch(player);
    EXPECT_EQ(player.horse->m_iCoinCount, 0); // queued this frame
    EXPECT_FALSE(Shown(coin));
    EXPECT_EQ(sounds->Count(EuCourseSound::enum_type_gain_coin), 1);
    CloneToolParticleEffect& fx = *CloneToolParticleEffect::instance;
    GameObject* copy = Copy(fx.arrParticleCoin, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform().position(), kAt);
    EXPECT_FALSE(Copy(fx.arrParticleCoin, 0)->activeSelf()); // the other horse's copy
    // The horse leaves before the coin returns, otherwise the coin could be taken again and the
    // final count of 1 would fail. The queued coin still arrives.
    player.transform().SetPosition(kAway);
    Step();
    EXPECT_EQ(player.horse->m_iCoinCount, 1);
    // At 60 frames a second Frames(0.5f) is 30. The frame since the touch plus these 28 make 29,
    // so the copy is still on; the next two frames pass the limit.
    Step(Frames(0.5f) - 2);
    EXPECT_TRUE(copy->activeSelf());
    Step(2);
    EXPECT_FALSE(copy->activeSelf());
    // A finished copy is also put back at the origin, not just switched off.
    EXPECT_EQ(copy->transform().position(), Vector3(0.0f));
    // This is 120 - 30 - 3 = 87 frames, which makes 118 since the touch, just short of the 2 s
    // return. Three more reach 121, when the coin has to be back.
    Step(Frames(2.0f) - Frames(0.5f) - 3);
    EXPECT_FALSE(Shown(coin));
    Step(3);
    EXPECT_TRUE(Shown(coin));
    EXPECT_TRUE(coin.GetComponent<CCoin>()->m_bEnable);
    EXPECT_EQ(player.horse->m_iCoinCount, 1);
}

TEST_F(Pickups, OnARewardLevelTheMagnetNeverComesBackButASpeedPickupDoes) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 2), 11); // level 12
    GameObject& magnet = Place("magnet");
    // Ten units between the pickups keep one touch from reaching both.
    GameObject& speed = Place("addSpeed", kAt + Vector3(0, 0, 10));
    TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
    Step();
    Touch(player);
    // Unlike a coin's count, the magnet time and the HUD entry are already set at the end of the
    // touch frame.
    EXPECT_EQ(player.magnetTime, CommonData::MAGNET_TIME);
    ASSERT_EQ(player.hudSkills.size(), 1u);
    EXPECT_EQ(player.hudSkills[0], ENUM_SKILL::enum_Magnet);
    Touch(player, kAt + Vector3(0, 0, 10));
    player.transform().SetPosition(kAway);
    // Three seconds is longer than the normal 2 s return, so a magnet still inactive here is not
    // merely late.
    Step(Frames(3.0f));
    EXPECT_FALSE(magnet.activeSelf());
    EXPECT_TRUE(speed.activeSelf());
    EXPECT_TRUE(Shown(speed));
    Step(Frames(10.0f));
    EXPECT_FALSE(magnet.activeSelf());
}

TEST_F(Pickups, RewardLevelsSwitchCoinsShieldsAndAutoJumpsOff) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 2), 5);
    struct Case {
        const char* name;
        // Seconds from the touch until the object is switched off; a negative value marks a kind
        // that comes back as on other levels.
        float offAfter;
    };
    for (const Case& c :
         {Case{"addCoin", 0.2f}, Case{"shield", 0.5f}, Case{"autoJump", 0.5f}, Case{"addPower", -1}}) {
        ResetWorld();
        UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 2), 5);
        SCOPED_TRACE(c.name);
        GameObject& p = Place(c.name);
        TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
        Step();
        Touch(player);
        player.transform().SetPosition(kAway);
        if (c.offAfter < 0) {
            Step(Frames(2.5f));
            EXPECT_TRUE(p.activeSelf());
            EXPECT_TRUE(Shown(p));
            continue;
        }
        // The touch itself used one frame. For 0.5 s this runs 28 more, 29 in all, with the object
        // still active; the three after it end at 32, past the limit of 30.
        Step(Frames(c.offAfter) - 2);
        EXPECT_TRUE(p.activeSelf());
        Step(3);
        EXPECT_FALSE(p.activeSelf());
    }
}

TEST_F(Pickups, EachKindGivesItsEffectAndItsSound) {
    struct Case {
        const char* name;
        ENUM_SKILL skill;
        EuCourseSound sound;
    };
    const Case cases[] = {{"addPower", ENUM_SKILL::enum_Stamina, EuCourseSound::enum_type_star},
                          {"shield", ENUM_SKILL::enum_Shield, EuCourseSound::enum_type_gain_coin},
                          {"autoJump", ENUM_SKILL::enum_AutoJump, EuCourseSound::enum_type_gain_coin}};
    // Each kind gets a fresh world, so the HUD list and the sound count start empty. Shield and
    // autoJump share a sound and would otherwise add up to 2.
    for (const Case& c : cases) {
        ResetWorld();
        UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 2));
        SCOPED_TRACE(c.name);
        Place(c.name);
        TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
        player.horse->m_oHorseEntity.m_fCurStamina = 20.0f;
        Step();
        Touch(player);
        // The stamina gain is queued like the coin, so it needs the frame after the touch.
        Step();
        ASSERT_EQ(player.hudSkills.size(), 1u);
        EXPECT_EQ(player.hudSkills[0], c.skill);
        EXPECT_EQ(sounds->Count(c.sound), 1);
        const CHorse& h = *player.horse;
        // The star pickup adds 50 stamina, 20 to 70; the other two kinds have to leave it alone.
        EXPECT_FLOAT_EQ(h.m_oHorseEntity.m_fCurStamina, c.skill == ENUM_SKILL::enum_Stamina ? 70.0f : 20.0f);
        EXPECT_FLOAT_EQ(h.fShieldTime, c.skill == ENUM_SKILL::enum_Shield ? CommonData::SHIELD_TIME : -1.0f);
        EXPECT_FLOAT_EQ(h.fAutoJumpTime,
                        c.skill == ENUM_SKILL::enum_AutoJump ? CommonData::AUTOJUMP_TIME : -1.0f);
    }
}

TEST_F(Pickups, ASpeedPickupBeforeTheStartOnlyCounts) {
    for (bool racing : {false, true}) {
        ResetWorld();
        UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 2));
        Place("addSpeed");
        TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
        player.horse->m_euRaceState = racing ? EuRaceState::racing : EuRaceState::raceBefore;
        // Starting from -1, the value of a timer that is not running, shows whether the pickup
        // started the boost.
        player.horse->fAddSpeedTime = -1.0f;
        Step();
        Touch(player);
        // The hit is counted in both states, but the boost and the sound need a running race. All
        // of it is done within the touch frame, so no further Step is needed.
        EXPECT_EQ(player.horse->m_iHitAriseSpeedToolTimes, 1);
        EXPECT_FLOAT_EQ(player.horse->fAddSpeedTime, racing ? CommonData::ADDSPEED_TIME : -1.0f);
        EXPECT_EQ(sounds->Count(EuCourseSound::enum_type_star), racing ? 1 : 0);
    }
}

TEST_F(Pickups, AiHorsesTakePickupsSilentlyWithTheirOwnEffectCopy) {
    MakeEffects();
    Place("addSpeed");
    GameObject& power = Place("addPower", kAt + Vector3(0, 0, 10));
    TestAi& ai = Body<TestAi>(L::GAME_LAYER_AI_HORSE, 0);
    ai.horse->fAddSpeedTime = -1.0f;
    ai.horse->m_oHorseEntity.m_fCurStamina = 10.0f;
    Step();
    Touch(ai);
    EXPECT_FLOAT_EQ(ai.horse->fAddSpeedTime, CommonData::ADDSPEED_TIME);
    EXPECT_EQ(ai.horse->m_iHitAriseSpeedToolTimes, 1);
    CloneToolParticleEffect& fx = *CloneToolParticleEffect::instance;
    EXPECT_TRUE(Copy(fx.arrParticleSpeed, 0)->activeSelf());
    EXPECT_FALSE(Copy(fx.arrParticleSpeed, 1)->activeSelf());
    Touch(ai, kAt + Vector3(0, 0, 10));
    // Power reaches the AI's stamina a frame after the touch, 10 + 50 = 60, while the speed boost
    // above was there at once.
    Step();
    EXPECT_FLOAT_EQ(ai.horse->m_oHorseEntity.m_fCurStamina, 60.0f);
    EXPECT_TRUE(Copy(fx.arrParticlePower, 0)->activeSelf());
    EXPECT_FALSE(Shown(power));
    // Sounds and HUD entries belong to the player, so after two pickups both lists are still
    // empty.
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_TRUE(ai.hudSkills.empty());
}

TEST_F(Pickups, ABodyThatIsNoHorseHidesThePickupWithoutEffect) {
    MakeEffects();
    GameObject& coin = Place("addCoin");
    GameObject& stray = eng::GameObject::Create("stray");
    // The stray has a horse's collider but no rider component, so the contact is real and only the
    // lookup of a horse fails.
    AddHorseCollider(stray);
    stray.transform().SetPosition(kAway);
    Step();
    stray.transform().SetPosition({kAt.x, 0, kAt.z});
    Step();
    EXPECT_FALSE(Shown(coin));
    // An index of -1 means no horse was recorded, so there is no effect copy to show.
    EXPECT_EQ(coin.GetComponent<CCoin>()->index, -1);
    for (auto& copy : CloneToolParticleEffect::instance->arrParticleCoin)
        EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(Pickups, AMagnetPullsTheCoinFasterAsItNears) {
    GameObject& coin = Place("addCoin", Vector3(121.0f, 1.7f, 10.0f));
    TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
    player.transform().SetPosition(Vector3(124.0f, -0.03f, 0.0f));
    Step();
    CCoin& c = *coin.GetComponent<CCoin>();
    // The flag is set by hand, so the flight is tested without a magnet or the pool that would
    // normally choose the coin.
    c.bFlyToPlayer = true;
    // D = (3, 0, -10), d2 = 109, v = 15 - 10.9 = 4.1, s = trunc(4.1 / 60 thousandths) = 0.068:
    // step (0.204, 0, -0.68).
    Step();
    const Vector3 p = coin.transform().position();
    EXPECT_NEAR(p.x, 121.204f, 1e-4f);
    EXPECT_NEAR(p.z, 10.0f - 0.68f, 1e-4f);
    // The pull works in the ground plane only; the coin keeps its height although the horse is
    // lower.
    EXPECT_FLOAT_EQ(p.y, 1.7f);
    // Each frame it covers a larger share of what is left.
    float lastShare = 0.068f;
    // The limit of 600 frames, 10 s, lets a coin that never arrives fail the check below instead
    // of looping forever.
    for (int i = 0; i < 600 && c.bFlyToPlayer; ++i) {
        const float before = coin.transform().position().z;
        Step();
        if (!c.bFlyToPlayer) break;
        // The horse stands at z = 0, so the coin's z is the distance left and the share equals s:
        // 0.68 / 10 = 0.068 on the first frame. As d2 shrinks, v nears 15 and s nears 0.25.
        const float share = (before - coin.transform().position().z) / before;
        EXPECT_GE(share, lastShare - 2e-3f);
        lastShare = share;
    }
    EXPECT_FALSE(c.bFlyToPlayer); // it reached the horse and was taken
    Step();
    EXPECT_EQ(player.horse->m_iCoinCount, 1);
}

TEST_F(Pickups, ACoinThePlayerOutrunsStopsInsteadOfFlyingAway) {
    GameObject& coin = Place("addCoin", Vector3(121.0f, 1.7f, 10.0f));
    TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
    player.transform().SetPosition(Vector3(121.0f, -0.03f, -2.0f));
    Step();
    CCoin& c = *coin.GetComponent<CCoin>();
    c.bFlyToPlayer = true; // d2 = 144: a slow pull
    for (int i = 0; i < 120; ++i) {
        // The horse moves before the frame runs, so the gap is already 12.5 units on the first
        // pass, and d2 = 156.25 is past the 150 where 15 - d2 / 10 reaches zero.
        player.transform().SetPosition(player.transform().position() +
                                       Vector3(0, 0, -0.5f)); // 30 units/s away
        Step();
    }
    EXPECT_FALSE(c.bFlyToPlayer);
    const Vector3 p = coin.transform().position();
    EXPECT_TRUE(std::isfinite(p.z));
    EXPECT_GT(p.z, 8.0f); // it came a little way and stopped
    // Past d2 = 150 the formula turns negative and would push the coin away from the horse. Ending
    // no farther than its start at 10 shows that it stops instead.
    EXPECT_LE(p.z, 10.0f);
}

TEST_F(Pickups, CoversShowOnlyWhileSeenAndGoWhenEffectsAreOff) {
    GameObject& cam = eng::GameObject::Create("camera");
    cam.transform().SetPosition(kAt + Vector3(0, 0, -6));
    eng::Camera& camera = cam.AddComponent<eng::Camera>();
    GameObject& power = Place("addPower");
    GameObject* cover = &power.transform().Find("yuandun")->gameObject();
    Step(2);
    EXPECT_TRUE(cover->activeSelf());
    // With the only camera off nothing sees the pickup, so its cover goes inactive but stays in
    // place for when it is seen again.
    camera.SetEnabled(false);
    Step();
    EXPECT_FALSE(cover->activeSelf());
    camera.SetEnabled(true);
    Step();
    EXPECT_TRUE(cover->activeSelf());

    // The flag is set before the speed pickup is made. Its cover is then removed from the
    // hierarchy, not just switched off, and the handle is empty.
    GameLogic::bDisableEffect = true;
    GameObject& speed = Place("addSpeed");
    Step();
    EXPECT_EQ(speed.transform().Find("yuandun"), nullptr);
    EXPECT_FALSE(speed.GetComponent<BaseEquipment>()->particleCover);
}

TEST_F(Pickups, ASmallPhoneHasNoEffectCopies) {
    // This has to come before MakeEffects, which decides at creation whether to make any copies.
    game::Services().fileData.euPhoneConfiguration = EuPhoneConfiguration::enum_config_smallphone;
    MakeEffects();
    CloneToolParticleEffect& fx = *CloneToolParticleEffect::instance;
    EXPECT_FALSE(fx.bEnableParticleEffect);
    EXPECT_TRUE(fx.arrParticleCoin.empty());
    fx.SetParticleCoinPos(0, kAt); // does nothing
    fx.ReSetParticleDustPos(1);
    Place("addCoin");
    TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
    Step();
    Touch(player);
    Step();
    // The coin counts even though there is no effect to show.
    EXPECT_EQ(player.horse->m_iCoinCount, 1);
}

TEST_F(Pickups, EffectCopiesPerHorseAndTheHorsesSplashAndDust) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 3));
    MakeEffects();
    CloneToolParticleEffect& fx = *CloneToolParticleEffect::instance;
    ASSERT_EQ(fx.nCount, 3);
    for (auto* copies : {&fx.arrParticleCoin, &fx.arrParticlePower, &fx.arrParticleSpeed,
                         &fx.arrParticleSplash, &fx.arrParticleDust}) {
        ASSERT_EQ(copies->size(), 3u);
        for (auto& c : *copies) {
            EXPECT_FALSE(c->activeSelf());
            EXPECT_EQ(c->transform().parent()->name(), "ParticleParent");
        }
    }
    EXPECT_EQ(fx.arrParticleSplash[0]->name(), "splash");
    EXPECT_EQ(fx.arrParticleCoin[2]->name(), "GainCoinEffect");
    // Splash and dust stand on the ground.
    fx.SetParticleSplashPos(2, Vector3(5, 1, 6));
    EXPECT_TRUE(fx.arrParticleSplash[2]->activeSelf());
    // The given height of 1 is dropped to 0, while x and z are kept.
    EXPECT_EQ(fx.arrParticleSplash[2]->transform().position(), Vector3(5, 0, 6));
    fx.ReSetParticleSplashPos(2);
    EXPECT_FALSE(fx.arrParticleSplash[2]->activeSelf());
    fx.SetParticleDustPos(3, Vector3(1, 1, 1)); // no horse 3: nothing
    // Valid ids are 0 to 2, so this and the call above test both ends; either must return without
    // touching the arrays.
    fx.SetParticleDustPos(-1, Vector3(1, 1, 1));
    // Destruction takes effect during the next Step, after which the shared instance handle reads
    // as empty.
    eng::GameObject::Destroy(&fx.gameObject());
    Step();
    EXPECT_FALSE(CloneToolParticleEffect::instance);
}

} // namespace
