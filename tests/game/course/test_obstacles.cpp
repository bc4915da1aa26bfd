// Knock-down parts with real contacts: bars fall only for the player's horse with neither a shield nor
// auto-jump running, and spoil the jump; walls fall for every horse, with the sound when the player is
// near; everything stands up again after 5 s or as soon as no camera sees it; CheckParentState.
#include "test_course_env.hpp"

#include "course/AddForceToBarByCollision.hpp"
#include "course/AddForceToCrossBarByCollision.hpp"
#include "course/CWoodWall.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/render/Camera.hpp"

namespace {

using namespace course_test;
using eng::GameObject;
using eng::Vector3;

// Knocks obstacle parts down and checks who can do it, what it costs and how the parts stand up
// again. Place puts an obstacle at this spot, a step lets its parts start, Body adds a rider
// listed in the line-up, and Touch or Leave moves that rider and runs one step so the contact is
// handled. The tests then read bPlayAnim, true while a part stands and false while it is down,
// along with clips, jump count and recorded sounds. Tests that loop over cases reset the world
// first, as the old obstacle would still be at this spot.
constexpr Vector3 kAt(121.0f, 0.0f, 0.0f);

class Obstacles : public CourseTest {
protected:
    GameObject& Place(const char* name) {
        GameObject& o = eng::Assets::Instantiate(std::string("Tool/") + name);
        o.transform().SetPosition(kAt);
        return o;
    }
    // A horse body that stands clear of the obstacle until Touch() moves it onto it.
    template <typename Rider> Rider& Body(int layer, int id) {
        // Riders wait 20 + 5 * id units before the obstacle, so id 0 is at 20 and id 1 at 25, and
        // they do not meet each other: the collider is 2.4 long.
        return MakeRider<Rider>("horse" + std::to_string(id), layer,
                                kAt + Vector3(0, -0.03f, -20.0f - id * 5), id);
    }
    // The body is moved in one go, not run up, and one step handles the contact. The 0.03 drop
    // sets the underside of the collider just below the ground, so it overlaps a rail lying there.
    static void Touch(eng::Behaviour& body) {
        body.transform().SetPosition(kAt + Vector3(0, -0.03f, 0));
        Step();
    }
    // Moves the body off the obstacle so that a later Touch begins a new contact.
    static void Leave(eng::Behaviour& body) {
        body.transform().SetPosition(kAt + Vector3(0, -0.03f, -20.0f));
        Step();
    }
};

TEST_F(Obstacles, BarsFallOnlyForThePlayerWithoutShieldOrAutoJump) {
    struct Case {
        bool player;
        float shield;
        float autoJump;
        bool falls;
    };
    const Case cases[] = {
        {true, -1.0f, -1.0f, true},   {true, 5.0f, -1.0f, false},
        {true, -1.0f, 5.0f, false},   {true, 0.0f, -1.0f, false}, // a timer at 0 has not run out yet
        {false, -1.0f, -1.0f, false},                             // AI horses never knock bars down
    };
    for (const Case& c : cases) {
        for (const char* kind : {"ObstacleHorizon", "ObstacleCross"}) {
            ResetWorld();
            SCOPED_TRACE(std::string(kind) + (c.player ? " player" : " ai") + " shield " +
                         std::to_string(c.shield) + " auto " + std::to_string(c.autoJump));
            GameObject& o = Place(kind);
            Step(); // the parts start and store their poses
            // The player is made in the AI case too, because its jump count is read below and must
            // stay at 1.
            TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
            player.horse->fShieldTime = c.shield;
            player.horse->fAutoJumpTime = c.autoJump;
            player.horse->iJumpCount = 1;
            eng::Behaviour* toucher = &player;
            if (!c.player) toucher = &Body<TestAi>(L::GAME_LAYER_AI_HORSE, 0);
            Touch(*toucher);
            const bool cross = std::string(kind) == "ObstacleCross";
            const int pieces = cross ? 2 : 1; // the cross bar's two rails; the bar's loose top rail
            bool anyFallen = false;
            if (cross) {
                for (auto* p : o.GetComponentsInChildren<AddForceToCrossBarByCollision>())
                    anyFallen |= !p->bPlayAnim;
                EXPECT_EQ(o.transform()
                              .Find("CrossBar")
                              ->gameObject()
                              .GetComponent<eng::Animation>()
                              ->IsPlaying("CrossBar"),
                          c.falls);
            } else {
                for (auto* p : o.GetComponentsInChildren<AddForceToBarByCollision>()) {
                    anyFallen |= !p->bPlayAnim;
                    EXPECT_EQ(p->transform().parent()->gameObject().GetComponent<eng::Animation>()->IsPlaying(
                                  p->gameObject().name()),
                              c.falls);
                }
            }
            EXPECT_EQ(anyFallen, c.falls);
            // Each fallen piece takes 100 off the count, so from 1 the bar leaves -99 and the
            // cross, with two rails, -199.
            EXPECT_EQ(player.horse->iJumpCount, c.falls ? 1 - 100 * pieces : 1);
            EXPECT_EQ(sounds->Count(EuCourseSound::enum_type_wall_fall), c.falls ? pieces : 0);
        }
    }
}

TEST_F(Obstacles, AFallenBarStillSpoilsEveryJumpButFallsOnce) {
    GameObject& o = Place("ObstacleHorizon");
    Step();
    TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
    Touch(player);
    EXPECT_EQ(player.horse->iJumpCount, -100);
    Leave(player);
    Step(Frames(0.6f)); // the rail has come to rest on the ground, where the horse meets it again
    eng::Animation* anim = o.transform().Find("ObstacleHorizon")->gameObject().GetComponent<eng::Animation>();
    EXPECT_FALSE(anim->isPlaying());
    Touch(player);
    EXPECT_EQ(player.horse->iJumpCount, -200);
    EXPECT_FALSE(anim->isPlaying());                                 // no second fall
    EXPECT_EQ(sounds->Count(EuCourseSound::enum_type_wall_fall), 1); // and no second fall sound
}

TEST_F(Obstacles, ABarStandsUpAfterFiveSecondsAsItWas) {
    GameObject& o = Place("ObstacleHorizon");
    Step(Frames(1.2f)); // past the 1 s pose store
    eng::Transform& assembly = *o.transform().Find("ObstacleHorizon");
    eng::Transform& bar1 = *assembly.Find("Bar1");
    const Vector3 pos = bar1.localPosition();
    const eng::Quaternion rot = bar1.localRotation();
    TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
    Touch(player);
    Leave(player);
    Step(Frames(1.0f));
    EXPECT_GT(eng::math::Distance(bar1.localPosition(), pos), 0.3f); // it lies on the ground
    const float twist = bar1.localEulerAngles().y;
    // The angle is read as 0 to 360, so a twist of up to 20.5 degrees either way shows as below
    // 20.5 or above 339.5.
    EXPECT_TRUE(twist < 20.5f || twist > 339.5f);
    // With the 60 steps above and the one in Leave this makes 307 steps after the touch, about 5.1
    // s, just past the 5 s reset.
    Step(Frames(4.1f));
    EXPECT_TRUE(bar1.gameObject().GetComponent<AddForceToBarByCollision>()->bPlayAnim);
    EXPECT_LT(eng::math::Distance(bar1.localPosition(), pos), 1e-4f);
    EXPECT_LT(eng::math::Angle(bar1.localRotation(), rot), 0.01f);
    // The bar's pose is local, so the parent has to be back at its origin as well for the bar to
    // stand where it did.
    EXPECT_EQ(assembly.localPosition(), Vector3(0.0f));
    EXPECT_FALSE(assembly.gameObject().GetComponent<eng::Animation>()->isPlaying());
}

TEST_F(Obstacles, PartsOutOfEveryCamerasViewStandUpAtOnce) {
    GameObject& cam = eng::GameObject::Create("camera");
    cam.transform().SetPosition(kAt + Vector3(0, 2, -8));
    eng::Camera& camera = cam.AddComponent<eng::Camera>();
    GameObject& bar = Place("ObstacleHorizon");
    GameObject& cross = eng::Assets::Instantiate("Tool/ObstacleCross");
    cross.transform().SetPosition(kAt + Vector3(0, 0, 1.5f));
    GameObject& wall = eng::Assets::Instantiate("Tool/ObstacleWoodWall");
    wall.transform().SetPosition(kAt + Vector3(0, 0, 3.0f));
    Step(3);
    auto* piece =
        bar.transform().Find("ObstacleHorizon/Bar1")->gameObject().GetComponent<AddForceToBarByCollision>();
    auto* rail = cross.GetComponentInChildren<AddForceToCrossBarByCollision>();
    auto* ww = wall.GetComponentInChildren<CWoodWall>();
    piece->DealCollision(false);
    rail->DealCollision(false);
    ww->DealCollision(false);
    // While the camera still sees the parts, half a second changes nothing, so the reset after it
    // is switched off comes from the lost view and not from the 5 s timer.
    Step(Frames(0.5f));
    EXPECT_FALSE(piece->bPlayAnim);
    EXPECT_FALSE(rail->bPlayAnim);
    EXPECT_FALSE(ww->bPlayAnim);
    // This is the only camera, so with it off no part is seen and one step is enough to stand them
    // up.
    camera.SetEnabled(false);
    Step();
    EXPECT_TRUE(piece->bPlayAnim);
    EXPECT_TRUE(rail->bPlayAnim);
    EXPECT_TRUE(ww->bPlayAnim);
    EXPECT_EQ(cross.transform().Find("CrossBar")->localEulerAngles(), Vector3(0.0f));
    // The scheduled resets find them standing and change nothing.
    Step(Frames(5.0f));
    EXPECT_TRUE(ww->bPlayAnim);
    EXPECT_TRUE(ww->oAvoidFlag->activeSelf());
}

TEST_F(Obstacles, WallsFallForEveryHorseWithTheSoundWhenThePlayerIsNear) {
    struct Case {
        bool ai;
        int aiRun;
        int playerRun;
        bool sound;
    };
    const Case cases[] = {{false, 0, 100, true},
                          {true, 119, 100, true},
                          {true, 120, 100, false},
                          {true, 60, 100, false},
                          {true, 81, 100, true}};
    // The sound needs the two run lengths to be less than 20 apart, ahead or behind: 119 and 81
    // against 100 differ by 19 and sound, 120 differs by 20 and does not. The first case is the
    // player's own touch, which sounds although the AI horse's run length is 100 away.
    for (const Case& c : cases) {
        ResetWorld();
        SCOPED_TRACE(std::to_string(c.aiRun) + " vs " + std::to_string(c.playerRun));
        GameObject& o = Place("ObstacleWoodWall");
        Step();
        CWoodWall* wall = o.GetComponentInChildren<CWoodWall>();
        TestPlayer& player = Body<TestPlayer>(L::GAME_LAYER_PLAYER_HORSE, 1);
        player.horse->m_fTotalRunLength = c.playerRun;
        player.horse->fShieldTime = 8.0f; // a shield does not keep the wall up
        TestAi& ai = Body<TestAi>(L::GAME_LAYER_AI_HORSE, 0);
        ai.horse->m_fTotalRunLength = c.aiRun;
        Touch(c.ai ? static_cast<eng::Behaviour&>(ai) : player);
        EXPECT_FALSE(wall->bPlayAnim);
        EXPECT_FALSE(wall->oAvoidFlag->activeSelf());
        EXPECT_TRUE(wall->gameObject().GetComponent<eng::Animation>()->IsPlaying("WoodFallDown"));
        EXPECT_EQ(sounds->Count(EuCourseSound::enum_type_wall_fall), c.sound ? 1 : 0);
        // The horse is not moved away, so the wall stands up where it is and must not fall again
        // in the 0.1 s left before the checks.
        Step(Frames(5.1f));
        EXPECT_TRUE(wall->bPlayAnim);
        EXPECT_TRUE(wall->oAvoidFlag->activeSelf()); // the avoid flag comes back with the wall
        EXPECT_EQ(wall->transform().localPosition(), wall->vtLocalPosWall);
    }
}

TEST_F(Obstacles, WallContactsNeedARealAiHorseAndAPlayer) {
    GameObject& o = Place("ObstacleWoodWall");
    Step();
    CWoodWall* wall = o.GetComponentInChildren<CWoodWall>();
    // A body on the AI layer with no AI actor.
    GameObject& stray = eng::GameObject::Create("stray");
    stray.SetLayer(L::GAME_LAYER_AI_HORSE);
    AddHorseCollider(stray);
    stray.transform().SetPosition(kAt);
    Step();
    EXPECT_TRUE(wall->bPlayAnim);
    // Removes the stray and steps once, so the next contact is the AI horse's alone.
    eng::GameObject::Destroy(&stray);
    Step();
    // An AI horse while no player exists.
    TestAi& ai = Body<TestAi>(L::GAME_LAYER_AI_HORSE, 0);
    Touch(ai);
    // No TestPlayer was made, so none was published and there is no player's run length to compare
    // with; the wall stays up even for a real AI horse.
    EXPECT_TRUE(wall->bPlayAnim);
}

TEST_F(Obstacles, AWallWhoseRootWasSwitchedOffStandsUpAndSwitchesOff) {
    GameObject& o = Place("ObstacleWoodWall");
    Step();
    CWoodWall* wall = o.GetComponentInChildren<CWoodWall>();
    wall->DealCollision(false);
    Step(Frames(0.3f));
    // With the root active the call leaves the wall down, which shows that the later change comes
    // from the root's state.
    wall->CheckParentState(); // root still active: nothing
    EXPECT_FALSE(wall->bPlayAnim);
    EXPECT_TRUE(wall->gameObject().activeSelf());
    o.SetActive(false);
    wall->CheckParentState();
    EXPECT_TRUE(wall->bPlayAnim);
    EXPECT_EQ(wall->transform().localPosition(), wall->vtLocalPosWall);
    // activeSelf is the wall's own switch, which switching off the root does not touch, so
    // CheckParentState must have turned it off.
    EXPECT_FALSE(wall->gameObject().activeSelf());
}

} // namespace
