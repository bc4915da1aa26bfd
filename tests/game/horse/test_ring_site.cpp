// The ring track: parts, laps and run length, putting a horse back, room to move aside, guard bars.
#include "HorseTestFixture.hpp"
#include "common/CGameObjectLayer.hpp"
#include "common/Quar.hpp"

#include <vector>

using namespace horse_test;
using L = CGameObjectLayer;
using eng::Vector3;

namespace {

// Gives each test its own ring horse and helpers to place points and run paths. Part, laps and
// checker contents live in the horse and build up from call to call, so cases that must not affect
// each other create a horse of their own.
class RingTest : public HorseTest {
protected:
    CHorseInRingSite horse{Entity(), 1.0f, true};

    // A point at `radius` from the centre of the curve around (0, cz), `deg` degrees round from +x.
    static Vector3 CurvePoint(float cz, float radius, float deg) {
        const float r = deg * eng::math::kDeg2Rad;
        // The sine is mirrored for the curve at negative z, so 0 to 180 degrees always lies beyond
        // the end of the straights: (130, 120, 90) gives z 250 and (-130, 120, 90) gives z -250.
        return {radius * std::cos(r), -0.03f, cz + (cz > 0 ? 1.0f : -1.0f) * radius * std::sin(r)};
    }
    // Feeds the points in order and returns the length after the last one. The horse is not reset,
    // so a second call carries on from where the first one stopped.
    int RunThrough(std::initializer_list<Vector3> path) {
        float run = 0;
        for (const Vector3& p : path)
            run = horse.GetHorseRunLength(p);
        EXPECT_EQ(static_cast<int>(run), horse.m_fTotalRunLength);
        return horse.m_fTotalRunLength;
    }
};

// Points for building laps: the first two lie in part 1, the others in parts 2, 3 and 4. The first
// is at z -100, behind the start line at -93, so a path can begin there without having crossed the
// line.
const Vector3 kStartArea{121, 0, -100};
const Vector3 kRightMid{121, 0, 0};
const Vector3 kFarCurve{0, 0, 250};
const Vector3 kLeftMid{-121, 0, 0};
const Vector3 kNearCurve{0, 0, -250};

} // namespace

// The curves own their borders: z 130 is already part 2 and z -130 already part 4. Between them
// the sign of x picks the straight, and x 0 falls to part 3.
TEST_F(RingTest, PartsByPosition) {
    struct Case {
        Vector3 p;
        int part;
    };
    const Case cases[] = {{{121, 0, 0}, 1},  {{121, 0, 129.9f}, 1}, {{121, 0, 130}, 2},
                          {{-5, 0, 200}, 2}, {{-121, 0, 129}, 3},   {{0, 0, 0}, 3},
                          {{0, 0, -130}, 4}, {{121, 0, -131}, 4}};
    for (const Case& c : cases) {
        horse.GetCurPart(c.p);
        EXPECT_EQ(horse.m_iPart, c.part) << c.p.x << "," << c.p.z;
    }
}

