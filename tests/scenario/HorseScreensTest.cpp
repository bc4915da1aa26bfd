// The horse screens on the shipped menu scene: the equipment tutorial's pointer on the fifth level's
// horse selection, and the pressed look of an equipment icon on both horse screens.
#include "MenuRoadEnv.hpp"

#include "engine/gui/GUITexture.hpp"
#include "ui/CTutorialEquipUp.hpp"
#include "ui/ClickButton.hpp"
#include "ui/DynamicLoadUI.hpp"

using menu_road::MenuRoadTest;

namespace {

// Resolves a slash-separated path below the named screen's root object. The failure text prints
// screen and path joined, so a node renamed in the layout can be read straight from the test log.
eng::Transform& Part(const char* screen, const std::string& path) {
    eng::Transform* t = eng::GameObject::Find(screen)->transform().Find(path);
    EXPECT_NE(t, nullptr) << screen << "/" << path;
    return *t;
}

class HorseScreensTest : public MenuRoadTest {
protected:
    // From the main menu to the horse selection of level `level` (counted from 1, on the first page).
    void ToHorseSelection(int level) {
        // An ASSERT inside a helper returns from that helper alone. Each step is wrapped so that
        // the walk ends at the first screen or button that fails, instead of tapping on through
        // the wrong screen.
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/singleplayer"));
        ASSERT_NO_FATAL_FAILURE(Opens("LevelUI"));
        MenuDriver::Idle(1.2f);
        // The tiles count from 0 while `level` counts from 1, so level 5 taps levelnum4.
        ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "transLevelNumParent/levelnum" + std::to_string(level - 1)));
        ASSERT_NO_FATAL_FAILURE(Opens("LevelInfomationUI"));
        MenuDriver::Idle(1.2f);
        ASSERT_NO_FATAL_FAILURE(Tap("LevelInfomationUI", "objLevelInfoOp/next"));
        ASSERT_NO_FATAL_FAILURE(Opens("HorseSelectUI"));
        MenuDriver::Idle(1.2f);
    }
    // Hides the base class's Tap to accept paths put together as std::string, such as the tile
    // name above; plain literals convert to it as well.
    void Tap(const char* screen, const std::string& button) { MenuRoadTest::Tap(screen, button.c_str()); }
    // Its ASSERTs leave just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    static void ExpectPointerOn(const char* button) {
        SCOPED_TRACE(button);
        ASSERT_NE(CTutorialEquipUp::instance.get(), nullptr);
        eng::GameObject* ring = CTutorialEquipUp::instance->Pointer();
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->activeInHierarchy());
        // Compares x and y and leaves z out, so the ring may lie at another depth than the button
        // it marks.
        const eng::Vector3 at = Part("HorseSelectUI", std::string("objOperateUiParent/") + button).position();
        EXPECT_FLOAT_EQ(ring->transform().position().x, at.x);
        EXPECT_FLOAT_EQ(ring->transform().position().y, at.y);
    }
};

TEST_F(HorseScreensTest, OnTheFifthLevelThePointerLeadsFromTheSaddleToTheUpgradeOnce) {
    CFileData& file = services->get().fileData;
    ReturningPlayer();
    file.maxLevelNum = 5;
    // The upgrade at the end has to succeed for the tutorial to finish, so the player gets coins
    // to pay with.
    file.SetCoinCount(5000);
    ASSERT_FALSE(file.bCompleteEquipUpTutorial);
    ASSERT_NO_FATAL_FAILURE(ToHorseSelection(5));
    ASSERT_TRUE(MenuDriver::WaitFor("TutorialEquiUp", 0.0f)) << "the tutorial shows on level 5";
    ASSERT_NO_FATAL_FAILURE(ExpectPointerOn("saddle"));
    ASSERT_NO_FATAL_FAILURE(Tap("HorseSelectUI", "objOperateUiParent/saddle"));
    ASSERT_NO_FATAL_FAILURE(ExpectPointerOn("pay"));
    ASSERT_NO_FATAL_FAILURE(Tap("HorseSelectUI", "objOperateUiParent/pay"));
    // Row 0 is the first horse, and one payment must leave its saddle at level 1.
    EXPECT_EQ(file.arrEuipLevelHorse[0][static_cast<size_t>(EQUIP_NAME::enum_equip_saddle)], 1);
    EXPECT_TRUE(file.bCompleteEquipUpTutorial);
    // The completion flag is checked straight after the tap, but the overlay gets two steps to
    // disappear.
    MenuDriver::Step(2);
    EXPECT_FALSE(MenuDriver::WaitFor("TutorialEquiUp", 0.0f)) << "a successful upgrade ends it for good";
}

