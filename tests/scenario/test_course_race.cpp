// One horse through a shipped level's whole course on each track kind, in the real race scene with the
// course pool: a rider who jumps at every set-jump trigger (as a player jumping on time) clears every
// jumpable obstacle in its lane without a hit, meets exactly the obstacles the course table puts in
// its lane, and its horse counts hits, coins and jumps as its contacts say. The course is hidden when
// the race ends.
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"
#include "player/IPlayerControlSource.hpp"
#include "race/CLaneFollower.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "course/AddForceToBarByCollision.hpp"
#include "course/AddForceToCrossBarByCollision.hpp"
#include "course/CCoin.hpp"
#include "course/CCourseTable.hpp"
#include "course/CManagerPool.hpp"
#include "course/CPosSet.hpp"
#include "course/CWoodWall.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "course/CourseComponents.hpp"
#include "course/CourseHorses.hpp"
#include "course/ICourseRider.hpp"
#include "course/ICourseSounds.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"
#include "engine/resources/Resources.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseSkill.hpp"
#include "player/CPlayer.hpp"
#include "race/GameLogic.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"

#include <cmath>
#include <map>
#include <set>

namespace {

using eng::Vector3;
using L = CGameObjectLayer;

// The shipped stand-in player controller (skill runner, booster timers, magnet, shield) with a jump
// (the horse's animation flies it: 12 units/s, the collider lifted on its parabola for 0.8 s)
// whenever the horse's front meets a set-jump trigger, and a record of every contact.
struct LaneDriver : IPlayerControlSource {
    CLaneFollower follower;
    void Fill(RacerControls& c, const eng::Transform& horse, const CHorse& model) override {
        c = follower.Decide(horse, model);
    }
};

class CourseRider : public CPlayer {
public:
    struct Touch {
        int layer;
        std::string parent;
        Vector3 parentPos;
        bool passed; // reached the horse model
        bool coin;
    };
    float jumpT = -1.0f;
    int jumps = 0;
    bool jumpAtTriggers = true; // off: runs into every bar and wall of its lane
    std::vector<Touch> touches;

    void Update() override {
        const float dt = eng::Time::deltaTime();
        CHorse* h = m_objHorse.get();
        if (!h) return;
        if (h->m_bJump && jumpT < 0.0f) {
            jumpT = 0.0f;
            h->m_fCurSpeed = h->m_oHorseEntity.m_fCurSpeed = CommonData::m_fSpeedOfJumpStop;
        }
        CPlayer::Update();
        if (jumpT >= 0.0f) {
            if (!h->m_bJump) {
                jumpT = -1.0f;
                return;
            }
            // The horse's animation flies the jump (it lifts the collider): the rider only times it.
            jumpT += dt;
        }
    }

    void OnContactBegin(const eng::Contact& c) override {
        const int layer = c.otherLayer();
        CHorse* h = m_objHorse.get();
        if (jumpAtTriggers && layer == L::GAME_LAYER_SET_JUMP && h && !h->m_bJump &&
            h->m_euRaceState == EuRaceState::racing) {
            h->m_bJump = true;
            ++jumps;
        }
        const bool shielded = h && h->fShieldTime > 0.0f && layer != L::GAME_LAYER_FIELD_GUARDBAR &&
                              layer != L::GAME_LAYER_AI_HORSE;
        const eng::Transform* parent = c.otherParent();
        touches.push_back({layer, parent ? parent->name() : "", parent ? parent->position() : Vector3(0.0f),
                           !shielded, c.other->GetComponent<CCoin>() != nullptr});
        CPlayer::OnContactBegin(c);
    }
};

struct Planned {
    EuToolName kind;
    Vector3 pos;
};

class CourseRace : public race_test::RaceTest {
protected:
    void SetUp() override {
        race_test::RaceTest::SetUp();
        CManagerPool::Reset();
        CloneToolParticleEffect::Reset();
        ICourseSounds::Slot().Clear();
        RegisterScenes();
        // The course is under test, not the bot: a lane follower keeps the horse in its start lane so that
        // it meets everything there, through the same control record a person's keys fill.
        IPlayerControlSource::Driver().Fill(std::make_shared<LaneDriver>());
        RegisterCourseComponents();
        CManagerPool::Install(); // in place of the race fixture's recording pool
        eng::ComponentRegistry::Register("CPlayer", [](eng::GameObject& o, const nlohmann::json& f) {
            eng::JsonFields(f, "CPlayer").RejectUnknown();
            o.AddComponent<CourseRider>();
        });
        game::Services().levelInformation.Init();
    }
    void TearDown() override {
        race_test::RaceTest::TearDown();
        CManagerPool::Reset();
        CloneToolParticleEffect::Reset();
        eng::Assets::Reset();
    }