TEST_F(RingTest, RunLengthAlongOneLapAndLandmarks) {
    struct Case {
        const char* what;
        std::vector<Vector3> path;
        int expected;
    };
    // A lap is 1200: two straights of 260 and two curves counted as 340 each, less than the arc of
    // about 377 at radius 120. The start line lies 37 into the first straight, so that is taken
    // off: the far apex is 260 + 170 - 37 = 393. Each finished lap adds 1200, as in 1200 + 393 =
    // 1593.
    const Case cases[] = {
        {"behind the start line before the first lap", {kStartArea}, -7},
        {"on the start line", {{121, 0, -93}}, 0},
        {"middle of the first straight", {kStartArea, kRightMid}, 93},
        {"entering the far curve", {kStartArea, {120, 0, 130}}, 223},
        {"apex of the far curve", {kStartArea, {0, 0, 250}}, 393},
        {"leaving the far curve", {kStartArea, kFarCurve, {-120, 0, 130}}, 563},
        {"start of the left straight", {kStartArea, kFarCurve, {-120, 0, 129.9f}}, 563},
        {"middle of the left straight", {kStartArea, kFarCurve, kLeftMid}, 693},
        {"entering the near curve", {kStartArea, kFarCurve, kLeftMid, {-120, 0, -130}}, 823},
        {"leaving the near curve", {kStartArea, kFarCurve, kLeftMid, {120, 0, -130.0f}}, 1163},
        {"a lap run, not yet counted", {kStartArea, kFarCurve, kLeftMid, kNearCurve, kStartArea}, 1193},
        {"lap counted past the start line",
         {kStartArea, kFarCurve, kLeftMid, kNearCurve, kStartArea, {121, 0, -92}},
         1201},
        {"second lap, far curve",
         {kStartArea, kFarCurve, kLeftMid, kNearCurve, kStartArea, {121, 0, -90}, {121, 0, 100}, kFarCurve},
         1593},
    };
    for (const Case& c : cases) {
        // Laps and visited parts would carry over into the next path, so each case starts with a
        // new horse.
        CHorseInRingSite h{Entity(), 1.0f, false};
        float run = 0;
        for (const Vector3& p : c.path)
            run = h.GetHorseRunLength(p);
        EXPECT_EQ(h.m_fTotalRunLength, c.expected) << c.what;
        EXPECT_FLOAT_EQ(run, static_cast<float>(c.expected)) << c.what;
    }
}

// Counting a lap takes two things: the parts run through in order, and a position in the stretch
// just past the start line. The path here supplies the first, so the z values that follow test the
// second alone.
TEST_F(RingTest, LapIsCountedOnlyJustPastTheStartLine) {
    RunThrough({kStartArea, kFarCurve, kLeftMid, kNearCurve});
    struct Case {
        float z;
        int laps;
    };
    // -93 itself and z <= -93 are before the line; the window ends at -63.
    for (Case c : {Case{-110, 0}, Case{-93, 0}}) {
        horse.GetHorseRunLength({121, 0, c.z});
        EXPECT_EQ(horse.m_iLapCount, c.laps) << c.z;
    }
    horse.GetHorseRunLength({121, 0, -92.9f});
    EXPECT_EQ(horse.m_iLapCount, 1);
    EXPECT_EQ(horse.m_oCheckLapCount.curCount, 1); // cleared, then part 1 pushed again
    // Still inside the counting stretch, but the checker now holds just the part 1 pushed after
    // the last lap, so staying here for many frames can't count the lap again.
    horse.GetHorseRunLength({121, 0, -80});
    EXPECT_EQ(horse.m_iLapCount, 1);

    // A horse first seen past the window after its lap is not counted there; its uncounted lap still
    // adds to the run length while it is behind z = 0.
    CHorseInRingSite skip{Entity(), 1.0f, false};
    for (const Vector3& p : {kStartArea, kFarCurve, kLeftMid, kNearCurve, Vector3{121, 0, -50}})
        skip.GetHorseRunLength(p);
    EXPECT_EQ(skip.m_iLapCount, 0);
    // z -50 is 80 into the straight, so this is 1243, the same length the horse would have if the
    // lap had been counted.
    EXPECT_EQ(skip.m_fTotalRunLength, 1200 + 80 - 37);
}

// A horse that goes from part 1 straight into part 4 gets a run length of 0, and keeps it through
// parts 3 and 2 and back in part 1 ahead of the line. This stops a horse gaining nearly a whole
// lap by turning round at the start.
TEST_F(RingTest, WrongWayTurnGivesZeroUntilThePartsAreRunInOrder) {
    // From part 1 back into the near curve, round the wrong way and into part 1 again.
    EXPECT_EQ(RunThrough({kStartArea, {60, 0, -230}}), 0);
    EXPECT_EQ(horse.m_oCheckLapCount.curCount, 2);
    EXPECT_EQ(RunThrough({kLeftMid}), 0);
    EXPECT_EQ(RunThrough({kFarCurve}), 0);
    EXPECT_EQ(RunThrough({kRightMid}), 0);
    EXPECT_TRUE(horse.m_oCheckLapCount.IsNotNormalRunInPart1());
    // Behind the start line the plain along-lap distance counts again.
    EXPECT_EQ(RunThrough({{121, 0, -110}}), 20 - 37);

    // Turning back from part 1 into part 4 and returning: 1, 4 in the checker; entering part 2 gives 0.
    CHorseInRingSite back{Entity(), 1.0f, false};
    // Here the horse comes back into part 1 the way it left and then runs on correctly. The
    // checker still remembers the detour, so the far curve gives 0 even though the horse is now
    // heading the right way.
    back.GetHorseRunLength(kRightMid);
    back.GetHorseRunLength({60, 0, -230});
    back.GetHorseRunLength({121, 0, -100});
    back.GetHorseRunLength({121, 0, 100});
    EXPECT_EQ(back.GetHorseRunLength({120, 0, 131}), 0.0f);
    EXPECT_EQ(back.m_fTotalRunLength, 0);
    EXPECT_EQ(back.curLapLength, 0.0f);
}

