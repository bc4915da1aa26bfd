// Loading screens from their layouts on demand, their close policies, and layouts that are wrong.
#include "game/ui/UiFixture.hpp"

#include "engine/resources/Assets.hpp"
#include "progress/CFileData.hpp"
#include "services/GameServices.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShiftUiWithBackground.hpp"

using namespace ui_test;

namespace {

// Drives the screen loaders through opening, closing and failing. The tests here use the plain
// loader of UiTest with fixture layouts, and a slot handle tells whether a screen still exists.
// MenuLoaderTest below adds a DynamicLoadUI, which holds its screens by EuMenuScreen value and
// mirrors what is shown in static fields. Destruction and asset unloading take effect at frame
// boundaries, so several checks come after a Step.
class ScreenLoaderTest : public UiTest {
protected:
    // Taken before and after an operation, this count shows whether it left objects behind in the
    // active scene.
    size_t Objects() const { return eng::SceneManager::Active().objectCount(); }
};

TEST_F(ScreenLoaderTest, OpenLoadsOnceAndEachClosePolicyDoesWhatItSays) {
    struct Case {
        EuClosePolicy close;
        bool smallPhone;
        bool destroyed;
        bool unloaded;
    };
    // The columns are policy, small phone, object destroyed, layout unloaded. DestroySmallPhone
    // appears twice because its outcome depends on the device: it acts like Hide on a normal phone
    // and like Destroy on a small one.
    const Case cases[] = {
        {EuClosePolicy::Hide, false, false, false},
        {EuClosePolicy::Destroy, false, true, true},
        {EuClosePolicy::DestroyKeepAssets, false, true, false},
        {EuClosePolicy::DestroySmallPhone, false, false, false},
        {EuClosePolicy::DestroySmallPhone, true, true, true},
    };
    for (const Case& c : cases) {
        // Doubling the policy leaves room for the phone flag, so the two DestroySmallPhone rows
        // get different trace numbers.
        SCOPED_TRACE(static_cast<int>(c.close) * 2 + c.smallPhone);
        loader->bSmallPhone = c.smallPhone;
        const ScreenRow row{"UI/TestMenu", "MenuCopy", c.close};
        eng::Handle<eng::GameObject> slot;
        eng::GameObject& first = loader->Open(slot, row);
        EXPECT_EQ(first.name(), "MenuCopy");
        EXPECT_EQ(first.transform().parent(), &loader->transform());
        EXPECT_EQ(&loader->Open(slot, row), &first) << "an open screen is not built twice";
        first.GetComponent<TestScreen>()->backs = 7; // state a hidden screen keeps

        loader->Close(slot, row);
        Step(2); // destruction at the frame's end, the unload again at the next frame's start
        // The handle goes empty once its object is destroyed, so an empty slot is the proof of
        // destruction; a hidden screen keeps its slot filled.
        EXPECT_EQ(!slot, c.destroyed);
        EXPECT_EQ(!eng::Assets::IsPrefabCached("UI/TestMenu"), c.unloaded);
        // Opening again tells the two outcomes apart: a rebuilt TestScreen counts from 0, while a
        // hidden one still has the 7 written above.
        eng::GameObject& again = loader->Open(slot, row);
        EXPECT_EQ(again.GetComponent<TestScreen>()->backs, c.destroyed ? 0 : 7)
            << "a destroyed screen starts over, a hidden one keeps its state";
        // Every row ends by destroying its screen whatever the policy, so that a merely hidden
        // copy does not live on under the loader into the next row.
        loader->DestroyIn(slot);
        Step(2);
    }
}

TEST_F(ScreenLoaderTest, ClosingWhatIsNotOpenDoesNothing) {
    eng::Handle<eng::GameObject> slot;
    const size_t before = Objects();
    loader->Close(slot, {"UI/TestMenu", "TestMenu", EuClosePolicy::Destroy});
    loader->DestroyIn(slot);
    Step();
    // Neither call may create or remove anything when the slot is empty.
    EXPECT_EQ(Objects(), before);
}

TEST_F(ScreenLoaderTest, AWrongLayoutFailsAtLoadNamingTheFileAndTheFieldAndLeavesNothing) {
    struct Case {
        const char* path;
        std::vector<std::string> named;
    };
    // Each row lists fragments that must all occur in the error text, from the file down to the
    // object, the field and the missing art where they apply. A layout that does not exist can
    // only name its file.
    const Case cases[] = {
        {"UI/MissingTexture", {"UI/MissingTexture.json", "btnA", "field \"texture\"", "Texture/no_such_art"}},
        {"UI/MissingObject", {"UI/MissingObject.json", "btnB", "missing"}},
        {"UI/BadField", {"UI/BadField.json", "btnB", "GUITexture", "field \"rect\""}},
        {"UI/NoSuchLayout", {"UI/NoSuchLayout.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const size_t before = Objects();
        eng::Handle<eng::GameObject> slot;
        try {
            loader->Open(slot, {c.path, "Broken", EuClosePolicy::Destroy});
            // Reached only when Open did not throw. The failure is not fatal, so the remaining
            // layouts are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const eng::ResourceError& e) {
            for (const std::string& part : c.named)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
        EXPECT_FALSE(slot);
        // Objects marked for destruction go at the end of the frame, so the count is compared
        // after one.
        Step();
        EXPECT_EQ(Objects(), before) << "nothing half-built stays behind";
    }
}

// Adds a menu loader to the world of UiTest. It lives beside the inherited loader, and its game
// object owns it, so the raw pointer is valid only until TearDown resets the engine.
class MenuLoaderTest : public UiTest {
protected:
    void SetUp() override {
        // The base goes first: it resets the engine and registers the components, and an object
        // created earlier would be lost in that reset.
        UiTest::SetUp();
        menuLoader = &eng::GameObject::Create("DynamicLoadUI").AddComponent<DynamicLoadUI>();
    }
    DynamicLoadUI* menuLoader = nullptr;
};

TEST_F(MenuLoaderTest, MainScreensRecordWhatIsShownAndGoWhenClosed) {
    EXPECT_EQ(DynamicLoadUI::instance.get(), menuLoader);
    EXPECT_TRUE(menuLoader->textureLightStar && menuLoader->textureBrayVideoAdBtn);
    menuLoader->ActiveMainUI();
    eng::GameObject* main = menuLoader->Object(EuMenuScreen::kMainUI);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name(), "MainUI");
    EXPECT_EQ(DynamicLoadUI::euCurShowOffTimeUI, enum_ui_main);
    menuLoader->ActiveLevelUI();
    EXPECT_EQ(DynamicLoadUI::euCurShowOffTimeUI, enum_ui_level);
    // The level screen was opened over the main one, so closing the main screen must leave it in
    // place.
    menuLoader->InactiveMainUI();
    Step();
    EXPECT_EQ(menuLoader->Object(EuMenuScreen::kMainUI), nullptr);
    EXPECT_NE(menuLoader->Object(EuMenuScreen::kLevelUI), nullptr);
}

TEST_F(MenuLoaderTest, DialogFlagsFollowTheirDialogs) {
    // The shipped layouts: these screens' own classes look up their objects when they open.
    eng::Resources::SetRoot(TROTVALE_ASSET_DIR);
    struct Case {
        EuMenuScreen screen;
        bool* flag;
    };
    // The last two screens share one flag. Each row closes its screen and sees the flag drop
    // before the next one opens, so the third row's true comes from its own screen.
    const Case cases[] = {
        {EuMenuScreen::kVideoRewardUI, &DynamicLoadUI::bShowVideoADUI},
        {EuMenuScreen::kOfferTimeUI, &DynamicLoadUI::bShowOffertimeUI},
        {EuMenuScreen::kLevelOfferTimeUI, &DynamicLoadUI::bShowOffertimeUI},
    };
    for (const Case& c : cases) {
        // kScreens is indexed by the enum value, so its order has to match EuMenuScreen for the
        // trace to name the right screen.
        SCOPED_TRACE(DynamicLoadUI::kScreens[static_cast<size_t>(c.screen)].name);
        menuLoader->Active(c.screen);
        EXPECT_TRUE(*c.flag);
        menuLoader->Inactive(c.screen);
        EXPECT_FALSE(*c.flag);
    }
}

TEST_F(MenuLoaderTest, TheDailyTaskBadgeStandsOnTheMainMenuAndGoesWithIt) {
    // The shipped layouts: these screens' own classes look up their objects when they open.
    eng::Resources::SetRoot(TROTVALE_ASSET_DIR);
    menuLoader->ActiveMainUI();
    menuLoader->ActiveDailyTaskWakeUI();
    menuLoader->ActiveMoreGameAwakeUI();
    eng::GameObject* badge = menuLoader->Object(EuMenuScreen::kDailyTaskWakeUI);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->name(), "DailyTaskWakeUI") << "the more-games badge layout under its own name";
    EXPECT_EQ(badge->transform().position(), eng::Vector3(0.97f, 0.88f, 2.5f));
    EXPECT_NE(menuLoader->Object(EuMenuScreen::kMoreGameAwakeUI), badge) << "two separate copies";
    menuLoader->InactiveMainUI();
    EXPECT_EQ(menuLoader->Object(EuMenuScreen::kDailyTaskWakeUI), nullptr);

    // Opened a second time, now without the main menu, to show that the task list removes the
    // badge by itself.
    menuLoader->ActiveDailyTaskWakeUI();
    menuLoader->ActiveDailyTaskUI();
    EXPECT_EQ(menuLoader->Object(EuMenuScreen::kDailyTaskWakeUI), nullptr)
        << "the task list replaces its badge";
    EXPECT_EQ(DynamicLoadUI::euCurShowOffTimeUI, enum_ui_dailytask);
}

TEST_F(MenuLoaderTest, TheFadeLayoutIsAdoptedWhenItAlreadyExists) {
    // Built with no parent and outside the menu loader, so the loader has no record of it until
    // ActiveBlackgroundUI is called.
    eng::GameObject& fade = CommonLoadUI::LoadScreen("UI/BlackgroundUI", "BlackgroundUI", nullptr);
    Step();
    ASSERT_EQ(ShiftUiWithBackground::instance.get(), fade.GetComponent<ShiftUiWithBackground>());
    menuLoader->ActiveBlackgroundUI();
    // Comparing addresses shows that the existing object was taken over and no second fade was
    // built.
    EXPECT_EQ(menuLoader->Object(EuMenuScreen::kBlackgroundUI), &fade);
    menuLoader->InactiveBlackgroundUI();
    EXPECT_FALSE(fade.activeSelf()) << "hidden only";
    EXPECT_EQ(menuLoader->Object(EuMenuScreen::kBlackgroundUI), &fade);
}

TEST_F(MenuLoaderTest, TheLoaderReadsTheDeviceClass) {
    const auto saved = game::Services().fileData.euPhoneConfiguration;
    game::Services().fileData.euPhoneConfiguration = EuPhoneConfiguration::enum_config_smallphone;
    auto& small = eng::GameObject::Create("Small").AddComponent<DynamicLoadUI>();
    // Restored before the checks: the new loader keeps the class it read while being created, and
    // menuLoader keeps the one from SetUp.
    game::Services().fileData.euPhoneConfiguration = saved;
    EXPECT_TRUE(small.bSmallPhone);
    EXPECT_FALSE(menuLoader->bSmallPhone);
    small.ActiveStepRewardUI();
    EXPECT_EQ(small.Object(EuMenuScreen::kStepRewardUI), nullptr) << "never shown on a small phone";
}

} // namespace