TEST_F(HorseScreensTest, TheTutorialStaysAwayFromOtherLevels) {
    ReturningPlayer();
    // Progress is the same as in the test above and just the chosen level differs, which shows
    // that the tutorial follows the level picked and not the highest one reached.
    services->get().fileData.maxLevelNum = 5;
    ASSERT_NO_FATAL_FAILURE(ToHorseSelection(4));
    EXPECT_FALSE(MenuDriver::WaitFor("TutorialEquiUp", 0.0f));
}

// Pressing an equipment button sinks its composite icon (the frame, icon and bar back at 90 %, the
// icon raised a little, the level bar shrunk in place) until the finger lifts or slides off.
TEST_F(HorseScreensTest, AnEquipmentIconSinksWhilePressedOnBothHorseScreens) {
    struct Row {
        const char* screen;
        const char* icons; // the parent of the composite icons
        // Screen and button pairs, tapped in order from the main menu; the last one opens the
        // screen under test.
        std::vector<std::pair<const char*, const char*>> taps;
    };
    const Row rows[] = {
        {"UpdateHorseUI", "oUpdateEquipIconParent", {{"MainUI", "objMainUi/objUiOp/myhorse"}}},
        {"HorseSelectUI",
         "objDisplay",
         {{"MainUI", "objMainUi/objUiOp/singleplayer"},
          {"LevelUI", "transLevelNumParent/levelnum0"},
          {"LevelInfomationUI", "objLevelInfoOp/next"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        // gtest sets the fixture up once per test, so each row rebuilds it by hand. The first
        // round discards the world gtest made, and gtest tears down the last one.
        TearDown();
        SetUp();
        CFileData& file = services->get().fileData;
        file.EnsureLoaded();
        file.arrEuipLevelHorse[0][static_cast<size_t>(EQUIP_NAME::enum_equip_whip)] = 2; // a bar to see
        file.SetEquipLevelOfHorse(0, EQUIP_NAME::enum_equip_whip);
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        for (const auto& [screen, button] : row.taps) {
            ASSERT_NO_FATAL_FAILURE(Tap(screen, button));
            MenuDriver::Idle(1.2f);
        }
        ASSERT_TRUE(MenuDriver::WaitFor(row.screen, 1.0f));
        const std::string base = std::string(row.icons) + "/childOfWhip/";
        auto* icon = Part(row.screen, base + "icon").gameObject().GetComponent<eng::GUITexture>();
        auto* fill = Part(row.screen, base + "textureWhip").gameObject().GetComponent<eng::GUITexture>();
        // The resting rectangles and height are copied before any press, as the reference for both
        // the sunk and the restored look.
        const eng::Rect iconRect = icon->pixelRect(), fillRect = fill->pixelRect();
        const float iconY = icon->transform().position().y;
        ClickButton* whip = MenuDriver::FindButton(row.screen, "objOperateUiParent/whip", nullptr);
        ASSERT_NE(whip, nullptr);
        const float x = whip->rect.x + whip->rect.width * 0.5f, y = whip->rect.y + whip->rect.height * 0.5f;
        // The second round presses the same icon again, so it also relies on the first one having
        // put everything back.
        for (bool slideOff : {false, true}) {
            SCOPED_TRACE(slideOff ? "slides off" : "lifts");
            driver->Down(x, y);
            EXPECT_NEAR(icon->pixelRect().width, iconRect.width * 0.9f, 1e-3f);
            EXPECT_NEAR(icon->transform().position().y, iconY + 0.005f, 1e-5f);
            // The left edge scales along with the size: a bar at x 50 moves to 45 while a height
            // of 20 becomes 18.
            EXPECT_NEAR(fill->pixelRect().x, fillRect.x * 0.9f, 1e-3f) << "the bar shrinks in place";
            EXPECT_NEAR(fill->pixelRect().height, fillRect.height * 0.9f, 1e-3f);
            // A second Down without an Up between them moves the held finger, here to a corner
            // point away from the button.
            if (slideOff) driver->Down(2.0f, 2.0f);
            driver->Up(slideOff ? 2.0f : x, slideOff ? 2.0f : y);
            // The comparison is tighter than the one for the sunk look: the icon has to return to
            // its resting size, with no drift left over from scaling.
            EXPECT_FLOAT_EQ(icon->pixelRect().width, iconRect.width);
            EXPECT_FLOAT_EQ(icon->transform().position().y, iconY);
            EXPECT_FLOAT_EQ(fill->pixelRect().height, fillRect.height);
        }
    }
}

} // namespace