TEST_F(RingTest, PutBackOnStraights) {
    struct Case {
        float x, z;
        bool moved;
        float newX, yaw;
    };
    // A horse off the track goes to x 122 facing 0 on the right or x -122 facing 180 on the left,
    // with z kept. The sign of x decides, so even -0.5 goes to the left straight. In the last row
    // z 130 already belongs to the curve, where radius 125 is on the track.
    const Case cases[] = {
        {105, 0, true, 122, 0},       {111.8f, 50, true, 122, 0},  {130.2f, -120, true, 122, 0},
        {120, 0, false, 120, 0},      {-131, 50, true, -122, 180}, {-111.8f, 0, true, -122, 180},
        {-0.5f, 10, true, -122, 180}, {-125, 130, false, -125, 0},
    };
    for (const Case& c : cases) {
        eng::GameObject& go = Object("h", L::GAME_LAYER_AI_HORSE, {c.x, -0.03f, c.z}, 33.0f);
        CHorseInRingSite h{Entity(), 1.0f, false};
        h.m_fCurSpeed = 9.0f;
        h.AutoCheckPos(go.transform());
        const Vector3 p = go.transform().position();
        EXPECT_NEAR(p.x, c.newX, 1e-4f) << c.x;
        EXPECT_FLOAT_EQ(p.z, c.z);
        EXPECT_FLOAT_EQ(p.y, -0.03f);
        // The yaw column counts for moved horses only; for the others the position and the actual
        // speed are compared and the heading is not.
        if (c.moved) {
            EXPECT_NEAR(eng::math::DeltaAngle(go.transform().localEulerAngles().y, c.yaw), 0.0f, 1e-3f);
            EXPECT_FLOAT_EQ(h.m_fCurSpeed, 0.0f);
            EXPECT_FLOAT_EQ(h.m_oHorseEntity.m_fCurSpeed, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(h.m_fCurSpeed, 9.0f);
        }
    }
}

TEST_F(RingTest, PutBackInCurvesMovesToTheMiddleAndFacesAlongTheCurve) {
    struct Case {
        float cz, radius, deg;
        float headingOffset; // start heading relative to the racing direction there
        float expectedRadius;
    };
    // The four moved rows fit a fixed shift along the radius, 14 outward from the inside and 15
    // inward from the outside, not one target radius: 105 to 119 and 100 to 114, 134 to 119 and
    // 140 to 125.
    const Case cases[] = {
        {130, 105, 45, 60, 119},    {130, 134, 120, -40, 119}, {-130, 100, 30, 80, 114},
        {-130, 140, 170, -85, 125}, {130, 110, 60, 30, 110}, // on the track: untouched
    };
    for (const Case& c : cases) {
        const Vector3 start = CurvePoint(c.cz, c.radius, c.deg);
        // Both curves are raced anticlockwise seen from above: the racing heading is the outward radial
        // heading less 90 degrees.
        const float racingYaw = std::atan2(start.x, start.z - c.cz) * eng::math::kRad2Deg - 90.0f;
        // The horse starts well off the racing direction so that the turn can be seen. At 60
        // degrees round the far curve the outward heading is 30, so the racing heading is -60 and
        // the last row starts at -30.
        eng::GameObject& go = Object("h", L::GAME_LAYER_AI_HORSE, start, racingYaw + c.headingOffset);
        CHorseInRingSite h{Entity(), 1.0f, false};
        h.m_fCurSpeed = 9.0f;
        h.AutoCheckPos(go.transform());
        const Vector3 p = go.transform().position();
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " at " << c.deg);
        // The radius alone would also fit a horse put down elsewhere on the curve, so the angle
        // round the centre is compared separately.
        EXPECT_NEAR(std::hypot(p.x, p.z - c.cz), c.expectedRadius, 1e-3f);
        // Moved along the radius, y kept.
        EXPECT_NEAR(std::atan2(p.z - c.cz, p.x), std::atan2(start.z - c.cz, start.x), 1e-4f);
        EXPECT_FLOAT_EQ(p.y, start.y);
        const float yaw = go.transform().eulerAngles().y;
        // Equal radii mark the row that must stay untouched. Both are literals from the table, so
        // comparing the floats exactly is fine.
        if (c.expectedRadius != c.radius) {
            EXPECT_FLOAT_EQ(h.m_fCurSpeed, 0.0f);
            EXPECT_NEAR(eng::math::DeltaAngle(yaw, racingYaw), 0.0f, 0.05f);
        } else {
            EXPECT_FLOAT_EQ(h.m_fCurSpeed, 9.0f);
            EXPECT_NEAR(eng::math::DeltaAngle(yaw, racingYaw + c.headingOffset), 0.0f, 0.05f);
        }
    }
}

