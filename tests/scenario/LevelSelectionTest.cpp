// The level selection on the shipped layouts and tables: the chapter's star marks and star bar by the
// stars earned, a ready step box paid once through the reward confirmation with its glow, the page
// buttons and the clips the tiles play as the pages slide.
#include "MenuRoadEnv.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/gui/GUITexture.hpp"
#include "ui/CTutorialEquipUp.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/ClickButton.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/MenuNav.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/SetRewardFlagPos.hpp"
#include "ui/UI_Logic.hpp"

using menu_road::MenuRoadTest;

namespace {

class LevelSelectionTest : public MenuRoadTest {
protected:
    // Stars in the first chapter's six levels, then the level selection from the main menu.
    void OpenWithChapterStars(const std::array<int, 6>& stars) {
        CFileData& file = services->get().fileData;
        file.EnsureLoaded();
        // Fills the first six entries, which belong to the first chapter, and leaves the other
        // levels' stars as loaded.
        for (size_t k = 0; k < stars.size(); ++k)
            file.arrLevelStar[k] = stars[k];
        // Set whatever the stars are, so even a chapter without stars has its six levels open. A
        // test that wants locked tiles has to lower this after the call.
        file.maxLevelNum = 6;
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/singleplayer"));
        ASSERT_NO_FATAL_FAILURE(Opens("LevelUI"));
        MenuDriver::Idle(1.2f);
    }
    static std::string TextureOf(const char* path) {
        return eng::GameObject::Find("LevelUI")
            ->transform()
            .Find(path)
            ->gameObject()
            .GetComponent<eng::GUITexture>()
            ->texture();
    }
    // The lit texture is read from an object of the layout itself, so the tests hold no texture
    // name and a mark counts as lit when it carries the same one.
    static std::string Enabled() { return TextureOf("textures/textureEnableFlag"); }
};

TEST_F(LevelSelectionTest, TheStarMarksLightAboveTenFifteenAndSixteenStars) {
    struct Row {
        std::array<int, 6> stars;
        std::array<bool, 3> lit;
    };
    // The rows sit on the edges: 10 and 11 stars lie on either side of the first mark's limit, 16
    // and 17 on either side of the third's, and 16 is also the first count above the second's. The
    // third row, for example, adds up to 5 x 3 + 1 = 16.
    const Row rows[] = {
        {{3, 3, 3, 1, 0, 0}, {false, false, false}}, // 10
        {{3, 3, 3, 2, 0, 0}, {true, false, false}},  // 11
        {{3, 3, 3, 3, 3, 1}, {true, true, false}},   // 16
        {{3, 3, 3, 3, 3, 2}, {true, true, true}},    // 17
    };
    for (const Row& row : rows) {
        // Each row needs a newly opened level selection, so the fixture is rebuilt before the
        // stars are written.
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars(row.stars));
        // Both sides are truth values, so an unlit mark passes with whatever texture differs from
        // the lit one.
        EXPECT_EQ(TextureOf("UiLevelSelectShow/oStepStar11") == Enabled(), row.lit[0]);
        EXPECT_EQ(TextureOf("UiLevelSelectShow/oStepStar16") == Enabled(), row.lit[1]);
        EXPECT_EQ(TextureOf("UiLevelSelectShow/oStepStar17") == Enabled(), row.lit[2]);
    }
}

TEST_F(LevelSelectionTest, AStepBoxDeclinedWithTheBackKeyPaysNothingAndStaysToBeClaimed) {
    // Six levels at three stars give 18, enough for the first step box to be ready.
    ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars({3, 3, 3, 3, 3, 3}));
    const int before = services->get().fileData.coinCount;
    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/step1"));
    ASSERT_TRUE(RewardConfirmUI::bWaitClaimReward) << "the reward dialog asks first";
    // The back key has to close the dialog and not the level selection beneath it; the tap on
    // LevelUI at the end depends on that screen still being open.
    driver->Back();
    MenuDriver::Idle(0.5f);
    EXPECT_FALSE(RewardConfirmUI::bWaitClaimReward);
    EXPECT_EQ(services->get().fileData.coinCount, before);
    EXPECT_TRUE(ChooseLevel::Instance->arrEnableOpenBox[0]) << "the box stays to be claimed";
    // While the dialog waits, the level selection refuses taps, so a tap that gets through shows
    // that the block was lifted along with the dialog.
    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/back")) << "the screen answers again";
}

