// The race scene's overlay loader: what it loads when created, its close policies by device class,
// and the wrong-way warning that the race loop may switch every frame.
#include "game/ui/UiFixture.hpp"

#include "common/RaceContext.hpp"
#include "progress/CFileData.hpp"
#include "race/IRaceOverlays.hpp"
#include "services/GameServices.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/RaceOverlaysBridge.hpp"

using namespace ui_test;

namespace {

class RaceOverlayLoaderTest : public UiTest {
protected:
    // The loader lives in a race scene, and its overlays (the pause screen) act on the race.
    RaceContext race;
    // Declared after `race`, so it is destroyed first and the binding never outlives the context
    // it points to.
    game::ScopedRace bound{race};

    // The device class and the overlay slot are shared beyond this test, so both are put back
    // before the base class tears down. Otherwise a small-phone setting would carry over into the
    // next test.
    void TearDown() override {
        game::Services().fileData.euPhoneConfiguration = EuPhoneConfiguration::enum_config_normal;
        IRaceOverlays::Slot().Clear();
        UiTest::TearDown();
    }
    // The device class is set before the loader is created, so it is already in place for whatever
    // the loader loads at that moment.
    GamingScenceUIMgr& Make(EuPhoneConfiguration device) {
        game::Services().fileData.euPhoneConfiguration = device;
        return GamingScenceUIMgr::Create(eng::SceneManager::Active());
    }
    // Counts the objects of that name in the active scene. Those already marked for destruction
    // are left out, so an overlay replaced within the same frame counts once.
    static int Named(const std::string& name) {
        int n = 0;
        for (const auto& o : eng::SceneManager::Active().objects())
            n += o->name() == name && !o->destroyPending();
        return n;
    }
};

TEST_F(RaceOverlayLoaderTest, CreationLoadsTheTouchAreaAndThePauseOverlayHidden) {
    GamingScenceUIMgr& mgr = Make(EuPhoneConfiguration::enum_config_normal);
    EXPECT_EQ(GamingScenceUIMgr::instance.get(), &mgr);
    ASSERT_TRUE(mgr.objTouchArea);
    EXPECT_EQ(mgr.objTouchArea->name(), "TouchArea");
    EXPECT_EQ(mgr.objTouchArea->transform().parent(), &mgr.transform());
    ASSERT_TRUE(mgr.oSlideTopUI && mgr.oSlideBottomUI);
    EXPECT_EQ(mgr.oSlideTopUI->transform().parent(), &mgr.objTouchArea->transform())
        << "the touch area's own child, not a deeper namesake";
    EXPECT_EQ(mgr.oSlideBottomUI->name(), "slideBottom");
    ASSERT_TRUE(mgr.objPauseUI);
    EXPECT_FALSE(mgr.objPauseUI->activeSelf());
}

TEST_F(RaceOverlayLoaderTest, PauseAndResumeTwiceKeepOrRenewTheOverlaysByDevice) {
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small phone" : "normal phone");
        GamingScenceUIMgr& mgr = Make(small ? EuPhoneConfiguration::enum_config_smallphone
                                            : EuPhoneConfiguration::enum_config_normal);
        mgr.ActiveGamingUI();
        // Ids are kept and not pointers, because a rebuilt object could be given the address of
        // the old one and pass for it.
        const uint64_t pause = mgr.objPauseUI->id(), controls = mgr.objGamingUI->id();
        // Two rounds, since the first could still be using what was loaded at the start; the
        // second shows that the overlays survive, or are renewed, repeatedly.
        for (int round = 0; round < 2; ++round) {
            mgr.InactiveGamingUI();
            mgr.ActivePauseUI();
            Step();
            mgr.InactivePauseUI();
            mgr.ActiveGamingUI();
            Step();
        }
        EXPECT_EQ(mgr.objPauseUI->id(), pause) << "the pause overlay is only ever hidden";
        // On a normal phone the id must be the same as before, on a small one it must differ.
        // Either way, just one set of controls may remain.
        EXPECT_EQ(mgr.objGamingUI->id() == controls, !small) << "small phones build the controls afresh";
        EXPECT_EQ(Named("GamingUI"), 1);
        // The step carries out the destruction before the next device class creates its own
        // loader, so two loaders never share the scene.
        eng::GameObject::Destroy(&mgr.gameObject());
        Step();
    }
}

TEST_F(RaceOverlayLoaderTest, TheWrongWayWarningIsIdempotentThroughTheRaceInterface) {
    GamingScenceUIMgr& mgr = Make(EuPhoneConfiguration::enum_config_normal);
    // Fetched only after Make, because creating the loader is what fills this interface.
    IRaceOverlays& race = IRaceOverlays::GetInstance();
    ASSERT_TRUE(mgr.objWrongDirectionUI) << "loaded with the scene";
    EXPECT_FALSE(mgr.objWrongDirectionUI->activeSelf());
    const uint64_t warning = mgr.objWrongDirectionUI->id();
    // Asks for the warning in three frames running, as a race loop would. The count afterwards
    // shows that the later requests did not build a second one.
    for (int frame = 0; frame < 3; ++frame) {
        race.ActiveWrongDirectionUI();
        Step();
    }
    EXPECT_EQ(Named("WrongDirection"), 1);
    EXPECT_TRUE(mgr.bActiveWrongDirectionUI);
    EXPECT_TRUE(mgr.objWrongDirectionUI->activeSelf());
    race.InactiveWrongDirectionUI();
    // The repeated call has to be harmless: the warning is hidden, not destroyed, and its handle
    // stays valid.
    race.InactiveWrongDirectionUI();
    Step();
    EXPECT_FALSE(mgr.bActiveWrongDirectionUI);
    ASSERT_TRUE(mgr.objWrongDirectionUI);
    EXPECT_FALSE(mgr.objWrongDirectionUI->activeSelf());
    race.ActiveWrongDirectionUI();
    EXPECT_EQ(Named("WrongDirection"), 1);
    EXPECT_EQ(mgr.objWrongDirectionUI->id(), warning) << "only ever hidden, never built again";
    EXPECT_TRUE(mgr.objWrongDirectionUI->activeSelf());
}

TEST_F(RaceOverlayLoaderTest, ALoaderThatGoesTakesItsRaceInterfaceWithIt) {
    GamingScenceUIMgr& mgr = Make(EuPhoneConfiguration::enum_config_normal);
    eng::GameObject::Destroy(&mgr.gameObject());
    Step();
    // `instance` is a handle that reads as empty once its object is gone, so it can be tested
    // after the destruction.
    EXPECT_FALSE(GamingScenceUIMgr::instance);
    EXPECT_FALSE(IRaceOverlays::Slot().IsFilled()) << "the loader cleared the seam it filled";
    Step();
    // The warning was loaded by the loader and must leave the scene with it.
    EXPECT_EQ(Named("WrongDirection"), 0);
}

} // namespace