TEST_F(RingTest, RoomToTheSidesOfTheField) {
    struct Case {
        Vector3 p;
        bool inner, outer;
    };
    const Case cases[] = {
        {{117, 0, 0}, true, true},  {{116.6f, 0, 0}, false, true},  {{125.5f, 0, 0}, true, false},
        {{-117, 0, 0}, true, true}, {{-116, 0, 0}, false, true},    {{-125.5f, 0, 0}, true, false},
        {{0, 0, 250}, true, true},  {{0, 0, 246.6f}, false, true},  {{0, 0, 257.1f}, true, false},
        {{0, 0, -250}, true, true}, {{0, 0, -246.6f}, false, true},
    };
    for (const Case& c : cases) {
        // The room tests go by the part stored in the horse, not just by the coordinates, so the
        // part has to be brought up to date for each point first.
        horse.GetCurPart(c.p);
        EXPECT_EQ(horse.IsInnerBoundOfField(c.p.x, c.p.z), c.inner) << c.p.x << "," << c.p.z;
        EXPECT_EQ(horse.IsOuterBoundOfField(c.p.x, c.p.z), c.outer) << c.p.x << "," << c.p.z;
    }
    // With no part set there is no limit to test against, and both sides count as free even in the
    // middle of the field.
    horse.m_iPart = 0;
    EXPECT_TRUE(horse.IsInnerBoundOfField(0, 0));
    EXPECT_TRUE(horse.IsOuterBoundOfField(0, 0));
}

