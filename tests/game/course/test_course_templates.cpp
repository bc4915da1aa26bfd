// The course templates: every name, layer, component and clip the course code looks up, and the jump
// geometry of every jumpable obstacle checked with real contacts: a horse that jumps at the set-jump
// trigger clears the obstacle (and crosses the perfect-jump flag in the perfect window), one that does
// not jump runs into it, on every stretch of the ring and on the straight track.
#include "test_course_env.hpp"

#include "course/AddForceToBarByCollision.hpp"
#include "course/AddForceToCrossBarByCollision.hpp"
#include "course/CCoin.hpp"
#include "course/CPickupKinds.hpp"
#include "course/CWoodWall.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <cmath>
#include <map>

namespace {

using namespace course_test;
using eng::GameObject;
using eng::Vector3;
using K = EuToolName;
namespace math = eng::math;

// Spawns course templates and checks what the course code relies on: named children, layers,
// components and clips, then the geometry through simulated runs. In a run, RunThrough places one
// obstacle and one horse body with a JumpRunner and steps the scene; a contact with the set-jump
// trigger makes a willing runner take off, and contact begins are logged by layer. The tests judge
// a run from that log alone. Tests that make several runs reset the world before each one, to keep
// old obstacles and horses out of the way.
GameObject& Spawn(K kind) {
    return eng::Assets::Instantiate("Tool/" +
                                    std::string(TOOL_TEMPLATE_NAMES[static_cast<size_t>(ToolIndex(kind))]));
}

// The racing direction at a ground point of the ring (straights and curves), as the riders run.
Vector3 RingHeading(const Vector3& p) {
    // Past z = 130 or -130 the ring bends around the point on the z axis at that z, and the
    // heading is the outward unit vector u turned a quarter turn. At the right end of a bend u =
    // (1, 0, 0) gives (0, 0, 1), the same as on the right-hand straight, so the heading does not
    // jump where the two meet.
    if (std::abs(p.z) > 130.0f) {
        const Vector3 c(0.0f, 0.0f, p.z > 0.0f ? 130.0f : -130.0f);
        const Vector3 u = math::Normalized(Vector3(p.x - c.x, 0.0f, p.z - c.z));
        return Vector3(-u.z, 0.0f, u.x);
    }
    return Vector3(0.0f, 0.0f, p.x > 0.0f ? 1.0f : -1.0f);
}

// A heading of (0, 0, 1) gives (1, 0, 0), so positive x is to the right of a horse running towards
// positive z. The input must be level and of unit length for the result to be a unit vector.
Vector3 RightOf(const Vector3& heading) {
    return Vector3(heading.z, 0.0f, -heading.x);
}

// A horse body that runs straight through an obstacle: at `speed` until it jumps (if it jumps at all)
// when its front meets the set-jump trigger, then for 0.8 s at 12 units/s with its collider lifted on a
// parabola of peak `peak`. It records the layers it touched and at which share of the jump.
class JumpRunner : public eng::Behaviour {
public:
    // At JUMP_SPEED the whole jump covers 0.8 * 12 = 9.6 units of ground, whatever the speed of
    // the approach.
    static constexpr float JUMP_TIME = 0.8f;
    static constexpr float JUMP_SPEED = 12.0f;
    Vector3 heading{0.0f, 0.0f, 1.0f};
    float speed = 20.0f;
    float peak = 1.3f;
    bool jumper = true;
    bool pending = false;
    // Holds -1 before the jump, the seconds in the air during it, and -2 once landed; both
    // negatives mean on the ground, but only -1 lets the trigger start a jump.
    float jumpT = -1.0f; // < 0: on the ground
    std::map<int, std::vector<float>>
        touched; // layer -> jump share at each contact begin (-1: on the ground)