    // The objects the course table puts in lane `lane` that a horse running the race meets: on the ring
    // the rows after the start line of every lap it runs, on the straight track everything from the
    // start line to the finish.
    static std::vector<Planned> PlannedInLane(int level, bool line, int lane) {
        const std::string res = CCourseTable::ResourceName(level);
        const auto lists = CCourseTable::Parse(eng::Resources::LoadText(res), line, res);
        CPosSet& pos = CPosSet::GetInstance();
        pos.InitData(line ? 1 : 0);
        const int length =
            game::Services().levelInformation.arrLevel[static_cast<size_t>(level)].sMatchLength;
        std::vector<Planned> out;
        for (int lap = 0; lap < CCourseTable::LAP_COUNT; ++lap)
            for (const Node& n : lists[static_cast<size_t>(lap)]) {
                if (n.toolName == EuToolName::enum_default || (n.iIndexPos % 12) / 2 != lane) continue;
                if (n.iIndexPos + 1 >= static_cast<int>(pos.arrToolPos.size())) continue;
                const Vector3 p(pos.arrToolPos[static_cast<size_t>(n.iIndexPos)], n.fHeight,
                                pos.arrToolPos[static_cast<size_t>(n.iIndexPos) + 1]);
                const int row = (n.iIndexPos % 2880) / 12;
                const bool met =
                    line ? p.z >= -93.0f && p.z < length - 93.0f : lap < length / 1200 && row >= 7;
                if (met) out.push_back({n.toolName, p});
            }
        return out;
    }

    static bool Jumpable(EuToolName k) {
        return IsObstacle(k) && k != EuToolName::enum_obstVertical && k != EuToolName::enum_obstWoodWall;
    }