// Puts another horse at chosen places around one at x 120 or -120 to find where it blocks a side.
// The ids match the places in the line-up, and the other horse starts far off so that it can't
// affect the first checks.
TEST_F(RingTest, RoomTestsOnStraightsLookAtTheOtherHorses) {
    auto me = std::make_shared<CHorseInRingSite>(Entity(1), 1.0f, true);
    auto other = std::make_shared<CHorseInRingSite>(Entity(0), 1.0f, false);
    eng::GameObject& myBody = Object("me", L::GAME_LAYER_PLAYER_HORSE, {120, 0, 0});
    eng::GameObject& otherBody = Object("other", L::GAME_LAYER_AI_HORSE, {300, 0, 300});
    LineUp({{other, &otherBody}, {me, &myBody}});
    auto place = [&](float x, float z) { otherBody.transform().SetPosition({x, -0.03f, z}); };

    // Nobody near: the lane limits decide.
    EXPECT_TRUE(me->IsOuterOffRightStra(120, 0));
    // The checks around here cover the lane limit and also being on the straight that the method
    // is for: a z of 131 or the x of the opposite straight gives no room at all.
    EXPECT_FALSE(me->IsOuterOffRightStra(127.5f, 0));
    EXPECT_FALSE(me->IsOuterOffRightStra(120, 131));
    EXPECT_FALSE(me->IsOuterOffRightStra(-120, 0));
    EXPECT_TRUE(me->IsInnerOffRightStra(120, 0));
    EXPECT_FALSE(me->IsInnerOffRightStra(116.1f, 0));
    EXPECT_TRUE(me->IsInnerOffLeftStra(-120, 0));
    EXPECT_FALSE(me->IsInnerOffLeftStra(-116.1f, 0));
    EXPECT_TRUE(me->IsOuterOffLeftStra(-120, 0));
    EXPECT_FALSE(me->IsOuterOffLeftStra(-127.5f, 0));
    EXPECT_FALSE(me->IsOuterOffLeftStra(120, 0));

    struct Case {
        float ox, oz;
        bool outerRight, innerRight;
    };
    // Me at (120, 0) on the right-hand straight: the bands are x in (120.2, 121.88) and (118.32, 119.8),
    // z in (-2.8, 5.6).
    const Case right[] = {
        {121, 0, false, true}, {121, 5.5f, false, true}, {121, 5.7f, true, true}, {121, -2.9f, true, true},
        {122, 0, true, true},  {119, 0, true, false},    {120.1f, 0, true, true},
    };
    // The band reaches 5.6 ahead but 2.8 behind, so the other horse blocks at z 5.5 and no longer
    // at 5.7 or -2.9. At x 120.1 it is less than 0.2 to the side and blocks neither.
    for (const Case& c : right) {
        place(c.ox, c.oz);
        EXPECT_EQ(me->IsOuterOffRightStra(120, 0), c.outerRight) << c.ox << "," << c.oz;
        EXPECT_EQ(me->IsInnerOffRightStra(120, 0), c.innerRight) << c.ox << "," << c.oz;
    }
    // Me at (-120, 0) on the left-hand straight (raced toward -z): z band (-5.6, 2.8).
    const Case left[] = {{-119, -5.5f, false, true}, {-119, 2.9f, true, true}, {-121, -1, true, false}};
    // The two flags swap roles on this straight: the first is now compared with the inner side and
    // the second with the outer one. They stand for the sides toward larger and smaller x, and
    // from x -120 the larger x is the inside. The z band is mirrored too, since ahead is now
    // toward -z.
    for (const Case& c : left) {
        place(c.ox, c.oz);
        EXPECT_EQ(me->IsInnerOffLeftStra(-120, 0), c.outerRight) << c.ox << "," << c.oz;
        EXPECT_EQ(me->IsOuterOffLeftStra(-120, 0), c.innerRight) << c.ox << "," << c.oz;
    }
}

TEST_F(RingTest, RoomTestsInCurves) {
    auto me = std::make_shared<CHorseInRingSite>(Entity(1), 1.0f, true);
    auto other = std::make_shared<CHorseInRingSite>(Entity(0), 1.0f, false);
    eng::GameObject& myBody = Object("me", L::GAME_LAYER_PLAYER_HORSE);
    eng::GameObject& otherBody = Object("other", L::GAME_LAYER_AI_HORSE, {500, 0, 500});
    LineUp({{other, &otherBody}, {me, &myBody}});
    // The body of this horse is not moved here; the room tests take the place to judge from their
    // arguments.
    const Vector3 at = CurvePoint(130, 120, 90); // (0, 250)

    // Lane limits: inside 114.5 + 1.68, outside 128^2.
    EXPECT_TRUE(me->IsInnerOffCurve(at.x, at.z));
    EXPECT_TRUE(me->IsOuterOffCurve(at.x, at.z));
    EXPECT_FALSE(me->IsInnerOffCurve(0, 130 + 116));
    EXPECT_FALSE(me->IsOuterOffCurve(0, 130 + 128.1f));
    EXPECT_FALSE(me->IsInnerOffCurve(121, 0)); // not in a curve

    struct Case {
        float radius, deg;
        bool inner, outer;
    };
    const Case cases[] = {
        // Just inside, side by side (radius 119 -> b - d < 1.68^2): blocked within 11.76.
        {119.99f, 95, false, true},
        // Further inside (radius 117): blocked only within sqrt(19.7568) = 4.44.
        {117, 90, false, true},
        {117, 85, true, true}, // 3 in and 10.5 along: far enough
        // Outside.
        {120.005f, 95, true, false},
        {124, 90, true, false},
        {124, 80, true, true},
    };
    // Distances are straight lines from (0, 250). Five degrees along at nearly the same radius is
    // about 10.5, under 11.76, so that side is blocked. The horse at radius 117 and 85 degrees is
    // about 10.7 away, over the 4.44 that applies further in, so it leaves room.
    for (const Case& c : cases) {
        const Vector3 o = CurvePoint(130, c.radius, c.deg);
        otherBody.transform().SetPosition(o);
        EXPECT_EQ(me->IsInnerOffCurve(at.x, at.z), c.inner) << c.radius << " " << c.deg;
        EXPECT_EQ(me->IsOuterOffCurve(at.x, at.z), c.outer) << c.radius << " " << c.deg;
    }
}

