// The AI's obstacle query: distance and angle limits, slide points at the track edges, beside
// neighbours and along a run of walls, long water; coins pulled by a magnet; and a second race in the
// same process.
#include "test_course_env.hpp"

#include "course/CCoin.hpp"

namespace {

using namespace course_test;
using eng::GameObject;
using eng::Vector3;
using K = EuToolName;

constexpr Vector3 kZero(0.0f);

class PoolFinder : public CourseTest {
protected:
    void Lay(const std::vector<std::tuple<int, int, int>>& cells) {
        UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring));
        WriteCourseTable(0, TableWith(cells));
        Pool().InitData();
    }
    GameObject& At(int index) { return *Pool().hashtabUsingGameObject.at(CManagerPool::KeyOf(0, index)).obj; }
    Vector3 Child(int index, const char* name) { return At(index).transform().Find(name)->position(); }

    struct Found {
        Vector3 pos;
        K kind;
        Vector3 left, right;
    };
    Found Find(const Vector3& forward, const Vector3& horse, Vector3 left = Vector3(9.0f),
               Vector3 right = Vector3(9.0f)) {
        Found f{kZero, K::enum_obstVertical, left, right};
        f.pos = Pool().FindNearPosOfObsInSite(forward, horse, f.kind, f.left, f.right);
        return f;
    }
    static CManagerPool& Pool() { return CManagerPool::GetInstance(); }
};

// Row 20 of the right-hand straight is at z = -25; lane 2 at x = 121.
TEST_F(PoolFinder, SeesObstaclesBetweenThreeAndSevenUnitsAheadWithinSeventyDegrees) {
    Lay({{20, 2, 2}, {20, 0, 11}}); // list: the coin in lane 0, then the vertical bar
    const Vector3 ahead(0, 0, 1);
    struct Case {
        Vector3 horse;
        Vector3 forward;
        bool found;
    };
    const float d70 = eng::math::kDeg2Rad * 70.0f, d69 = eng::math::kDeg2Rad * 69.0f;
    const Case cases[] = {
        {{121, 0, -28}, ahead, false},                              // 3 units: d = 9
        {{121, 0, -28.2f}, ahead, true},                            // d = 10.24
        {{121, 0, -30}, ahead, true},                               // 5 units: d = 25
        {{121, 0, -32}, ahead, true},                               // d = 49
        {{121, 0, -32.1f}, ahead, false},                           // d = 50.4
        {{121, 0, -20}, ahead, false},                              // behind
        {{121, 0, -30}, {std::sin(d70), 0, std::cos(d70)}, false},  // exactly 70 degrees off
        {{121, 0, -30}, {-std::sin(d70), 0, std::cos(d70)}, false}, // 70 degrees the other way
        {{121, 0, -30}, {std::sin(d69), 0, std::cos(d69)}, true},   // 69 degrees
        {{121, 5, -30}, {0, 0.9f, 0.1f}, true},                     // only the ground plane counts
    };
    for (const Case& c : cases) {
        const Found f = Find(c.forward, c.horse);
        SCOPED_TRACE("horse at z " + std::to_string(c.horse.z));
        if (c.found) {
            EXPECT_EQ(f.kind, K::enum_obstVertical);
            EXPECT_EQ(f.pos, At(1).transform().position());
            EXPECT_EQ(f.left, Child(1, "ObstacleLeft"));
            EXPECT_EQ(f.right, Child(1, "ObstacleRight"));
        } else {
            EXPECT_EQ(f.kind, K::enum_default);
            EXPECT_EQ(f.pos, kZero);
            EXPECT_EQ(f.left, kZero);
            EXPECT_EQ(f.right, kZero);
        }
    }
}

TEST_F(PoolFinder, TakesTheNearestObstacleAndIgnoresPickups) {
    // A bar with a coin above it in lane 2 of row 20 and water beside it in lane 3.
    Lay({{20, 2, 31}, {20, 3, 5}});
    const Found f = Find({0, 0, 1}, {121, 0, -30});
    EXPECT_EQ(f.kind, K::enum_obstHorizon); // the water (d = 32.8) is farther; the coin is no obstacle
    EXPECT_EQ(f.pos, At(0).transform().position());
}

// Of two obstacles equally near (lanes 1 and 3 with the horse in lane 2), the first in the course list
// wins, as it did when the finder walked the whole list.
TEST_F(PoolFinder, OfTwoEquallyNearTheFirstInTheListWins) {
    Lay({{20, 3, 2}, {20, 1, 1}});
    const Vector3 horse(121, 0, -30);
    const Vector3 lane1 = At(0).transform().position(), lane3 = At(1).transform().position();
    ASSERT_LT(lane1.x, lane3.x) << "the list runs by lane";
    ASSERT_EQ((lane1.x - horse.x) * (lane1.x - horse.x), (lane3.x - horse.x) * (lane3.x - horse.x));
    const Found f = Find({0, 0, 1}, horse);
    EXPECT_EQ(f.pos, lane1);
    EXPECT_EQ(f.kind, K::enum_obstHorizon);
}

TEST_F(PoolFinder, BarsAtTheTrackEdgeHaveNoWayPastOnThatSide) {
    Lay({{20, 0, 1}, {30, 5, 3}});
    const Found lane0 = Find({0, 0, 1}, {115.4f, 0, -30});
    EXPECT_EQ(lane0.kind, K::enum_obstHorizon);
    EXPECT_EQ(lane0.left, kZero);
    EXPECT_EQ(lane0.right, Child(0, "ObstacleRight"));
    const Found lane5 = Find({0, 0, 1}, {129.4f, 0, 20});
    EXPECT_EQ(lane5.kind, K::enum_obstCross);
    EXPECT_EQ(lane5.left, Child(1, "ObstacleLeft"));
    EXPECT_EQ(lane5.right, kZero);
}