TEST_F(LevelSelectionTest, AReadyStepBoxPaysItsCoinsOnceWhenConfirmed) {
    ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars({3, 3, 3, 3, 3, 3}));
    GameServices& g = services->get();
    ASSERT_NE(ChooseLevel::Instance.get(), nullptr);
    ASSERT_TRUE(ChooseLevel::Instance->arrEnableOpenBox[0]);
    // The reward of chapter 0, step 0 is taken from the table, so the test still holds when the
    // amounts change. Steps count from 0 here, while the button names start at step1.
    const int reward = g.levelStepRewardBox.GetRewardOfCurStep(0, 0);
    const int before = g.fileData.coinCount;

    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/step1"));
    EXPECT_TRUE(RewardConfirmUI::bWaitClaimReward);
    EXPECT_EQ(g.fileData.coinCount, before) << "nothing is paid before the confirmation";
    std::string why;
    // Goes to the driver directly, because a refused tap is the expected result here and comes
    // back as false instead of failing the test.
    EXPECT_FALSE(driver->Tap("LevelUI", "UiLevelSelectOp/step2", &why)) << "the screen waits for the dialog";
    ASSERT_NO_FATAL_FAILURE(Tap("RewardConfirmUI", "OK")); // the dialog's own button
    MenuDriver::Idle(0.5f);
    EXPECT_EQ(g.fileData.coinCount, before + reward);
    // Three things change together on a confirmed claim: the coins, the claimed flag in the
    // player's file and the ready state on the screen.
    EXPECT_TRUE(g.fileData.arrChapterStepRewardFlag[0][0]);
    EXPECT_FALSE(ChooseLevel::Instance->arrEnableOpenBox[0]);
    // The button is gone by now, so the payment routine is called directly. The total must stay at
    // before + reward and not reach before + 2 x reward.
    ChooseLevel::Instance->SaveRewardData(0); // a second confirmation of the same box
    EXPECT_EQ(g.fileData.coinCount, before + reward) << "a box pays once";
    EXPECT_EQ(MenuDriver::FindButton("LevelUI", "UiLevelSelectOp/step1", nullptr), nullptr)
        << "a claimed box is hidden";
}

// Nine stars open the first two boxes (4 and 9 stars) but not the third (13): a glow over each box that
// may be opened, none over the locked one, and a claimed box loses its glow.
TEST_F(LevelSelectionTest, AGlowMarksEachBoxThatMayBeOpened) {
    ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars({3, 3, 3, 0, 0, 0}));
    // The glows live in a layout of their own and not under LevelUI, which is why their positions
    // are compared with the boxes across two object trees.
    eng::GameObject* glows = DynamicLoadUI::instance->Object(EuMenuScreen::kStepRewardUI);
    ASSERT_NE(glows, nullptr);
    const SetRewardFlagPos* marker = glows->GetComponent<SetRewardFlagPos>();
    ASSERT_NE(marker, nullptr);
    const eng::Transform& level = eng::GameObject::Find("LevelUI")->transform();
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const eng::GameObject& glow = *marker->Flag(s);
        EXPECT_EQ(glow.activeInHierarchy(), s < 2);
        // The locked box's glow is hidden, so its position does not matter.
        if (s == 2) continue;
        const eng::Vector3 box = level.Find("UiLevelSelectOp/step" + std::to_string(s + 1))->position();
        EXPECT_FLOAT_EQ(glow.transform().position().x, box.x);
        EXPECT_FLOAT_EQ(glow.transform().position().y, box.y);
        // A smaller z lies further back in this scene.
        EXPECT_LT(glow.transform().position().z, box.z) << "behind the box";
    }
    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/step1"));
    ASSERT_NO_FATAL_FAILURE(Tap("RewardConfirmUI", "OK"));
    MenuDriver::Idle(0.5f);
    // activeSelf reads the glow's own switch, so this shows that the claim turned off glow 0
    // itself and left glow 1 alone.
    EXPECT_FALSE(marker->Flag(0)->activeSelf()) << "claimed";
    EXPECT_TRUE(marker->Flag(1)->activeSelf());
    // The glows leave with the screen.
    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/back"));
    MenuDriver::Idle(1.0f);
    // Here activeInHierarchy is the right question: it is false for an inactive parent too,
    // however the layout was put away.
    EXPECT_FALSE(glows->activeInHierarchy());
}