// ---- guard bars -----------------------------------------------------------------------------------------

namespace {

// Adds guard bar contacts to the ring fixture. Enter and Stay act on the fixture's horse, so
// slowdown and push timing run on until a test ends the contact with OnCollisionExit.
class RingBarTest : public RingTest {
protected:
    void SetUp() override {
        RingTest::SetUp();
        // Moves the clock away from zero, so that a push timed from the clock instead of from the
        // start of the contact would already be at full strength on entry.
        AdvanceSeconds(5.0f);
    }
    void Enter(eng::GameObject& body, eng::GameObject& bar) {
        horse.OnCollisionEnter(body.transform(), ContactWith(bar));
    }
    void Stay(eng::GameObject& body, eng::GameObject& bar) {
        horse.OnCollisionStay(body.transform(), ContactWith(bar));
    }
};

} // namespace

TEST_F(RingBarTest, SpeedCapsAndOneOffSlowdown) {
    struct Case {
        float horseYaw; // the bar faces +z
        float T, v;
        float afterFirst, vAfter, afterSecond;
    };
    // T is the entity's speed and v the actual one. The angle factor touches T alone, while the
    // cap of 18 applies to both: at 45 degrees T goes 25, 18, 13.14 and v ends at 18. Running
    // along the bar, the cap of 20 leaves v at 25.
    const Case cases[] = {
        {0, 25, 25, 20, 25, 20},                   // running along: capped at 20, factor 1
        {45, 25, 25, 18 * 0.73f, 18, 18 * 0.73f},  // 10 < a < 170: both capped at 18, then x (1 - 0.006 x 45)
        {30, 15, 15, 15 * 0.82f, 15, 15 * 0.82f},  // below the caps: only the factor, once
        {175, 19, 19, 19 * 0.97f, 19, 19 * 0.97f}, // against the bar, acute angle 5
    };
    for (const Case& c : cases) {
        eng::GameObject& bar = Object("CubeRight1", L::GAME_LAYER_FIELD_GUARDBAR, {129.5f, 0, 0});
        eng::GameObject& body = Object("me", L::GAME_LAYER_PLAYER_HORSE, {127, -0.03f, 0}, c.horseYaw);
        horse.m_oHorseEntity.m_fCurSpeed = c.T;
        horse.m_fCurSpeed = c.v;
        // The slowdown is given once per contact and the horse is shared by all rows, so without
        // ending the contact the next row would not be slowed.
        horse.OnCollisionExit(ContactWith(bar)); // re-arm from the last case
        Enter(body, bar);
        EXPECT_NEAR(horse.m_oHorseEntity.m_fCurSpeed, c.afterFirst, 1e-3f) << c.horseYaw;
        EXPECT_NEAR(horse.m_fCurSpeed, c.vAfter, 1e-3f) << c.horseYaw;
        // A second call in the same contact must leave the speed alone. In the third row 15 x 0.82
        // = 12.3 has to stay 12.3 and not drop to about 10.1.
        Stay(body, bar);
        EXPECT_NEAR(horse.m_oHorseEntity.m_fCurSpeed, c.afterSecond, 1e-3f) << c.horseYaw;
    }
}

