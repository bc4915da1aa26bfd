// The progress strip in the shipped ring scene: icons follow the run lengths between 0.2 and 0.8, and
// the finish warning (the finish line shown) comes once, when the player is 100 units from the line.
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "race/MatchDestination.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/UiSmallMap.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SmallMapIcon, RunLengthsMapBetweenTheEnds) {
    struct Case {
        int run;
        float x;
    };
    const Case cases[] = {{-40, 0.2f}, {0, 0.2f}, {500, 0.5f}, {1000, 0.8f}, {1300, 0.8f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UiSmallMap::IconX(c.run, 1000), c.x) << c.run;
    EXPECT_FLOAT_EQ(UiSmallMap::IconX(300, 0), 0.2f) << "a level with no length";
}

class SmallMap : public race_test::RaceTest {};

TEST_F(SmallMap, IconsFollowTheHorsesAndTheWarningComesOnce) {
    game::Services().levelInformation.Init();
    Level& l = game::Services().levelInformation.arrLevel[2];
    l.euSite = EuSiteType::enum_sitetype_ring;
    l.sMatchLength = 400;
    l.sPersonCount = 3;
    game::Services().chooseLevel.m_iLevelNum = 2;
    headless_race::LoadChosenRace();
    headless_race::UseEmptyCourse();
    Step();
    GamingScenceUIMgr::instance->ActiveSmallMapUI();
    Step();
    ASSERT_TRUE(UiSmallMap::instance);
    ASSERT_TRUE(MatchDestination::instance && MatchDestination::instance->oDesLine);
    ASSERT_TRUE(game::Race().m_pInstanHorse);
    UiSmallMap& map = *UiSmallMap::instance;
    const CHorseLineUp& lineUp = *game::Race().m_pInstanHorse;
    ASSERT_EQ(static_cast<int>(map.arrHorseInMap.size()), game::Race().m_iHorseCount);
    headless_race::OpenGate();
    ASSERT_NE(lineUp.Horse(game::Race().m_AiCount), nullptr);
    CHorse& player = *lineUp.Horse(game::Race().m_AiCount);
    while (player.m_fTotalRunLength < 250)
        Step();
    Step(31);
    int checked = 0;
    for (int id = 0; id < game::Race().m_iHorseCount; ++id) {
        const CHorse* h = lineUp.Horse(id);
        if (!h) continue;
        ++checked;
        // Refreshed within the last half second: a horse runs at most ~40 units in it.
        EXPECT_NEAR(map.arrHorseInMap[static_cast<size_t>(id)]->transform().localPosition().x,
                    UiSmallMap::IconX(h->m_fTotalRunLength, 400), 0.6f * 40 / 400.0f)
            << id;
    }
    EXPECT_GE(checked, 2);
    EXPECT_FALSE(map.bStopCheck);
    EXPECT_FALSE(MatchDestination::instance->oDesLine->activeSelf());
    while (player.m_fTotalRunLength < 310)
        Step();
    Step(31);
    EXPECT_TRUE(map.bStopCheck);
    EXPECT_TRUE(MatchDestination::instance->oDesLine->activeSelf()) << "the finish shows";
    // Once per race: hidden again and the player set back, a later refresh gives no second warning.
    MatchDestination::instance->oDesLine->SetActive(false);
    player.m_fTotalRunLength = 100;
    map.Refresh();
    player.m_fTotalRunLength = 350;
    map.Refresh();
    EXPECT_FALSE(MatchDestination::instance->oDesLine->activeSelf());
}

} // namespace
