// Which objects each refresh places and returns on both track kinds, LIFO reuse through the kind pools
// (wooden walls never reused), warm pools creating nothing, snow re-texturing, and hiding the course.
#include "test_course_env.hpp"

#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Textures.hpp"

#include <set>

namespace {

using namespace course_test;
using eng::GameObject;
using K = EuToolName;

std::set<std::string> KeysOnCourse(const CManagerPool& pool) {
    std::set<std::string> keys;
    for (const auto& [key, tool] : pool.hashtabUsingGameObject)
        keys.insert(key);
    return keys;
}

class PoolRefresh : public CourseTest {
protected:
    // Lane 2 (field 2 + 6 lap) of each row holds `code` in every lap.
    void WriteEveryLap(const std::vector<int>& rows, int code, int levelIndex = 0) {
        std::vector<std::tuple<int, int, int>> cells;
        for (int lap = 0; lap < 5; ++lap)
            for (int row : rows)
                cells.emplace_back(row, 6 * lap + 2, code);
        WriteCourseTable(levelIndex, TableWith(cells));
    }
    static CManagerPool& Pool() { return CManagerPool::GetInstance(); }
};

TEST_F(PoolRefresh, RingRefreshesPlaceHalfALapAndKeepTheCurveThePlayerIsIn) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring));
    // Rows: 3 before the start line, 10 after it, 70 / 100 the far curve's two halves, 140 the left-hand
    // straight, 180 / 230 the near curve's halves (x < 0, then x > 0). List indices 0..6 in that order.
    WriteEveryLap({3, 10, 70, 100, 140, 180, 230}, 1);
    Pool().InitData(); // refresh 0
    using S = std::set<std::string>;
    auto lapKeys = [](int lap, std::initializer_list<int> idx) {
        S s;
        for (int i : idx)
            s.insert(CManagerPool::KeyOf(lap, i));
        return s;
    };
    auto join = [](S a, const S& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    EXPECT_EQ(KeysOnCourse(Pool()), lapKeys(0, {1, 2}));
    for (int r = 1; r <= 9; ++r) {
        Pool().CreateToolFromPool();
        const int lap = r / 2;
        SCOPED_TRACE("refresh " + std::to_string(r));
        if (r % 2 == 1) // the far curve stays; the second half and the stretch before the start line come
            EXPECT_EQ(KeysOnCourse(Pool()), join(lapKeys(lap, {2}), lapKeys(lap, {0, 6, 3, 4, 5})));
        else // the near curve of the lap before stays; the first half of this lap comes
            EXPECT_EQ(KeysOnCourse(Pool()), join(lapKeys(lap - 1, {5, 6}), lapKeys(lap, {1, 2})));
        EXPECT_EQ(Pool().iRefreshIndex, r + 1);
    }
    // After the last lap a refresh only returns (keeping the near curve) and counts no further.
    for (int i = 0; i < 2; ++i) {
        Pool().CreateToolFromPool();
        EXPECT_EQ(KeysOnCourse(Pool()), lapKeys(4, {5, 6}));
        EXPECT_EQ(Pool().iRefreshIndex, 10);
    }
    // Returned objects wait, inactive, in their Pool().
    const CToolPool& bars = Pool().arrToolPool[static_cast<size_t>(ToolIndex(K::enum_obstHorizon))];
    EXPECT_EQ(bars.iCurIndex + 1, static_cast<int>(bars.list.size()));
    ASSERT_FALSE(bars.list.empty());
    for (const auto& h : bars.list)
        EXPECT_FALSE(h->activeSelf());
}