TEST_F(RingBarTest, PushOffTheBarGrowsOverOneSecond) {
    eng::GameObject& bar = Object("CubeRight1", L::GAME_LAYER_FIELD_GUARDBAR, {129.5f, 0, 0});
    eng::GameObject& body = Object("me", L::GAME_LAYER_PLAYER_HORSE, {127, 0.5f, 10});
    Enter(body, bar);
    // First step: push parameter 0, only y is set.
    ExpectNearXZ(body.transform().position(), 127, 10);
    EXPECT_FLOAT_EQ(body.transform().position().y, CommonData::HORSE_Y_POS);
    EXPECT_TRUE(horse.m_bLeftCollide);
    EXPECT_FALSE(horse.m_bRightCollide);
    AdvanceSeconds(0.5f);
    Stay(body, bar);
    EXPECT_NEAR(body.transform().position().x, 127 + 0.6f, 1e-3f);
    AdvanceSeconds(0.5f);
    Stay(body, bar);
    EXPECT_NEAR(body.transform().position().x, 127 + 0.6f + 1.2f, 1e-3f);
    // The strength stops growing after one second. Three seconds into the contact this call still
    // adds 1.2, not 3.6, so x ends at 127 + 0.6 + 1.2 + 1.2 = 130.
    AdvanceSeconds(2.0f);
    Stay(body, bar);
    EXPECT_NEAR(body.transform().position().x, 127 + 3.0f, 1e-3f);

    // A new contact after the old one ended starts from 0 again.
    horse.OnCollisionExit(ContactWith(bar));
    body.transform().SetPosition({127, 0, 10});
    Enter(body, bar);
    ExpectNearXZ(body.transform().position(), 127, 10);
}

TEST_F(RingBarTest, EachStraightBarTurnsPushesAndFlags) {
    struct Case {
        const char* bar;
        float barYaw, horseYaw;
        Vector3 start;
        float targetYaw; // -1: the bar's own heading
        float targetRoll;
        bool left;
        float pushDx;
    };
    // A horse running the bar's way is turned to the bar's own heading, one running against it to
    // the opposite heading. The push depends on the bar alone, while the flag changes sides with
    // the horse's direction. This differs from the straight track, where the second CubeRight1 row
    // sets no flag and CubeRight2 pushes by 1.7.
    const Case cases[] = {
        {"CubeRight1", 0, 10, {127, 0, 0}, -1, 0, true, +1.2f},
        {"CubeRight1", 0, 170, {127, 0, 0}, 180, 0, false, +1.2f},
        {"CubeRight2", 0, 10, {115, 0, 0}, -1, 0, false, -1.2f},
        {"CubeRight2", 0, 170, {115, 0, 0}, 180, 0, true, -1.2f},
        {"CubeLeft1", 180, 170, {-115, 0, 0}, -1, 0, false, -1.2f},
        {"CubeLeft1", 180, 10, {-115, 0, 0}, 0, 0, true, -1.2f},
        {"CubeLeft2", 180, 170, {-127, 0, 0}, -1, 0, true, +1.2f},
        {"CubeLeft2", 180, 10, {-127, 0, 0}, 0, 1, false, +1.2f},
    };
    for (const Case& c : cases) {
        CHorseInRingSite h{Entity(), 1.0f, false};
        eng::GameObject& bar = Object(c.bar, L::GAME_LAYER_FIELD_GUARDBAR, {0, 0, 0}, c.barYaw);
        eng::GameObject& body = Object("me", L::GAME_LAYER_AI_HORSE, c.start, c.horseYaw);
        h.OnCollisionEnter(body.transform(), ContactWith(bar));
        AdvanceSeconds(1.0f);
        // Taken after the entry call, which may already have turned the horse; the comparison
        // covers the stay call alone.
        const eng::Quaternion before = body.transform().rotation();
        h.OnCollisionStay(body.transform(), ContactWith(bar));
        SCOPED_TRACE(std::string(c.bar) + " yaw " + std::to_string(c.horseYaw));
        EXPECT_EQ(h.m_bLeftCollide, c.left);
        EXPECT_EQ(h.m_bRightCollide, !c.left);
        EXPECT_NEAR(body.transform().position().x, c.start.x + c.pushDx, 1e-3f);
        // A negative yaw in the table is a marker and not an angle. The roll is used only with a
        // given yaw, and the last row is the one that has any.
        const eng::Quaternion target =
            c.targetYaw < 0 ? bar.transform().rotation() : eng::math::Euler(0, c.targetYaw, c.targetRoll);
        const eng::Quaternion expected = eng::math::Lerp(before, target, h.m_fCollisionInnerAngleFactor);
        EXPECT_NEAR(eng::math::Angle(body.transform().rotation(), expected), 0.0f, 0.05f);
        // With a factor of 0 the expected rotation would equal the one before, and the check above
        // would pass for a horse that never turned.
        EXPECT_GT(h.m_fCollisionInnerAngleFactor, 0.0f);
        h.OnCollisionExit(ContactWith(bar));
    }
}