    void RunLevel(int level, const char* scene, bool line) {
        game::Services().chooseLevel.m_iLevelNum = level;
        game::Services().levelInformation.arrLevel[static_cast<size_t>(level)].sPersonCount =
            1; // the one horse
        eng::SceneManager::LoadScene(scene);
        Step(2);
        ASSERT_TRUE(GameLogic::instance);
        auto* rider = dynamic_cast<CourseRider*>(IRacePlayer::m_oInstance.get());
        ASSERT_NE(rider, nullptr);
        CHorse* horse = rider->m_objHorse.get();
        game::Race().m_bOpenDoor = true;
        const bool finished =
            StepUntil([&] { return horse->m_euRaceState == EuRaceState::raceEnd; }, 60 * 600);
        ASSERT_TRUE(finished) << "run length " << horse->m_fTotalRunLength;
        Step(2);

        // Jumps: one per jumpable obstacle of the lane (the ring's laps share positions), each cleared.
        const std::vector<Planned> planned = PlannedInLane(level, line, 2);
        int jumpable = 0, verticals = 0;
        for (const Planned& p : planned) {
            jumpable += Jumpable(p.kind);
            verticals += p.kind == EuToolName::enum_obstVertical;
        }
        ASSERT_GT(jumpable, 5);
        EXPECT_EQ(rider->jumps, jumpable);
        // Judged by the horse's animation: every jump crossed its obstacle's flag with nothing touched.
        EXPECT_EQ(horse->m_iJumpTimesSuccess, jumpable);

        // Hits: solid parts that reached the horse model, one per obstacle (a second contact with the
        // obstacle last hit, within 2 units of it, is the same hit); none of them was jumped.
        int hits = 0;
        std::string lastName;
        Vector3 lastPos(1e9f);
        int coinTouches = 0, hazardTouches = 0;
        for (const auto& t : rider->touches) {
            if (t.layer == L::GAME_LAYER_OBSTACLE_OTHER && t.passed) {
                EXPECT_EQ(t.parent, "Post")
                    << "a jumpable obstacle was hit at " << t.parentPos.x << ", " << t.parentPos.z;
                if (t.parent != lastName || eng::math::Distance(t.parentPos, lastPos) > 2.0f) ++hits;
                lastName = t.parent;
                lastPos = t.parentPos;
            }
            coinTouches += t.coin;
            hazardTouches +=
                t.layer == L::GAME_LAYER_WATER_TRIGGER_RANGE || t.layer == L::GAME_LAYER_SAND_TRIGGER_RANGE;
        }
        EXPECT_EQ(hazardTouches, 0);
        EXPECT_EQ(horse->m_iHitCount, hits);
        EXPECT_GT(hits, 0); // both levels put vertical bars in the lane
        EXPECT_LE(hits, verticals);
        // Coins: each contact with a coin is one coin, counted the frame after.
        EXPECT_GT(coinTouches, 0);
        EXPECT_EQ(horse->m_iCoinCount, coinTouches);

        // The result screen ends the race: the course is hidden and the AI query sees nothing.
        game::Race().m_euRaceState = EuRaceState::raceEnd;
        Step();
        CManagerPool& pool = CManagerPool::GetInstance();
        EXPECT_FALSE(pool.bInactiveAllGameObject);
        ASSERT_TRUE(pool.oToolParent);
        EXPECT_FALSE(pool.oToolParent->activeInHierarchy());
        EuToolName kind = EuToolName::enum_obstHorizon;
        Vector3 l, r;
        pool.FindNearPosOfObsInSite({0, 0, 1}, horse->m_iLapCount ? Vector3(121, 0, 0) : Vector3(0.0f), kind,
                                    l, r);
        EXPECT_EQ(kind, EuToolName::enum_default);
    }
};

// Course objects keep their scheduled work while the pool or a pickup has hidden them: a bar knocked
// down and taken back within its 5 s stands again when it comes out, a wall whose row the pool took
// back stands and hides itself, and on a reward level the coin sparkle switches off 0.5 s after each
// coin even though the coin has hidden by then. Runs the same two whole courses as above.
class HiddenCourseWork : public CourseRace {
protected:
    struct Seen {
        int barsDown = 0;        // knocked bars seen while hidden by the pool
        int wallsDown = 0;       // knocked walls seen while their row was hidden
        int coinsTaken = 0;      // coins the player took
        int sparklesChecked = 0; // coins with no other coin in the next half second
        int sparklesLeftOn = 0;  // of those, sparkles still on a frame after their half second
    };

    template <class T> static std::vector<T*> All() {
        std::vector<T*> out;
        for (const auto& o : eng::SceneManager::Active().objects())
            if (T* b = o->GetComponent<T>()) out.push_back(b);
        return out;
    }

    Seen Run(int level, const char* scene, bool jump) {
        Seen seen;
        game::Services().chooseLevel.m_iLevelNum = level;
        game::Services().levelInformation.arrLevel[static_cast<size_t>(level)].sPersonCount = 1;
        eng::SceneManager::LoadScene(scene);
        Step(2);
        auto* rider = dynamic_cast<CourseRider*>(IRacePlayer::m_oInstance.get());
        if (!rider) return seen;
        rider->jumpAtTriggers = jump;
        CHorse* horse = rider->m_objHorse.get();
        const int id = course_horses::HorseIdOf(rider->gameObject());
        game::Race().m_bOpenDoor = true;
        std::vector<double> coinTimes; // when the player touched each coin
        size_t touchesSeen = 0;
        constexpr double kCheckAfter = BaseEquipment::PARTICLE_TIME + 1.0 / 60.0;
        auto sample = [&] {
            const double now = eng::Time::timeAsDouble();
            for (; touchesSeen < rider->touches.size(); ++touchesSeen)
                if (rider->touches[touchesSeen].coin) coinTimes.push_back(now);
            // Each coin's sparkle is off one frame after its half second, unless a later coin is on.
            const auto& copies = CloneToolParticleEffect::instance->arrParticleCoin;
            const bool on = static_cast<size_t>(id) < copies.size() && copies[static_cast<size_t>(id)] &&
                            copies[static_cast<size_t>(id)]->activeSelf();
            for (size_t i = 0; i < coinTimes.size(); ++i) {
                const bool due = std::abs(now - coinTimes[i] - kCheckAfter) < 0.5 / 60.0;
                // A coin touched on the checking frame itself lights the sparkle again: not alone.
                const bool alone =
                    i + 1 == coinTimes.size() || coinTimes[i + 1] > coinTimes[i] + kCheckAfter + 1.0 / 60.0;
                if (!due || !alone) continue;
                ++seen.sparklesChecked;
                seen.sparklesLeftOn += on;
            }
            return horse->m_euRaceState == EuRaceState::raceEnd;
        };
        EXPECT_TRUE(StepUntil(sample, 60 * 600))
            << "z " << rider->transform().position().z << " speed " << horse->m_fCurSpeed << " state "
            << static_cast<int>(horse->m_euRaceState);
        // The horse stops at the finish (its hand-over to a computer rider comes with the player
        // controller), so nothing is knocked while the pending resets fall due.
        rider->SetEnabled(false);
        StepUntil([&] { return sample() && false; }, 6 * 60); // every pending reset is due by now
        seen.coinsTaken = static_cast<int>(coinTimes.size());
        return seen;
    }