TEST_F(PoolRefresh, ObjectsAreWhereTheirNodesSayUnderTheCourseParent) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring));
    WriteCourseTable(0, TableWith({{10, 2, 31}, {10, 3, 11}, {12, 0, 22}}));
    Pool().InitData();
    ASSERT_EQ(Pool().hashtabUsingGameObject.size(), 4u);
    auto at = [&](int index) -> GameObject& {
        return *Pool().hashtabUsingGameObject.at(CManagerPool::KeyOf(0, index)).obj;
    };
    EXPECT_EQ(at(0).name(), "ObstacleHorizon");
    EXPECT_EQ(at(1).name(), "addCoin");
    EXPECT_EQ(at(2).name(), "addCoin");
    EXPECT_EQ(at(3).name(), "addPower");
    const eng::Vector3 bar = at(0).transform().position(), coinAbove = at(1).transform().position();
    EXPECT_FLOAT_EQ(bar.x, 121.0f);
    EXPECT_FLOAT_EQ(bar.z, -75.0f);
    EXPECT_FLOAT_EQ(bar.y, 0.0f);
    EXPECT_FLOAT_EQ(coinAbove.x, 121.0f);
    EXPECT_FLOAT_EQ(coinAbove.y, 3.0f);
    EXPECT_FLOAT_EQ(at(2).transform().position().y, 1.7f);
    EXPECT_FLOAT_EQ(at(2).transform().position().x, 123.8f);
    EXPECT_FLOAT_EQ(at(3).transform().position().x, 115.4f);
    EXPECT_EQ(at(0).transform().parent()->name(), "toolParent");
    EXPECT_EQ(Pool().oToolParent->transform().position(), eng::Vector3(0.0f));
}

TEST_F(PoolRefresh, StraightRefreshesPlaceSixHundredUnitsAheadAndReturnWhatIsBehind) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_line));
    // Lap 0 rows: 5 (z -100, before the start), 7 (-90), 100 (375), 126 (505), 127 (510), 200 (875),
    // 239 (1070): indices 0..6. Lap 1 the same rows, 1200 units further on.
    WriteEveryLap({5, 7, 100, 126, 127, 200, 239}, 2);
    Pool().InitData();
    using S = std::set<std::string>;
    auto keys = [](int lap, std::initializer_list<int> idx) {
        S s;
        for (int i : idx)
            s.insert(CManagerPool::KeyOf(lap, i));
        return s;
    };
    EXPECT_EQ(KeysOnCourse(Pool()), keys(0, {1, 2, 3}));
    Pool().CreateToolFromPool(); // r = 1: returns z < 207, places [507, 1107)
    EXPECT_EQ(KeysOnCourse(Pool()), keys(0, {2, 3, 4, 5, 6}));
    Pool().CreateToolFromPool(); // r = 2: returns z < 807, places lap 1 from 1107
    S expected = keys(0, {5, 6});
    for (const auto& k : keys(1, {1, 2, 3}))
        expected.insert(k);
    EXPECT_EQ(KeysOnCourse(Pool()), expected);
    EXPECT_FLOAT_EQ(Pool().hashtabUsingGameObject.at(CManagerPool::KeyOf(1, 1)).obj->transform().position().z,
                    1110.0f);
    for (int r = 3; r < 10; ++r)
        Pool().CreateToolFromPool();
    EXPECT_EQ(Pool().iRefreshIndex, 10);
    // r = 9 returned what lay behind z = 5007 and placed lap 4's second stretch.
    EXPECT_EQ(KeysOnCourse(Pool()), keys(4, {2, 3, 4, 5, 6}));
    Pool().CreateToolFromPool(); // r = 10: what lies behind z = 5607 goes, nothing comes
    EXPECT_EQ(KeysOnCourse(Pool()), keys(4, {5, 6}));
    EXPECT_EQ(Pool().iRefreshIndex, 10);
    // Straight-track objects keep the template's turn.
    GameObject& any = *Pool().arrToolPool[static_cast<size_t>(ToolIndex(K::enum_obstVertical))].list.back();
    EXPECT_NEAR(eng::math::Angle(any.transform().rotation(), eng::math::Euler(270, 0, 0)), 0.0f, 1e-3f);
}