// The fifth level's horse selection, the equipment tutorial not done: its pointer marks the saddle,
// and once the saddle was tapped, the pay button.
TEST_F(LevelSelectionTest, TheFifthLevelsEquipmentPointerMovesFromTheSaddleToThePayButton) {
    // The fifth level has no stars yet but can be entered, since the helper sets maxLevelNum to 6.
    ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars({3, 3, 3, 3, 0, 0}));
    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "transLevelNumParent/levelnum4"));
    ASSERT_NO_FATAL_FAILURE(Opens("LevelInfomationUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("LevelInfomationUI", "objLevelInfoOp/next"));
    ASSERT_NO_FATAL_FAILURE(Opens("HorseSelectUI"));
    MenuDriver::Idle(0.5f);
    eng::GameObject* overlay = DynamicLoadUI::instance->Object(EuMenuScreen::kTutorialEquipUpUI);
    ASSERT_TRUE(overlay && overlay->activeInHierarchy());
    const CTutorialEquipUp* pointer = overlay->GetComponent<CTutorialEquipUp>();
    ASSERT_TRUE(pointer && pointer->Pointer());
    const eng::Transform& screen = eng::GameObject::Find("HorseSelectUI")->transform();
    // Asks for the pointer's position on each call, so the same check serves before and after the
    // pointer moves.
    auto expectOver = [&](const char* path) {
        const eng::Vector3 at = screen.Find(path)->position();
        EXPECT_FLOAT_EQ(pointer->Pointer()->transform().position().x, at.x) << path;
        EXPECT_FLOAT_EQ(pointer->Pointer()->transform().position().y, at.y) << path;
    };
    expectOver("objOperateUiParent/saddle");
    // Choosing the saddle is enough to move the pointer; nothing is paid in this test, so the
    // tutorial is still running at the end.
    ASSERT_NO_FATAL_FAILURE(Tap("HorseSelectUI", "objOperateUiParent/saddle"));
    expectOver("objOperateUiParent/pay");
}

TEST_F(LevelSelectionTest, ThePageButtonsStopAtTheFirstAndLastChapter) {
    ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ChooseLevel::iCurPage, 0);
    // A null result means that no such button can be found, which is how a page button without a
    // page to go to is recognised here.
    EXPECT_EQ(MenuDriver::FindButton("LevelUI", "UiLevelSelectOp/propage", nullptr), nullptr);
    // Nine turns lead from page 0 to page 9, the last of ten.
    for (int p = 1; p <= 9; ++p) {
        ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/nextpage"));
        // Waits out the slide before the page number is read and the next tap is made.
        MenuDriver::Idle(0.6f);
        EXPECT_EQ(ChooseLevel::iCurPage, p);
    }
    EXPECT_EQ(MenuDriver::FindButton("LevelUI", "UiLevelSelectOp/nextpage", nullptr), nullptr);
    EXPECT_NE(MenuDriver::FindButton("LevelUI", "UiLevelSelectOp/propage", nullptr), nullptr);
}

TEST_F(LevelSelectionTest, AnUnlockedTileSinksWhilePressedAndALockedOneDoesNot) {
    ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars({0, 0, 0, 0, 0, 0}));
    // Lowers the 6 set by the helper, so that tile 0 stays open and tile 1 becomes locked.
    services->get().fileData.maxLevelNum = 1;
    // The tiles were already drawn for the old progress; the flag asks for them to be refreshed,
    // and the steps below give that time to happen.
    ChooseLevel::bRefreshSmallLevel = true;
    MenuDriver::Step(2);
    auto* picture = ChooseLevel::Instance->Tile(0)
                        ->transform()
                        .Find("level_lock")
                        ->gameObject()
                        .GetComponent<eng::GUITexture>();
    // This picture belongs to tile 0 in both rounds, so in the round for slot 1 it shows that
    // pressing the locked neighbour leaves tile 0 at its full size.
    const eng::Rect before = picture->pixelRect();
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        ClickButton* area =
            MenuDriver::FindButton("LevelUI", "transLevelNumParent/levelnum" + std::to_string(slot), nullptr);
        // The locked tile has a click area too, so the press does land on it and is turned down by
        // the level selection.
        ASSERT_NE(area, nullptr);
        const float x = area->rect.x + area->rect.width * 0.5f, y = area->rect.y + area->rect.height * 0.5f;
        driver->Down(x, y);
        // -1 stands for no pressed tile.
        EXPECT_EQ(ChooseLevel::Instance->PressedTile(), slot == 0 ? 0 : -1);
        if (slot == 0) {
            EXPECT_NEAR(picture->pixelRect().width, before.width * 0.9f, 1e-3f);
        }
        driver->Down(2.0f, 2.0f); // slides off the tile: no click
        driver->Up(2.0f, 2.0f);
        EXPECT_EQ(ChooseLevel::Instance->PressedTile(), -1);
        EXPECT_FLOAT_EQ(picture->pixelRect().width, before.width);
        // With no waiting time, this checks that the level selection is still showing, so the
        // slide did not open a level.
        EXPECT_TRUE(MenuDriver::WaitFor("LevelUI", 0.0f));
    }
}

