// The shipped menu scene: it fills every seam of the services while it stands and clears them when
// another scene replaces it; and the horse in the open stall looks up once after a move, then idles,
// and reacts to a touch only once a second.
#include "MenuRoadEnv.hpp"

#include "audio/CUIScenceAudio.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gui/GUIElement.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "scenery/CloneHorseInStable.hpp"
#include "scenery/horseAnimationInStable.hpp"
#include "ui/ShiftHorseOp.hpp"

using menu_road::MenuRoadTest;

TEST_F(MenuRoadTest, TheMenuSceneFillsEverySeamAndTheRaceSceneFindsThemCleared) {
    for (const auto& s : services->get().Seams())
        EXPECT_FALSE(s.filled) << s.name;
    ASSERT_NO_FATAL_FAILURE(StartGame());
    for (const auto& s : services->get().Seams()) {
        EXPECT_TRUE(s.filled) << s.name;
        EXPECT_FALSE(s.null) << s.name << ": the menu's own implementation, not a stand-in";
    }
    EXPECT_TRUE(eng::Screen::keepAwake());
    EXPECT_TRUE(CUIScenceAudio::instance) << "the menu plays its music and sounds through its own player";
    GameServices& g = services->get();
    const IPlatformUiHooks* menuPlatform = g.platform.uiHooks.TryGet();
    const IProgressUiHooks* menuProgress = g.fileData.uiHooks.TryGet();
    eng::SceneManager::LoadScene("GameScence");
    MenuDriver::Step();
    // The race scene answers them with its own screens (pause on regained focus, a first win's booster).
    EXPECT_NE(g.platform.uiHooks.TryGet(), menuPlatform) << "still points into the menu scene";
    EXPECT_NE(g.fileData.uiHooks.TryGet(), menuProgress) << "still points into the menu scene";
}

TEST_F(MenuRoadTest, TheHorseInTheOpenStallLooksUpOnceThenIdlesAndAnswersTouches) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_TRUE(CloneHorseInStable::instance);
    auto* horse = CloneHorseInStable::instance->arrHorseInStable[0]->GetComponent<horseAnimationInStable>();
    auto* other = CloneHorseInStable::instance->arrHorseInStable[1]->GetComponent<horseAnimationInStable>();
    ASSERT_NE(horse, nullptr);
    MenuDriver::Idle(1.0f);
    EXPECT_EQ(horse->lookUps, 1) << "one look-up after the door opened";
    EXPECT_EQ(other->lookUps, 0) << "the horses behind closed doors stand still";
    EXPECT_TRUE(other->Playing().empty());
    MenuDriver::Idle(3.0f);
    EXPECT_EQ(horse->lookUps, 1);
    EXPECT_FALSE(horse->Playing().empty()) << "it breathes or shakes its head";
    EXPECT_GE(horse->sneezes, 1);

    // Touches on the horse: the first makes it look up; one within the second after is ignored.
    const eng::Rect r = horse->m_rectTouchRangeOfHorseInStable;
    const float x = r.x + r.width * 0.5f, y = r.y + r.height * 0.5f;
    ASSERT_EQ(horse->Playing() == horse->strShakeHeadUD, false);
    driver->TapAt(x, y);
    MenuDriver::Step(2);
    EXPECT_EQ(horse->lookUps, 2);
    driver->TapAt(x, y);
    MenuDriver::Step(2);
    EXPECT_EQ(horse->lookUps, 2);
}

// Each stall's horse wears the skin of the horse the stall shows, over its whole coat (body, neck,
// legs, tail), and stands without its rider; buying a horse re-skins the stalls.
TEST_F(MenuRoadTest, EveryStallHorseWearsItsHorsesSkinAndNoRider) {
    auto expectSkins = [] {
        CloneHorseInStable& stable = *CloneHorseInStable::instance;
        for (int k = 0; k < CloneHorseInStable::STALL_COUNT; ++k) {
            SCOPED_TRACE(k);
            eng::GameObject& h = *stable.arrHorseInStable[static_cast<size_t>(k)];
            const eng::MaterialPtr& skin = stable.textureOfHorse[static_cast<size_t>(
                ShiftHorseOp::g_arrHorseRealityID[static_cast<size_t>(k)])];
            for (const char* part : {"Rig/Horse/body", "Rig/Horse/Neck/neck"})
                if (eng::Transform* t = h.transform().Find(part)) {
                    EXPECT_EQ(t->gameObject().GetComponent<eng::MeshRenderer>()->sharedMaterial(), skin)
                        << part;
                }
            int coated = 0;
            for (eng::MeshRenderer* r : h.GetComponentsInChildren<eng::MeshRenderer>(true))
                coated += r->sharedMaterial() == skin;
            EXPECT_GE(coated, 9) << "the whole coat, not the body alone";
            eng::Transform* rider = h.transform().Find("Rig/Horse/Rider");
            ASSERT_NE(rider, nullptr);
            EXPECT_FALSE(rider->gameObject().activeSelf());
        }
    };
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_TRUE(CloneHorseInStable::instance);
    ASSERT_NO_FATAL_FAILURE(expectSkins());
    services->get().fileData.arrbHorseUnlock[3] = true; // a horse bought: the owned ones come first
    CloneHorseInStable::instance->MoveUnlockHorseDataToTop();
    EXPECT_EQ(ShiftHorseOp::g_arrHorseRealityID[1], 3);
    ASSERT_NO_FATAL_FAILURE(expectSkins());
}