TEST_F(PoolRefresh, AWalkStopsAtTheFirstNodeOutsideThePositionTable) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring));
    // A table lists a lap by row, so an index past the table would come last; a hand-made list puts one
    // between two placeable nodes.
    WriteCourseTable(0, "");
    Pool().InitData();
    Pool().arrList[0] = {Node{K::enum_obstHorizon, 12 * 10 + 4, 0}, Node{K::enum_obstHorizon, 2880, 0},
                         Node{K::enum_obstHorizon, 12 * 20 + 4, 0}};
    Pool().iRefreshIndex = 0;
    Pool().CreateToolFromPool();
    EXPECT_EQ(KeysOnCourse(Pool()), (std::set<std::string>{"00"}));
}

TEST_F(PoolRefresh, PoolsReuseLastInFirstOutAndNeverReuseWalls) {
    eng::GameObject& parent = eng::GameObject::Create("toolParent");
    CToolPool bars("Tool/ObstacleHorizon", &parent.transform());
    EXPECT_FALSE(bars.bWood);
    std::vector<eng::Handle<GameObject>> made;
    for (int i = 0; i < 3; ++i)
        made.emplace_back(bars.Pop());
    EXPECT_EQ(bars.iCurIndex, -1);
    for (auto& h : made)
        bars.Push(h);
    EXPECT_EQ(bars.iCurIndex, 2);
    for (const auto& h : made) {
        EXPECT_FALSE(h->activeSelf());
        EXPECT_FALSE(h->transform().Find("ObstacleHorizon/Bar1")->gameObject().activeSelf());
    }
    for (int i = 2; i >= 0; --i) {
        GameObject* o = bars.Pop();
        EXPECT_EQ(o, made[static_cast<size_t>(i)].get());
        EXPECT_TRUE(o->activeSelf());
        EXPECT_TRUE(o->transform().Find("ObstacleHorizon/Bar1")->gameObject().activeInHierarchy());
    }
    EXPECT_EQ(bars.iCurIndex, -1);
    EXPECT_NE(bars.Pop(), made[0].get()); // empty again: a new copy

    CToolPool walls(CToolPool::wood, &parent.transform());
    EXPECT_TRUE(walls.bWood);
    eng::Handle<GameObject> wall(walls.Pop());
    GameObject* first = wall.get();
    walls.Push(wall);
    EXPECT_FALSE(wall);
    EXPECT_TRUE(first->destroyPending());
    EXPECT_EQ(walls.iCurIndex, -1);
    EXPECT_NE(walls.Pop(), first);
}

TEST_F(PoolRefresh, WarmPoolsCreateNoObjectsExceptWalls) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring));
    // The same mixed course every lap: every obstacle kind and pickup, in both halves of the lap.
    std::vector<std::tuple<int, int, int>> cells;
    const int codes[] = {1, 2, 3, 4, 5, 6, 8, 11, 12, 13, 14, 15, 16, 31, 42};
    for (int lap = 0; lap < 5; ++lap)
        for (int i = 0; i < 15; ++i) {
            cells.emplace_back(10 + 2 * i, 6 * lap + i % 6, codes[i]);
            cells.emplace_back(125 + 2 * i, 6 * lap + i % 6, codes[i]);
        }
    WriteCourseTable(0, TableWith(cells));
    Pool().InitData();
    auto nextId = [] { // ids count every object ever created
        GameObject& probe = eng::GameObject::Create("probe");
        const uint64_t id = probe.id();
        eng::GameObject::Destroy(&probe);
        return id;
    };
    for (int r = 1; r < 4; ++r) {
        Pool().CreateToolFromPool();
        Step();
    }
    for (int r = 4; r < 10; ++r) {
        const uint64_t before = nextId();
        Pool().CreateToolFromPool();
        Step();
        EXPECT_EQ(nextId(), before + 1) << "refresh " << r;
    }

    // Walls come fresh from those made before the race: the refresh that places one creates nothing, and
    // the wall it places is not the one it gave back.
    ResetWorld();
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring));
    WriteEveryLap({10, 140}, 7);
    Pool().InitData();
    for (int r = 1; r < 4; ++r) {
        Pool().CreateToolFromPool();
        Step();
    }
    const auto& onCourse = CManagerPool::GetInstance().hashtabUsingGameObject;
    ASSERT_EQ(onCourse.size(), 1u);
    const GameObject* returned = onCourse.begin()->second.obj.get();
    const uint64_t before = nextId();
    Pool().CreateToolFromPool(); // r = 4: lap 2's first half, one wall
    EXPECT_TRUE(returned->destroyPending());
    ASSERT_EQ(onCourse.size(), 1u);
    const GameObject* placed = onCourse.begin()->second.obj.get();
    EXPECT_NE(placed, returned);
    EXPECT_TRUE(placed->activeInHierarchy());
    Step();
    EXPECT_EQ(nextId(), before + 1);
}

