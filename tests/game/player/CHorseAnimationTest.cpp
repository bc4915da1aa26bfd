// The animation state machine on the shipped horse prefabs with their real clips: which clip plays for
// which state and at what speed, the jump's flight (the collider really rises, over a real obstacle
// with real contacts: a take-off in the window clears the bar, a late or missing one knocks it down),
// the perfect-jump judgement through the real flag, the pause, and an unseen computer horse.
#include "player/CHorseAnimation.hpp"
#include "GameState.hpp"
#include "ai/AiComponents.hpp"
#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "course/AddForceToBarByCollision.hpp"
#include "course/CourseComponents.hpp"
#include "course/ICourseSounds.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"
#include "horse/CHorseHooks.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/IRacePlayer.hpp"
#include "player/IHoofSounds.hpp"
#include "player/IJumpRider.hpp"
#include "player/PlayerComponents.hpp"
#include "progress/CFileData.hpp"
#include "race/RaceComponents.hpp"
#include "services/GameServices.hpp"

#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <utility>

namespace {

using eng::Vector3;
using S = EuHorseAnimationState;

// The player's controller as far as the animation needs one: it runs the horse straight on at its actual
// speed and keeps it on the ground (as the real controllers do every frame), takes off when its front
// reaches `takeoffZ`, passes contacts to the horse model, and hears the animation's jump calls.
// A bare scene has no sound player and no effects object: a horse's contacts reach nothing.
struct SilentHorseHooks : IHorseHooks {
    void ForbidPlayerAddSpeed() override {}
    void PlayEasySound() override {}
    void PlayWaterSound() override {}
    void SetSplashPos(int, const eng::Vector3&) override {}
    void ResetSplashPos(int) override {}
    void SetDustPos(int, const eng::Vector3&) override {}
    void ResetDustPos(int) override {}
};

class Jumper : public IRacePlayer, public IJumpRider {
public:
    void SetCollisionForbidAddSpeed() override {}
    float speed = 20.0f;
    float takeoffZ = NAN; // front of the horse, world z; NAN: never jumps
    bool jumped = false;
    int rearmed = 0;
    int perfect = 0;
    bool tutorial = false;

    void Awake() override {
        PublishPlayer();
        m_objHorse = std::make_shared<CHorseInLineSite>(CHorseEntity(0, 12, 2.5f, 2, 100), 1.0f, true);
        // No shield and no auto-jump (a bar only falls for a horse without either).
        m_objHorse->fShieldTime = -1.0f;
        m_objHorse->fAutoJumpTime = -1.0f;
    }
    void OnDestroy() override { UnpublishPlayer(); }
    void Start() override { SetSpeed(speed); }
    void SetSpeed(float v) {
        speed = v;
        m_objHorse->m_fCurSpeed = m_objHorse->m_oHorseEntity.m_fCurSpeed = v;
    }
    void Update() override {
        if (game::Race().m_euRaceState != EuRaceState::racing) return;
        CHorse& h = *m_objHorse;
        Vector3 p = transform().position() + transform().forward() * h.m_fCurSpeed * eng::Time::deltaTime();
        p.y = CommonData::HORSE_Y_POS;
        transform().SetPosition(p);
        if (!jumped && !std::isnan(takeoffZ) && p.z + kHalfLength >= takeoffZ) {
            h.m_bJump = true;
            jumped = true;
        }
    }
    void OnContactBegin(const eng::Contact& c) override { m_objHorse->OnCollisionEnter(transform(), c); }
    void OnContactEnd(const eng::Contact& c) override { m_objHorse->OnCollisionExit(c); }

    void ReSetTouchJump() override { ++rearmed; }
    void OnPerfectJump() override { ++perfect; }
    bool TakeTutorialJump() override { return std::exchange(tutorial, false); }