    // Every knocked bar and wall stands again, wherever it is.
    static void ExpectEverythingStands() {
        for (auto* bar : All<AddForceToBarByCollision>())
            EXPECT_TRUE(bar->bPlayAnim) << "a bar stayed down at " << bar->transform().position().z;
        for (auto* bar : All<AddForceToCrossBarByCollision>())
            EXPECT_TRUE(bar->bPlayAnim) << "a cross bar stayed down";
        for (auto* wall : All<CWoodWall>()) {
            EXPECT_TRUE(wall->bPlayAnim) << "a wall stayed down";
            // A wall whose row went back to the pool hid itself with it (CheckParentState).
            const eng::Transform* parent = wall->transform().parent();
            if (parent && !parent->gameObject().activeInHierarchy()) {
                EXPECT_FALSE(wall->gameObject().activeSelf());
            }
        }
    }
};

TEST_F(HiddenCourseWork, KnockedBarsComeBackStanding) {
    // Every bar and wall on the course is knocked down (as a horse running into it does) just before
    // the race ends and the pool takes the whole course back, well within their 5 s.
    game::Services().chooseLevel.m_iLevelNum = 21;
    game::Services().levelInformation.arrLevel[21].sPersonCount = 1;
    eng::SceneManager::LoadScene("GameScence");
    Step(2);
    game::Race().m_bOpenDoor = true;
    Step(60 * 20);
    int knocked = 0;
    for (auto* bar : All<AddForceToBarByCollision>())
        if (bar->gameObject().activeInHierarchy()) bar->DealCollision(false), ++knocked;
    for (auto* bar : All<AddForceToCrossBarByCollision>())
        if (bar->gameObject().activeInHierarchy()) bar->DealCollision(false), ++knocked;
    for (auto* wall : All<CWoodWall>())
        if (wall->gameObject().activeInHierarchy()) wall->DealCollision(false), ++knocked;
    ASSERT_GE(knocked, 3); // several bars and walls stand in the laid-out stretch
    game::Race().m_euRaceState = EuRaceState::raceEnd;
    Step();
    ASSERT_FALSE(CManagerPool::GetInstance().oToolParent->activeInHierarchy());
    Step(6 * 60);
    ExpectEverythingStands();
}

TEST_F(HiddenCourseWork, RewardLevelCoinSparkleSwitchesOffAfterHalfASecond) {
    // The first reward level (every sixth) of the straight track: the straight scene races only those.
    int level = -1;
    const auto& levels = game::Services().levelInformation.arrLevel;
    for (int i = 0; i < static_cast<int>(levels.size()) && level < 0; ++i)
        if (LevelInformation::IsRewardLevel(i) &&
            levels[static_cast<size_t>(i)].euSite != EuSiteType::enum_sitetype_ring)
            level = i;
    ASSERT_GE(level, 0);
    const Seen seen = Run(level, "DirectFarmScence", true);
    EXPECT_GT(seen.sparklesChecked, 0) << seen.coinsTaken << " coins";
    EXPECT_EQ(seen.sparklesLeftOn, 0);
    ExpectEverythingStands();
}

TEST_F(CourseRace, RingLevelCourseMeetsEveryObjectInTheLane) {
    RunLevel(21, "GameScence", false); // level 22: three laps with vertical bars and walls in lane 2
}

TEST_F(CourseRace, StraightLevelCourseMeetsEveryObjectInTheLane) {
    RunLevel(18, "DirectFarmScence", true); // level 19: 2400 units with vertical bars in lane 2
}

} // namespace