TEST_F(PoolRefresh, SnowLevelsRetextureThePartsOfEachKind) {
    Level snowy = MakeLevel(EuSiteType::enum_sitetype_ring);
    snowy.sIndexScence = CManagerPool::SNOW_DAY_FALG;
    UseLevel(snowy);
    WriteCourseTable(0, TableWith({{10, 0, 1},
                                   {10, 1, 3},
                                   {10, 2, 7},
                                   {10, 3, 5},
                                   {10, 4, 8},
                                   {10, 5, 2},
                                   {12, 0, 4},
                                   {12, 1, 6},
                                   {12, 2, 11}}));
    Pool().InitData();
    ASSERT_TRUE(Pool().textureSnow);
    ASSERT_TRUE(Pool().textureWallOrWaterSnow);
    EXPECT_EQ(Pool().textureSnow, eng::Textures::Load("Texture/other_snow"));
    auto tex = [](GameObject& o, const char* path) {
        eng::Transform* t = *path ? o.transform().Find(path) : &o.transform();
        return t->gameObject().GetComponent<eng::Renderer>()->sharedMaterial()->mainTexture;
    };
    auto at = [&](int index) -> GameObject& {
        return *Pool().hashtabUsingGameObject.at(CManagerPool::KeyOf(0, index)).obj;
    };
    const eng::TexturePtr snow = Pool().textureSnow, wallSnow = Pool().textureWallOrWaterSnow;
    EXPECT_EQ(tex(at(0), "ObstacleHorizon/Bar1"), snow);
    EXPECT_EQ(tex(at(0), "ObstacleHorizon/PoleLeft"), snow);
    EXPECT_EQ(tex(at(1), "CrossBar"), snow);
    EXPECT_EQ(tex(at(1), "CrossBar/CrossRailA"), snow);
    EXPECT_EQ(tex(at(1), "StandLeft"), snow);
    EXPECT_EQ(tex(at(2), "WoodWall"), wallSnow);
    EXPECT_EQ(tex(at(3), ""), snow);     // water
    EXPECT_EQ(tex(at(4), ""), wallSnow); // long water
    EXPECT_EQ(tex(at(5), ""), snow);     // vertical bar's footing
    EXPECT_NE(tex(at(5), "Post/Pole1"), snow);
    EXPECT_EQ(tex(at(6), "ObstacleLongFence/RailTop"), snow);
    EXPECT_EQ(tex(at(7), ""), snow); // sand
    EXPECT_NE(tex(at(8), ""), snow); // pickups keep their look
    // Each object got a material of its own: an obstacle of another level is not snowed.
    GameObject& fresh = eng::Assets::Instantiate("Tool/ObstacleHorizon");
    EXPECT_NE(tex(fresh, "ObstacleHorizon/Bar1"), snow);
}