    static constexpr float kHalfLength = 1.2f; // the collider's
};

class HorseAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        m_bindRace.reset();
        m_race = RaceContext{};
        m_bindRace.emplace(m_race);
        eng::ResetEngine();
        eng::AudioDevice::Reset();
        eng::AudioDevice::SetDisabled(true);
        ResetGameState();
        RegisterRaceComponents();
        RegisterAiComponents();
        RegisterPlayerComponents();
        RegisterCourseComponents();
        eng::ComponentRegistry::Register("CPlayer", [](eng::GameObject& o, const nlohmann::json& f) {
            eng::JsonFields(f, "CPlayer").RejectUnknown();
            o.AddComponent<Jumper>();
        });
        // A bare scene has no sound player: the bars fall silently.
        ICourseSounds::Slot().FillWithNull(std::make_shared<ICourseSounds>(),
                                           "bare test scene: no sound player");
        CHorseHooks::Slot().FillWithNull(std::make_shared<SilentHorseHooks>(), "bare test scene: no effects");
    }
    void TearDown() override {
        eng::ResetEngine();
        ResetGameState();
        eng::Assets::Reset();
        m_bindRace.reset();
        ICourseSounds::Slot().Clear();
        CHorseHooks::Slot().Clear();
    }
    // The race the horses run in (a race scene makes its own; these horses stand in a bare scene).
    RaceContext m_race;
    std::optional<game::ScopedRace> m_bindRace;

    // The player's horse under its parent, facing +z with its centre at (121, z).
    void BuildPlayer(float z = 0.0f) {
        eng::GameObject& parent = eng::GameObject::Create(CHorseAnimation::kPlayerParentName);
        parent.transform().SetPosition({121.0f, 0.0f, z});
        eng::GameObject& h = eng::Assets::Instantiate("SceneHorsePlayer", &parent.transform());
        body = &h;
        jumper = h.GetComponent<Jumper>();
        anim = h.GetComponent<CHorseAnimation>();
        clips = h.GetComponent<eng::Animation>();
        box = h.GetComponent<eng::BoxCollider>();
        ASSERT_NE(jumper, nullptr);
        ASSERT_NE(anim, nullptr);
        ASSERT_NE(clips, nullptr);
        ASSERT_NE(box, nullptr);
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::SceneManager::Step();
    }
    CHorse& model() const { return *jumper->m_objHorse; }
    // Height of the collider's bottom above the horse's own ground level.
    float ColliderLift() const { return box->bounds().min().y - body->transform().position().y; }
    // The clip the horse is fading to (or playing at full weight).
    bool Leads(const char* clip) const {
        const eng::AnimationState* s = clips->GetState(clip);
        if (!s || !s->enabled()) return false;
        for (const auto& other : clips->states())
            if (other.get() != s && other->enabled() && other->weight > s->weight && !other->fading())
                return false;
        return true;
    }

    eng::GameObject* body = nullptr;
    Jumper* jumper = nullptr;
    CHorseAnimation* anim = nullptr;
    eng::Animation* clips = nullptr;
    eng::BoxCollider* box = nullptr;
};