    void Update() override {
        const float dt = eng::Time::deltaTime();
        if (pending && jumpT < 0.0f) {
            jumpT = 0.0f;
            speed = JUMP_SPEED;
        }
        pending = false;
        Vector3 p = transform().position() + heading * speed * dt;
        if (jumpT >= 0.0f) {
            jumpT += dt;
            // The clamp makes the last airborne frame end at height 0 instead of below the ground.
            // With peak 1.3, jumpT = 0.4 gives s = 0.5 and a height of 4 * 1.3 * 0.25 = 1.3.
            const float s = std::min(jumpT / JUMP_TIME, 1.0f);
            p.y = 4.0f * peak * s * (1.0f - s);
            if (jumpT >= JUMP_TIME) jumpT = -2.0f; // landed, never jumps again
        }
        transform().SetPosition(p);
    }
    void OnContactBegin(const eng::Contact& c) override {
        const int layer = c.otherLayer();
        touched[layer].push_back(jumpT >= 0.0f ? jumpT / JUMP_TIME : -1.0f);
        // The exact comparison works because -1 is assigned, not computed; after the landing jumpT
        // is -2 and a second trigger is ignored. The jump itself starts in the next Update.
        if (layer == L::GAME_LAYER_SET_JUMP && jumper && jumpT == -1.0f) pending = true;
    }
    bool Touched(int layer) const { return touched.count(layer) != 0; }
};

class CourseTemplates : public CourseTest {};

TEST_F(CourseTemplates, ObstaclesHaveTheirPartsLayersAndClips) {
    for (int k = 0; k < TOOL_KIND_COUNT; ++k) {
        const K kind = static_cast<K>(k);
        if (!IsObstacle(kind)) continue;
        GameObject& o = Spawn(kind);
        SCOPED_TRACE(o.name());
        EXPECT_EQ(o.name(), TOOL_TEMPLATE_NAMES[static_cast<size_t>(k)]);
        if (kind != K::enum_obstLongWater) {
            EXPECT_NE(o.transform().Find("ObstacleLeft"), nullptr);
            EXPECT_NE(o.transform().Find("ObstacleRight"), nullptr);
        }
        for (auto* bar : o.GetComponentsInChildren<AddForceToBarByCollision>(true)) {
            auto* anim = bar->transform().parent()->gameObject().GetComponent<eng::Animation>();
            ASSERT_NE(anim, nullptr);
            // The clip carries the bar's own name and sits on the parent, so renaming a bar
            // without its clip breaks the lookup.
            EXPECT_NE(anim->GetState(bar->gameObject().name()), nullptr);
            EXPECT_EQ(bar->gameObject().layer(), L::GAME_LAYER_OBSTACLE_OTHER);
            EXPECT_NE(bar->gameObject().GetComponent<eng::Renderer>(), nullptr); // sees cameras
        }
        for (auto* part : o.GetComponentsInChildren<AddForceToCrossBarByCollision>(true)) {
            const GameObject& assembly = part->transform().parent()->gameObject();
            auto* anim = assembly.GetComponent<eng::Animation>();
            ASSERT_NE(anim, nullptr);
            // Here the clip is named after the assembly, so both rails of a cross fall with one
            // clip.
            EXPECT_NE(anim->GetState(assembly.name()), nullptr);
            EXPECT_EQ(part->gameObject().layer(), L::GAME_LAYER_OBSTACLE_OTHER);
        }
    }
    // The loops above pass on a template with no parts at all, so the exact counts are checked
    // here.
    EXPECT_EQ(Spawn(K::enum_obstHorizon).GetComponentsInChildren<AddForceToBarByCollision>().size(), 1u);
    EXPECT_EQ(Spawn(K::enum_obstCross).GetComponentsInChildren<AddForceToCrossBarByCollision>().size(), 2u);

    GameObject& wall = Spawn(K::enum_obstWoodWall);
    eng::Transform* woodWall = wall.transform().Find("WoodWall");
    ASSERT_NE(woodWall, nullptr);
    EXPECT_EQ(woodWall->gameObject().layer(), L::GAME_LAYER_OBS_WOOD_WALL);
    CWoodWall* ww = woodWall->gameObject().GetComponent<CWoodWall>();
    ASSERT_NE(ww, nullptr);
    ASSERT_TRUE(ww->oAvoidFlag);
    EXPECT_EQ(ww->oAvoidFlag->layer(), L::GAME_LAYER_LAP_AVOID_WALL);
    EXPECT_NE(woodWall->gameObject().GetComponent<eng::Animation>()->GetState("WoodFallDown"), nullptr);
}

TEST_F(CourseTemplates, ObstaclesStandOnTheGroundTurnedAlongTheTrack) {
    // Placed as the pool places them, at the right-hand straight and three other stretches of the ring.
    const std::vector<Vector3> places = {{121, 0, 0},
                                         {-121, 0, 0},
                                         {121 * 0.7071f, 0, 130 + 121 * 0.7071f},
                                         {-121 * 0.7071f, 0, -130 - 121 * 0.7071f}};
    CManagerPool& pool = CManagerPool::GetInstance();
    for (int k = 0; k < TOOL_KIND_COUNT; ++k) {
        const K kind = static_cast<K>(k);
        if (!IsObstacle(kind)) continue;
        for (const Vector3& p : places) {
            GameObject& o = Spawn(kind);
            o.transform().SetPosition(p);
            pool.SetEulerAngles(kind, o);
            SCOPED_TRACE(o.name() + " at " + std::to_string(p.x) + ", " + std::to_string(p.z));
            // Everything drawn stands on the ground (the vertical bar's footing goes 0.3 into it).
            for (auto* r : o.GetComponentsInChildren<eng::MeshRenderer>()) {
                const eng::Bounds b = r->bounds();
                EXPECT_GT(b.min().y, -0.31f) << r->gameObject().name();
                EXPECT_LT(b.max().y, 2.3f) << r->gameObject().name();
            }
            if (kind == K::enum_obstLongWater) continue;
            const Vector3 right = RightOf(RingHeading(p));
            const Vector3 l = o.transform().Find("ObstacleLeft")->position() - p;
            const Vector3 r = o.transform().Find("ObstacleRight")->position() - p;
            EXPECT_NEAR(math::Magnitude(l), 1.4f, 0.01f);
            EXPECT_NEAR(math::Magnitude(r), 1.4f, 0.01f);
            // Sand pits are the same both ways round, and some stand turned half round.
            if (kind == K::enum_obstSand) continue;
            // The markers are 1.4 from the centre, so a projection beyond 1.3 on the track's right
            // allows a turn error of about 22 degrees. At (121, 0, 0) right is (1, 0, 0) and the
            // left marker must lie near x = 119.6.
            EXPECT_LT(glm::dot(l, right), -1.3f);
            EXPECT_GT(glm::dot(r, right), 1.3f);
        }
    }
    GameObject& bar = Spawn(K::enum_obstHorizon);
    // With the 1.3 peak a jump is higher than 1.0 between shares 0.26 and 0.74, which at 12
    // units/s is about 4.6 units of ground.
    EXPECT_NEAR(bar.transform().Find("ObstacleHorizon/Bar1")->position().y, 1.0f, 1e-4f);
    GameObject& wall = Spawn(K::enum_obstWoodWall);
    const eng::Bounds wb =
        wall.transform().Find("WoodWall")->gameObject().GetComponent<eng::MeshRenderer>()->bounds();
    EXPECT_NEAR(wb.size().y, 1.8f, 1e-3f);
    EXPECT_NEAR(wb.size().x, 2.6f, 1e-3f);
}

// One approach to an obstacle. With ring false the obstacle keeps its template turn and the horse
// runs towards positive z, whatever the place; lateral shifts the horse to the right of the
// obstacle's middle.
struct RunCase {
    K kind;
    Vector3 place;
    bool ring;
    float speed;
    float lateral;
};

// Runs one horse through one obstacle; returns the runner for its record.
JumpRunner& RunThrough(const RunCase& run, bool jumper, float peak) {
    GameObject& o = Spawn(run.kind);
    o.transform().SetPosition(run.place);
    if (run.ring) CManagerPool::GetInstance().SetEulerAngles(run.kind, o);
    const Vector3 heading = run.ring ? RingHeading(run.place) : Vector3(0, 0, 1);
    GameObject& horse = eng::GameObject::Create("horse");
    horse.SetLayer(L::GAME_LAYER_PLAYER_HORSE);
    AddHorseCollider(horse);
    JumpRunner& runner = horse.AddComponent<JumpRunner>();
    runner.heading = heading;
    runner.speed = run.speed;
    runner.peak = peak;
    runner.jumper = jumper;
    // Starts 14 units before the obstacle, so at 20 units/s the horse needs 0.7 s to reach its
    // centre.
    horse.transform().SetPosition(run.place - heading * 14.0f + RightOf(heading) * run.lateral);
    horse.transform().SetRotation(math::LookRotation(heading));
    // The 400 steps only bound a run that never gets there: the slowest approach covers its 26
    // units at 12 units/s in about 130 steps of 1/60 s.
    for (int f = 0; f < 400; ++f) {
        eng::SceneManager::Step();
        if (glm::dot(horse.transform().position() - run.place, heading) > 12.0f && runner.jumpT < 0.0f) break;
    }
    return runner;
}

// Gives the layer a horse meets when it fails to clear a jumpable obstacle. Wood walls have a
// layer of their own that the default does not cover, so the lane test names it itself.
int HazardLayer(K kind) {
    switch (kind) {
    case K::enum_obstWater:
    case K::enum_obstLongWater:
        return L::GAME_LAYER_WATER_TRIGGER_RANGE;
    case K::enum_obstSand:
        return L::GAME_LAYER_SAND_TRIGGER_RANGE;
    default:
        return L::GAME_LAYER_OBSTACLE_OTHER;
    }
}

TEST_F(CourseTemplates, AJumpAtTheSetJumpTriggerClearsEveryJumpableObstacle) {
    const K jumpable[] = {K::enum_obstHorizon, K::enum_obstCross,     K::enum_obstLongFence,
                          K::enum_obstWater,   K::enum_obstLongWater, K::enum_obstSand};
    struct Place {
        Vector3 p;
        bool ring;
    };
    // Lanes from 118.2 to 126.6 units out, on both straights and both bends, plus the straight
    // track, where z = 800 would count as a bend if ring were true.
    const Place places[] = {{{121, 0, 0}, true},
                            {{-123.8f, 0, 20}, true},
                            {{118.2f * 0.5f, 0, 130 + 118.2f * 0.866f}, true},
                            {{-126.6f * 0.866f, 0, -130 - 126.6f * 0.5f}, true},
                            {{126.6f * 0.5f, 0, -130 - 126.6f * 0.866f}, true},
                            {{121, 0, 800}, false}};
    for (K kind : jumpable)
        for (const Place& place : places)
            for (float speed : {12.0f, 20.0f, 30.0f})
                for (float lateral : {0.0f, 0.6f}) {
                    ResetWorld();
                    const RunCase run{kind, place.p, place.ring, speed, lateral};
                    SCOPED_TRACE(std::string(TOOL_TEMPLATE_NAMES[static_cast<size_t>(ToolIndex(kind))]) +
                                 " at " + std::to_string(place.p.x) + ", " + std::to_string(place.p.z) +
                                 " speed " + std::to_string(speed) + " lateral " + std::to_string(lateral));
                    const JumpRunner& jumped = RunThrough(run, true, 1.3f);
                    EXPECT_TRUE(jumped.Touched(L::GAME_LAYER_SET_JUMP));
                    EXPECT_TRUE(jumped.Touched(L::GAME_LAYER_JUMP_BEGIN));
                    EXPECT_FALSE(jumped.Touched(HazardLayer(kind)));
                    ASSERT_TRUE(jumped.Touched(L::GAME_LAYER_PERFECT_JUMP_FALG));
                    const float share = jumped.touched.at(L::GAME_LAYER_PERFECT_JUMP_FALG).front();
                    // Only (121, 0, 0) and the straight track get the tight window; the other
                    // places have x of at most 63.3. Shares 0.26 to 0.35 are 0.21 to 0.28 s after
                    // take-off, or about 2.5 to 3.4 units of ground.
                    if (!place.ring || place.p.x > 100.0f) { // along a straight: the timing is exact
                        EXPECT_GT(share, 0.26f);
                        EXPECT_LT(share, 0.35f);
                    } else {
                        EXPECT_GT(share, 0.2f);
                    }
                    ResetWorld();
                    // The same approach without a jump shows that the hazard really lies in the
                    // horse's path; otherwise the missing contact above would prove nothing.
                    const JumpRunner& ran = RunThrough(run, false, 1.3f);
                    EXPECT_TRUE(ran.Touched(HazardLayer(kind)));
                }
}

TEST_F(CourseTemplates, VerticalBarsAndWallsStopAHorseInTheirLane) {
    for (K kind : {K::enum_obstVertical, K::enum_obstWoodWall}) {
        ResetWorld();
        // The horse is willing to jump, but these obstacles offer no set-jump contact, so it stays
        // on the ground and runs into them.
        const JumpRunner& ran = RunThrough({kind, {121, 0, 0}, true, 20.0f, 0.0f}, true, 1.3f);
        EXPECT_FALSE(ran.Touched(L::GAME_LAYER_SET_JUMP));
        EXPECT_TRUE(ran.Touched(kind == K::enum_obstWoodWall ? L::GAME_LAYER_OBS_WOOD_WALL
                                                             : L::GAME_LAYER_OBSTACLE_OTHER));
        if (kind == K::enum_obstWoodWall) {
            EXPECT_TRUE(ran.Touched(L::GAME_LAYER_LAP_AVOID_WALL));
        }
    }
}

TEST_F(CourseTemplates, PickupsAndEffectsHaveTheirParts) {
    const std::map<K, std::string> component = {{K::enum_skillCoin, "coin"},   {K::enum_skillPower, "power"},
                                                {K::enum_skillSpeed, "speed"}, {K::enum_shield, "shield"},
                                                {K::enum_autoJump, "auto"},    {K::enum_magnet, "magnet"}};
    for (const auto& [kind, what] : component) {
        GameObject& o = Spawn(kind);
        SCOPED_TRACE(o.name());
        EXPECT_EQ(o.layer(), L::GAME_LAYER_GAME_TOOL);
        EXPECT_NE(o.GetComponent<eng::SphereCollider>(), nullptr);
        EXPECT_NE(o.GetComponent<eng::MeshRenderer>(), nullptr);
        auto* pickup = o.GetComponent<BaseEquipment>();
        ASSERT_NE(pickup, nullptr);
        // Each comparison works both ways: the component must be there for its own kind and absent
        // from the other five.
        EXPECT_EQ(kind == K::enum_skillCoin, o.GetComponent<CCoin>() != nullptr);
        EXPECT_EQ(kind == K::enum_magnet, o.GetComponent<CMagnet>() != nullptr);
        EXPECT_EQ(kind == K::enum_skillSpeed, o.GetComponent<CSpeedIncrease>() != nullptr);
        EXPECT_EQ(kind == K::enum_skillPower, o.GetComponent<CStaminaIncrease>() != nullptr);
        EXPECT_EQ(kind == K::enum_shield, o.GetComponent<CShield>() != nullptr);
        EXPECT_EQ(kind == K::enum_autoJump, o.GetComponent<CAutoJump>() != nullptr);
        EXPECT_EQ(kind != K::enum_skillCoin, pickup->particleCover.get() != nullptr);
    }
    for (const char* name : CloneToolParticleEffect::TEMPLATE_NAMES) {
        GameObject& fx = eng::Assets::Instantiate(std::string("Scene/Particle/") + name);
        EXPECT_NE(fx.GetComponentInChildren<eng::ParticleSystem>(), nullptr) << name;
    }
}

} // namespace