// Capping, slowing and setting the height don't depend on the bar's name, but the push and the
// side flags do. The second call comes a full second into the contact, when a known bar would push
// by 1.2, so the unchanged x and z really show that there is none.
TEST_F(RingBarTest, UnknownBarOnlySlowsAndLevels) {
    eng::GameObject& bar = Object("Fence", L::GAME_LAYER_FIELD_GUARDBAR, {129.5f, 0, 0});
    eng::GameObject& body = Object("me", L::GAME_LAYER_PLAYER_HORSE, {127, 1, 10}, 30);
    horse.m_oHorseEntity.m_fCurSpeed = 25;
    Enter(body, bar);
    AdvanceSeconds(1.0f);
    Stay(body, bar);
    ExpectNearXZ(body.transform().position(), 127, 10);
    EXPECT_FLOAT_EQ(body.transform().position().y, CommonData::HORSE_Y_POS);
    EXPECT_NEAR(horse.m_oHorseEntity.m_fCurSpeed, 18 * 0.82f, 1e-3f);
    EXPECT_FALSE(horse.m_bLeftCollide || horse.m_bRightCollide);
}

// In a curve the radius decides the push, not the bar's name: the same CubeRight1 sends a horse at
// 115 out to 116.2 and one at 126 in to 124.8. The flag follows the side the bar is on as seen by
// the horse, so turning the horse round swaps it.
TEST_F(RingBarTest, CurveBarsPushTowardTheMiddleOfTheLanes) {
    struct Case {
        float radius;
        float horseYaw; // relative to the bar's heading
        bool left;
        float expectedRadius;
    };
    // Inner half (radius < 120): pushed out; outer half: pushed in.
    const Case cases[] = {
        {115, 0, true, 116.2f}, {115, 180, false, 116.2f}, {126, 0, false, 124.8f}, {126, 180, true, 124.8f}};
    for (const Case& c : cases) {
        CHorseInRingSite h{Entity(), 1.0f, false};
        const Vector3 start = CurvePoint(130, c.radius, 60);
        // Along the far curve the racing heading at 60 degrees round is yaw -60.
        eng::GameObject& bar = Object("CubeRight1", L::GAME_LAYER_FIELD_GUARDBAR, start, -60);
        eng::GameObject& body = Object("me", L::GAME_LAYER_AI_HORSE, start, -60 + c.horseYaw);
        h.OnCollisionEnter(body.transform(), ContactWith(bar));
        // One full second brings the push to its whole 1.2, and as the entry call pushed by 0, the
        // radius changes by exactly one push.
        AdvanceSeconds(1.0f);
        h.OnCollisionStay(body.transform(), ContactWith(bar));
        const Vector3 p = body.transform().position();
        EXPECT_NEAR(std::hypot(p.x, p.z - 130), c.expectedRadius, 1e-3f) << c.radius << " " << c.horseYaw;
        EXPECT_EQ(h.m_bLeftCollide, c.left);
        EXPECT_EQ(h.m_bRightCollide, !c.left);
        h.OnCollisionExit(ContactWith(bar));
    }
}