TEST_F(PoolRefresh, OtherLevelsLoadNoSnow) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring));
    WriteCourseTable(0, TableWith({{10, 0, 1}}));
    Pool().InitData();
    EXPECT_FALSE(Pool().textureSnow);
    EXPECT_FALSE(Pool().textureWallOrWaterSnow);
    GameObject& bar = *Pool().hashtabUsingGameObject.at("00").obj;
    EXPECT_EQ(bar.transform()
                  .Find("ObstacleHorizon/Bar1")
                  ->gameObject()
                  .GetComponent<eng::Renderer>()
                  ->sharedMaterial()
                  ->mainTexture,
              eng::Textures::Load("Texture/ObstacleStripesRed"));
}

TEST_F(PoolRefresh, InactiveAllHidesTheCourseOnce) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring));
    WriteCourseTable(0, TableWith({{10, 2, 1}, {20, 2, 11}}));
    Pool().InitData();
    GameObject& bar = *Pool().hashtabUsingGameObject.at("00").obj;
    Pool().InactiveAllGameObject();
    EXPECT_FALSE(Pool().bInactiveAllGameObject);
    EXPECT_FALSE(Pool().oToolParent->activeSelf());
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FALSE(bar.transform().Find("ObstacleHorizon/Bar1")->gameObject().activeSelf());
    Pool().oToolParent->SetActive(true); // a later call changes nothing
    Pool().InactiveAllGameObject();
    EXPECT_TRUE(Pool().oToolParent->activeSelf());
}

TEST_F(PoolRefresh, KeysAreTheLapDigitAndTheListIndex) {
    EXPECT_EQ(CManagerPool::KeyOf(0, 12), "012");
    EXPECT_EQ(CManagerPool::KeyOf(4, 0), "40");
    int lap = -1, index = -1;
    ASSERT_TRUE(CManagerPool::ParseKey("312", lap, index));
    EXPECT_EQ(lap, 3);
    EXPECT_EQ(index, 12);
    EXPECT_FALSE(CManagerPool::ParseKey("3", lap, index));
    EXPECT_FALSE(CManagerPool::ParseKey("x1", lap, index));
    EXPECT_FALSE(CManagerPool::ParseKey("31a", lap, index));
}

TEST_F(PoolRefresh, ALevelWithoutATableFailsNamingIt) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring), 3);
    WriteCourseTable(0, "");
    try {
        Pool().InitData();
        FAIL() << "no error";
    } catch (const eng::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("levelTool_4"), std::string::npos) << e.what();
    }
}

} // namespace

namespace {

using namespace course_test;

struct ContactCounter : eng::Behaviour {
    int begins = 0;
    void OnContactBegin(const eng::Contact&) override { ++begins; }
};

TEST_F(PoolRefresh, AReusedObjectMeetsHorsesAgainAtItsNewPlace) {
    eng::GameObject& parent = eng::GameObject::Create("toolParent");
    CToolPool sand("Tool/ObstacleSand", &parent.transform());
    eng::GameObject& horse = eng::GameObject::Create("horse");
    horse.SetLayer(L::GAME_LAYER_PLAYER_HORSE);
    AddHorseCollider(horse);
    auto& counter = horse.AddComponent<ContactCounter>();
    horse.transform().SetPosition({121, 0, -50});
    eng::Handle<eng::GameObject> o(sand.Pop());
    o->transform().SetPosition({121, 0, 0});
    Step(5);
    horse.transform().SetPosition({121, 0, 0});
    Step(2);
    const int first = counter.begins;
    EXPECT_GT(first, 0);
    horse.transform().SetPosition({121, 0, -50});
    Step(2);
    sand.Push(o);
    Step(30);
    eng::GameObject* again = sand.Pop();
    EXPECT_EQ(again, o.get());
    again->transform().SetPosition({121, 0, 300});
    Step(30);
    horse.transform().SetPosition({121, 0, 300});
    Step(2);
    EXPECT_EQ(counter.begins, 2 * first);
}

} // namespace