TEST_F(HorseAnimation, EachStatePlaysItsClipAtItsSpeed) {
    BuildPlayer();
    game::Race().m_euRaceState = EuRaceState::racing;
    struct Case {
        float v;
        bool left, right;
        S state;
        const char* clip;
        const char* speedClip;
        float speed;
        EuHorseState legs;
    };
    const Case cases[] = {
        {0.05f, false, false, S::enum_state_stay, "stayAnim", "stayAnim", 0.3f, EuHorseState::enum_stop},
        {3.5f, false, false, S::enum_state_walk, "walkAnim", "walkAnim", 1.2f, EuHorseState::enum_stop},
        {7.9f, false, false, S::enum_state_jogging, "joggingAnim", "joggingAnim", 1.44f,
         EuHorseState::enum_run},
        {30.0f, false, false, S::enum_state_run, "runAnim", "runAnim", 1.65f, EuHorseState::enum_run},
        {40.0f, false, false, S::enum_state_run, "runAnim", "runAnim", 1.7f, EuHorseState::enum_run},
        {20.0f, true, false, S::enum_state_left_collide, "leftCollideAnim", "runAnim", 1.45f,
         EuHorseState::enum_run},
        {20.0f, false, true, S::enum_state_right_collide, "rightCollideAnim", "runAnim", 1.45f,
         EuHorseState::enum_run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip + std::string(" at ") + std::to_string(c.v));
        jumper->SetSpeed(c.v);
        model().m_bLeftCollide = c.left;
        model().m_bRightCollide = c.right;
        Step(20); // past the 0.25 s cross-fade's start
        EXPECT_EQ(anim->m_euHorseState, c.state);
        EXPECT_TRUE(Leads(c.clip));
        EXPECT_NEAR((*clips)[c.speedClip].speed, c.speed, 1e-5f);
        EXPECT_EQ(model().m_euState, c.legs);
        if (c.v < 0.1f) {
            EXPECT_EQ(model().m_fCurSpeed, 0.0f); // a horse this slow stands still
        }
        model().m_bLeftCollide = model().m_bRightCollide = false;
    }
}

TEST_F(HorseAnimation, AScrapeEndsWithItsClip) {
    BuildPlayer();
    game::Race().m_euRaceState = EuRaceState::racing;
    jumper->SetSpeed(20.0f);
    Step(5);
    model().m_bLeftCollide = true; // the model sets it when a guard bar is met on the left
    Step(2);
    EXPECT_EQ(anim->m_euHorseState, S::enum_state_left_collide);
    Step(20); // the 0.5 s clip is still playing
    EXPECT_TRUE(model().m_bLeftCollide);
    Step(15);
    EXPECT_FALSE(model().m_bLeftCollide);
    EXPECT_EQ(anim->m_euHorseState, S::enum_state_run);
}

TEST_F(HorseAnimation, DustFollowsTheGallopAndStopsInTheAir) {
    BuildPlayer();
    game::Race().m_euRaceState = EuRaceState::racing;
    auto* smoke = body->transform().Find("Smoke")->gameObject().GetComponent<eng::ParticleSystem>();
    ASSERT_NE(smoke, nullptr);
    jumper->SetSpeed(15.0f);
    Step(3);
    EXPECT_TRUE(smoke->enabled());
    EXPECT_FLOAT_EQ(smoke->emissionRate(), 12.0f);
    model().m_bJump = true;
    Step(3);
    EXPECT_FLOAT_EQ(smoke->emissionRate(), 0.0f);
    jumper->SetSpeed(0.0f);
    model().m_bJump = false;
    Step(60);
    EXPECT_FALSE(smoke->enabled()); // a standing horse raises none
}

TEST_F(HorseAnimation, AJumpRisesOverTheObstaclesHeightAndLandsAfterItsTime) {
    BuildPlayer();
    game::Race().m_euRaceState = EuRaceState::racing;
    jumper->SetSpeed(25.0f);
    Step(5);
    model().m_bJump = true;
    Step(1);
    EXPECT_TRUE(anim->IsJumping());
    EXPECT_FLOAT_EQ(model().m_fCurSpeed, CommonData::m_fSpeedOfJumpStop);
    EXPECT_FLOAT_EQ(model().m_oHorseEntity.m_fCurSpeed, CommonData::m_fSpeedOfJumpStop);
    EXPECT_EQ(model().iJumpCount, 1);
    EXPECT_EQ(model().m_euState, EuHorseState::enum_Jump);
    EXPECT_TRUE(Leads("jumpAnim"));
    Step(23); // mid-jump
    EXPECT_GE(ColliderLift(), 1.3f);
    EXPECT_NEAR(body->transform().Find("Rig")->localPosition().y, anim->JumpLift(), 1e-5f);
    EXPECT_TRUE(model().m_bJump);
    Step(20); // past 0.6 of the jump: the run clip fades in for the landing
    EXPECT_TRUE(Leads("runAnim"));
    Step(4); // frame 48: landed
    EXPECT_FALSE(anim->IsJumping());
    EXPECT_FALSE(model().m_bJump);
    EXPECT_NEAR(ColliderLift(), 0.0f, 1e-4f);
    Step(10);
    EXPECT_EQ(jumper->rearmed, 0); // the next swipe may jump 1 s after take-off, not before
    Step(3);
    EXPECT_EQ(jumper->rearmed, 1);
}