// Which step boxes glow: the ready ones, on their box; a claimed box's glow goes with it, and all go
// when the screen closes.
TEST_F(LevelSelectionTest, OnlyReadyStepBoxesGlowAndTheGlowsGoWithTheScreen) {
    ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars({3, 3, 3, 3, 0, 0})); // 12 stars
    GameServices& g = services->get();
    SetRewardFlagPos* glows = SetRewardFlagPos::instance.get();
    ASSERT_NE(glows, nullptr) << "the level selection opens the step glows";
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        // Readiness is worked out from the table and not fixed per box: with 12 stars, boxes at 4
        // and 9 are ready and one at 13 is not.
        const bool ready = 12 >= g.levelStepRewardBox.GetStarOfCurStep(0, s);
        EXPECT_EQ(ChooseLevel::Instance->arrEnableOpenBox[static_cast<size_t>(s)], ready);
        ASSERT_NE(glows->Flag(s), nullptr);
        EXPECT_EQ(glows->Flag(s)->activeInHierarchy(), ready);
        if (!ready) continue;
        const eng::Vector3 glow = glows->Flag(s)->transform().position();
        const eng::Vector3 box = eng::GameObject::Find("LevelUI")
                                     ->transform()
                                     .Find("UiLevelSelectOp/step" + std::to_string(s + 1))
                                     ->position();
        EXPECT_FLOAT_EQ(glow.x, box.x);
        EXPECT_FLOAT_EQ(glow.y, box.y);
        EXPECT_LT(glow.z, box.z) << "behind its box";
    }
    // Makes sure the tap below meets a ready box, since the loop above would also accept a table
    // in which none is.
    ASSERT_TRUE(ChooseLevel::Instance->arrEnableOpenBox[0]) << "the first box opens at 12 stars";
    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/step1"));
    ASSERT_NO_FATAL_FAILURE(Tap("RewardConfirmUI", "OK"));
    MenuDriver::Idle(0.5f);
    EXPECT_FALSE(glows->Flag(0)->activeInHierarchy()) << "a claimed box glows no more";
    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/back"));
    // Waits for the main menu first, so the glows are looked at once the level selection has been
    // left.
    ASSERT_NO_FATAL_FAILURE(Opens("MainUI"));
    eng::GameObject* layout = DynamicLoadUI::instance->Object(EuMenuScreen::kStepRewardUI);
    // The layout is expected to exist still: the glows are hidden with the screen, not destroyed.
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->activeInHierarchy()) << "no glow over the main menu";
}

// Turning a page: the tiles going out play the page's disappearing clip, those coming in its showing
// clip; the arrows came in with their own clips when the screen opened.
TEST_F(LevelSelectionTest, ThePagesTilesPlayTheirClipsAsThePageTurns) {
    CFileData& file = services->get().fileData;
    file.EnsureLoaded();
    // 180 is ten pages of six tiles at three stars each. The helper below rewrites the first
    // chapter's stars but leaves this total alone.
    file.starCount = 180; // every chapter open, so every page has tiles
    ASSERT_NO_FATAL_FAILURE(OpenWithChapterStars({0, 0, 0, 0, 0, 0}));
    // Takes the level's index over all pages: with six tiles a page, page 1 starts at 6. A tile
    // without an Animation counts as not playing.
    auto clipOf = [](int level, const char* clip) {
        auto* a = ChooseLevel::Instance->Tile(level)->GetComponent<eng::Animation>();
        return a && a->IsPlaying(clip);
    };
    auto arrow = [](const char* name) {
        return eng::GameObject::Find("LevelUI")->transform().Find(std::string("UiLevelSelectOp/") + name);
    };
    EXPECT_NE(arrow("nextpage")->gameObject().GetComponent<eng::Animation>(), nullptr);
    // The clips run during the slide, so they are checked straight after the tap, with no idling
    // in between.
    ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/nextpage"));
    for (int j = 0; j < 6; ++j) {
        // On a forward turn the outgoing tiles play LEVEL_PROPAGE_ANIMATION and the incoming ones
        // LEVEL_NEXTPAGE_ANIMATION.
        EXPECT_TRUE(clipOf(j, ChooseLevel::LEVEL_PROPAGE_ANIMATION)) << "page 0 tile " << j;
        EXPECT_TRUE(clipOf(6 + j, ChooseLevel::LEVEL_NEXTPAGE_ANIMATION)) << "page 1 tile " << j;
    }
    MenuDriver::Idle(0.6f);
    // Tile 6 was seen playing this clip in the loop, so a false here means that the clip has ended
    // and not that the tile lacks an Animation.
    EXPECT_FALSE(clipOf(6, ChooseLevel::LEVEL_NEXTPAGE_ANIMATION)) << "the clip lasts as long as the slide";
}

} // namespace