TEST_F(PoolFinder, ABarBesideAPassableNeighbourSlidesPastThroughIt) {
    // Row 20: lanes 1 and 2 bars, lane 3 a vertical bar; list indices 0, 1, 2.
    Lay({{20, 1, 1}, {20, 2, 1}, {20, 3, 2}, {30, 2, 1}, {30, 3, 12}});
    const Found mid = Find({0, 0, 1}, {121, 0, -30});
    EXPECT_EQ(mid.pos, At(1).transform().position());
    EXPECT_EQ(mid.left, At(0).transform().position()); // the bar in lane 1
    EXPECT_EQ(mid.right, Child(1, "ObstacleRight"));   // a vertical bar is no way past
    // Row 30: a bar in lane 2 and a power pickup in lane 3 (next in the list, two entries on).
    const Found row30 = Find({0, 0, 1}, {121, 0, 20});
    EXPECT_EQ(row30.pos, At(3).transform().position());
    EXPECT_EQ(row30.right, At(4).transform().position());
    EXPECT_EQ(row30.left, Child(3, "ObstacleLeft"));
}

TEST_F(PoolFinder, AWallRunSlidesPastItsOuterEnds) {
    // Walls in lanes 1, 2 and 3 of row 20 (indices 0..2); walls in lanes 4 and 5 of row 30 (3, 4).
    Lay({{20, 1, 7}, {20, 2, 7}, {20, 3, 7}, {30, 4, 7}, {30, 5, 7}});
    for (float x : {118.2f, 121.0f, 123.8f}) {
        const Found f = Find({0, 0, 1}, {x, 0, -30});
        SCOPED_TRACE(x);
        EXPECT_EQ(f.kind, K::enum_obstWoodWall);
        EXPECT_EQ(f.left, Child(0, "ObstacleLeft"));
        EXPECT_EQ(f.right, Child(2, "ObstacleRight"));
    }
    const Found edge = Find({0, 0, 1}, {126.6f, 0, 20});
    EXPECT_EQ(edge.left, Child(3, "ObstacleLeft"));
    EXPECT_EQ(edge.right, kZero); // the run ends in lane 5
}

TEST_F(PoolFinder, AWallRunEndsAtAWallOffTheCourse) {
    Lay({{20, 1, 7}, {20, 2, 7}, {20, 3, 7}});
    eng::GameObject::Destroy(&At(2)); // lane 3's wall is gone from the scene
    Step();
    const Found f = Find({0, 0, 1}, {121, 0, -30});
    EXPECT_EQ(f.left, Child(0, "ObstacleLeft"));
    EXPECT_EQ(f.right, Child(1, "ObstacleRight"));
}

TEST_F(PoolFinder, LongWaterGivesItsPositionOnly) {
    Lay({{20, 2, 8}});
    const Vector3 keep(7, 7, 7);
    const Found f = Find({0, 0, 1}, {121, 0, -30}, keep, keep);
    EXPECT_EQ(f.kind, K::enum_obstLongWater);
    EXPECT_EQ(f.pos, At(0).transform().position());
    EXPECT_EQ(f.left, keep);
    EXPECT_EQ(f.right, keep);
}

TEST_F(PoolFinder, AHiddenCourseHasNoObstacles) {
    Lay({{20, 2, 1}});
    Pool().InactiveAllGameObject();
    const Vector3 keep(7, 7, 7);
    const Found f = Find({0, 0, 1}, {121, 0, -30}, keep, keep);
    EXPECT_EQ(f.kind, K::enum_default);
    EXPECT_EQ(f.pos, kZero);
    EXPECT_EQ(f.left, keep);
}

TEST_F(PoolFinder, AMagnetPullsTheCoinsNearThePoint) {
    // Coins in lane 2 at z -25 (row 20), -15 (22) and 0 (25); a power pickup at -25 in lane 3.
    Lay({{20, 2, 11}, {20, 3, 12}, {22, 2, 11}, {25, 2, 11}});
    Pool().SetAttractCoin(121.0f, -36.0f); // 11 units from the first coin: d2 = 121 < 150
    EXPECT_TRUE(At(0).GetComponent<CCoin>()->bFlyToPlayer);
    EXPECT_FALSE(At(2).GetComponent<CCoin>()->bFlyToPlayer); // 21 units
    EXPECT_FALSE(At(3).GetComponent<CCoin>()->bFlyToPlayer);
    EXPECT_EQ(Pool().coinsOnCourse(), 3u);
}

TEST_F(PoolFinder, ASecondRaceStillFindsObstaclesAndHidesItsCourse) {
    eng::SceneManager::Register("CourseScene", [](eng::Scene&) {});
    for (int race = 0; race < 2; ++race) {
        SCOPED_TRACE("race " + std::to_string(race));
        eng::SceneManager::LoadScene("CourseScene");
        Lay({{20, 2, 1}});
        Step();
        const Found f = Find({0, 0, 1}, {121, 0, -30});
        EXPECT_EQ(f.kind, K::enum_obstHorizon);
        Pool().InactiveAllGameObject();
        EXPECT_FALSE(Pool().oToolParent->activeInHierarchy());
        EXPECT_FALSE(At(0).activeInHierarchy());
        EXPECT_EQ(Find({0, 0, 1}, {121, 0, -30}).kind, K::enum_default);
    }
}

} // namespace