TEST_F(HorseAnimation, APauseHoldsTheHorseInTheAirAndStopsItsClips) {
    BuildPlayer();
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(2);
    model().m_bJump = true;
    Step(20);
    const float lift = ColliderLift();
    game::Race().m_euRaceState = EuRaceState::racePause;
    Step(90);
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_EQ(anim->m_euLastHorseState, S::enum_state_default);
    EXPECT_FLOAT_EQ(ColliderLift(), lift);
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(1);
    EXPECT_TRUE(Leads("jumpAnim")); // faded in again, where the flight is
    EXPECT_NEAR((*clips)["jumpAnim"].normalizedTime(), anim->JumpProgress(), 0.05f);
    Step(26);
    EXPECT_TRUE(anim->IsJumping());
    Step(1);
    EXPECT_FALSE(anim->IsJumping()); // 48 racing frames in all
}

// A real horizontal bar on the straight track, raced at 20 units/s, the take-off made when the horse's
// front reaches z (the set-jump trigger spans -4.1 .. -3.6 before the bar).
TEST_F(HorseAnimation, OnlyATakeOffInTheWindowClearsTheBar) {
    struct Case {
        const char* what;
        float takeoff; // front z relative to the obstacle; NAN: no jump
        bool hit;
        int counted;
        int perfect;
    };
    const Case cases[] = {
        {"at the trigger's start", -4.0f, false, 1, 1},
        {"inside the trigger", -3.8f, false, 1, 1},
        {"a frame late", -3.1f, false, 1, 0},
        {"late", -2.0f, true, 0, 0},
        {"early", -6.0f, true, 0, 0},
        {"no jump", NAN, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const float obstacleZ = 20.0f;
        eng::GameObject& bar = eng::Assets::Instantiate("Tool/ObstacleHorizon");
        bar.transform().SetPosition({121.0f, 0.0f, obstacleZ});
        BuildPlayer(0.0f);
        jumper->takeoffZ = obstacleZ + c.takeoff;
        game::Race().m_euRaceState = EuRaceState::racing;
        Step(150);
        auto* rail = bar.GetComponentInChildren<AddForceToBarByCollision>();
        ASSERT_NE(rail, nullptr);
        ASSERT_GT(body->transform().position().z, obstacleZ + 5.0f); // ran past it
        EXPECT_EQ(model().m_iHitCount > 0, c.hit);
        EXPECT_EQ(!rail->bPlayAnim, c.hit); // knocked down
        EXPECT_EQ(model().m_iJumpTimesSuccess, c.counted);
        EXPECT_EQ(jumper->perfect, c.perfect);
        EXPECT_EQ(anim->PerfectJumps(), c.perfect);
        TearDown();
    }
}

TEST_F(HorseAnimation, TheJumpTutorialMakesTheJumpPerfect) {
    const float obstacleZ = 20.0f;
    eng::Assets::Instantiate("Tool/ObstacleHorizon").transform().SetPosition({121.0f, 0.0f, obstacleZ});
    BuildPlayer(0.0f);
    jumper->takeoffZ = obstacleZ - 3.1f; // counted, but not perfect on its own
    jumper->tutorial = true;
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(150);
    EXPECT_EQ(jumper->perfect, 1);
    EXPECT_FALSE(jumper->tutorial); // consumed
}

TEST_F(HorseAnimation, AnUnseenComputerHorseLandsItsJumpButPlaysNothing) {
    eng::GameObject& h = eng::Assets::Instantiate("horseAiLatest");
    h.transform().SetPosition({121.0f, CommonData::HORSE_Y_POS, 0.0f});
    auto model = std::make_shared<CHorse>(CHorseEntity(0, 12, 2.5f, 2, 100), 1.0f, false);
    auto* a = h.GetComponent<CHorseAnimation>();
    a->SetHorse(model, false);
    auto* smoke = h.transform().Find("Smoke")->gameObject().GetComponent<eng::ParticleSystem>();
    game::Race().m_euRaceState = EuRaceState::racing;
    model->m_fCurSpeed = 20.0f;
    Step(3);
    model->m_bJump = true;
    Step(24);
    EXPECT_GE(h.GetComponent<eng::BoxCollider>()->bounds().min().y - h.transform().position().y, 1.3f);
    EXPECT_FALSE(h.GetComponent<eng::Animation>()->isPlaying()); // no camera sees it
    EXPECT_FLOAT_EQ(smoke->emissionRate(), 0.0f);
    Step(24);
    EXPECT_FALSE(model->m_bJump);
    EXPECT_FALSE(a->IsJumping());
}

TEST_F(HorseAnimation, BeforeTheRaceTheHorseStandsOnOneIdle) {
    BuildPlayer();
    Step(30);
    const bool idleA = Leads("stayAnim"), idleB = Leads("stay");
    EXPECT_NE(idleA, idleB); // exactly one of the two idles
    Step(60);
    EXPECT_EQ(Leads("stayAnim"), idleA); // and it keeps it
    EXPECT_EQ(anim->euCurPlayAnim, EuCurPlayAnimation::enum_animation_stay);
    EXPECT_NE(body->transform().parent(), nullptr); // still under its parent until the race starts
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(1);
    EXPECT_EQ(body->transform().parent(), nullptr);
}

struct RecordingHoofs : IHoofSounds {
    std::vector<horse_gait::HoofSound> played;
    int stops = 0;
    void Play(eng::GameObject&, const horse_gait::HoofSound& s) override { played.push_back(s); }
    void Stop(eng::GameObject&) override { ++stops; }
};

TEST_F(HorseAnimation, HoofSoundsFollowTheGaitOncePerChange) {
    auto hoofs = std::make_shared<RecordingHoofs>();
    IHoofSounds::Instance().FillWithNull(hoofs, "the test records what the horse asks for");
    BuildPlayer();
    game::Race().m_euRaceState = EuRaceState::racing;
    using H = EuHorseSound;
    const std::pair<float, H> steps[] = {{3.0f, H::enum_horse_walk},
                                         {7.0f, H::enum_horse_jogging},
                                         {20.0f, H::enum_horse_run},
                                         {25.0f, H::enum_horse_run}};
    std::vector<H> want;
    for (auto [v, sound] : steps) {
        jumper->SetSpeed(v);
        Step(10);
        if (want.empty() || want.back() != sound) want.push_back(sound);
    }
    model().m_bJump = true;
    Step(10);
    want.push_back(H::enum_horse_jump);
    ASSERT_EQ(hoofs->played.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(hoofs->played[i].sound, want[i]) << i;
    EXPECT_FALSE(hoofs->played.back().loop); // the jump's thud plays once
    EXPECT_FLOAT_EQ(hoofs->played.front().pitch, 1.5f);

    game::Race().m_euRaceState = EuRaceState::racePause;
    Step(5);
    EXPECT_EQ(hoofs->stops, 1);
    EXPECT_EQ(anim->lastPlaySound, H::enum_horse_default);
    game::Services().fileData.bSound = false; // sound off: nothing starts again on resume
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(60);
    EXPECT_EQ(hoofs->played.size(), want.size());
    game::Services().fileData.bSound = true;
    IHoofSounds::Instance().Clear();
}

} // namespace
