// Every race overlay built from its shipped layout in the shipped ring scene gets the screens that run
// it, and each finds every object it needs there (a wrong layout fails at this load).
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/ControlSelectUI.hpp"
#include "ui/EndGamePresentation.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/JumpBeginAnimation.hpp"
#include "ui/OtherGamingUI.hpp"
#include "ui/UiEnd.hpp"
#include "ui/UiPause.hpp"
#include "ui/UiSmallMap.hpp"
#include "ui/UiTransitionOfEnd.hpp"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the shared race fixture; the name only groups these tests, and the world each
// one starts from comes from RaceTest.
class RaceOverlayScreens : public race_test::RaceTest {};

// Each instantiation is a plain function taking a GameObject, so it can be stored directly in the
// pointer column of the case table.
template <class T> bool Has(eng::GameObject& root) {
    return !root.GetComponentsInChildren<T>(true).empty();
}

TEST_F(RaceOverlayScreens, EachShippedOverlayGetsItsScreens) {
    game::Services().levelInformation.Init();
    game::Services().chooseLevel.m_iLevelNum = 0;
    // Written after Init so that filling the level table cannot replace it, and before the load,
    // which picks the scene from the chosen level.
    game::Services().levelInformation.arrLevel[0].euSite = EuSiteType::enum_sitetype_ring;
    headless_race::LoadChosenRace();
    Step();
    GamingScenceUIMgr& mgr = *GamingScenceUIMgr::instance;
    struct Case {
        EuRaceOverlay overlay;
        bool (*has)(eng::GameObject&);
    };
    // The end overlay needs two screens, so it uses a lambda; without captures it still converts
    // to the plain function pointer.
    const Case cases[] = {
        {EuRaceOverlay::kPauseUI, Has<UiPause>},
        {EuRaceOverlay::kEndUI,
         [](eng::GameObject& o) { return Has<UiEnd>(o) && Has<UiTransitionOfEnd>(o); }},
        {EuRaceOverlay::kSmallMapUI, Has<UiSmallMap>},
        {EuRaceOverlay::kOtherGamingUI, Has<OtherGamingUI>},
        {EuRaceOverlay::kJumpOtherAnimationUI, Has<JumpBeginAnimation>},
        {EuRaceOverlay::kTutorialUI, Has<CTutorialBaseOperation>},
        {EuRaceOverlay::kControlSelectChapterUI, Has<ControlSelectUI>},
        {EuRaceOverlay::kGamePresentationChapterUI, Has<EndGamePresentation>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GamingScenceUIMgr::kOverlays[static_cast<size_t>(c.overlay)].path);
        // These two checks are fatal because the line after them dereferences the overlay object.
        ASSERT_NO_THROW(mgr.Active(c.overlay));
        ASSERT_NE(mgr.Object(c.overlay), nullptr);
        EXPECT_TRUE(c.has(*mgr.Object(c.overlay)));
    }
    // The loop closes no overlay, so these two frames run with all eight opened together.
    ASSERT_NO_THROW(Step(2)) << "the screens start on their shipped layouts";
}

} // namespace
