// The login bonus, the 48-hour horse offer and the first-win reward, through taps at their buttons,
// with the development host keeping the login calendar on the device clock.
#include "ShopFixture.hpp"

#include "engine/store/Prefs.hpp"
#include "support/ScriptedActivity.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/DailyLoginUI.hpp"
#include "ui/FirstWonRewardUI.hpp"
#include "ui/OfferDialog.hpp"
#include "ui/RateUI.hpp"

using namespace shop_test;

namespace {

// Exercises the reward dialogs by opening them over a built menu scene, tapping where their
// buttons are and reading the result from the saved-game fields, the preferences and the UI
// classes' static flags. The fixtures share the services, device clock, finger feed and menu
// loader of ShopTest, and add helpers that open a screen and step a frame before looking it up.
// Build() has to run before those helpers, since it sets the loader and the feed. A host or
// scripted activity is installed before Build(), and cases that run several games in one test
// replace the services between them.
class DailyLoginTest : public ShopTest {
protected:
    // The host is asked again at each opening, so signTimes and bToClaim answer for the device
    // clock as the test has just set it.
    DailyLoginUI& Open() {
        FirstPageAnswers::AskHost(S().platform);
        loader->ActiveDailyLoginUI();
        Step();
        return *ScreenOf<DailyLoginUI>(EuMenuScreen::kDailyLoginUI);
    }
    void Close() {
        loader->InactiveDailyLoginUI();
        Step();
    }
    // oCurClaim is empty when no day counts as today, so it is tested before its component is
    // looked up. A dialog whose day is already taken also gives false here.
    bool ClaimTakesTaps(DailyLoginUI& d) { return d.oCurClaim && d.oCurClaim->GetComponent<ClickButton>(); }
};

TEST_F(DailyLoginTest, DayOneIsClaimedOnceAndRefusedAgainThatDayThenDayTwoPays) {
    UseHostSim();
    Build();
    DailyLoginUI& first = Open();
    EXPECT_EQ(FirstPageAnswers::signTimes, 1);
    ASSERT_TRUE(ClaimTakesTaps(first));
    // The point is kept, not the button: the second press must land on the same spot even if the
    // claim has removed the button there.
    const eng::Vector2 claim = CentreOf(*first.oCurClaim->GetComponent<ClickButton>());
    TapAt(claim);
    EXPECT_EQ(S().fileData.coinCount, 500);
    EXPECT_TRUE(first.oCurClaimFlag->activeSelf()) << "today shows as taken";
    TapAt(claim);
    EXPECT_EQ(S().fileData.coinCount, 500) << "a second press on the same dialog pays nothing";
    Close();

    device->now.hour = 23; // later the same day
    DailyLoginUI& again = Open();
    EXPECT_FALSE(FirstPageAnswers::bToClaim);
    EXPECT_FALSE(ClaimTakesTaps(again));
    EXPECT_TRUE(again.oCurClaimFlag->activeSelf());
    Close();

    // No dialog is needed for this check, since AskHost alone refreshes the static bToClaim.
    device->now = {2026, 3, 1, 12, 0, 0, 0}; // the clock set back a day: still taken
    FirstPageAnswers::AskHost(S().platform);
    EXPECT_FALSE(FirstPageAnswers::bToClaim);

    // The day after the claim on 2 March. The detour to 1 March has not disturbed the count, so
    // signTimes goes from 1 to 2, and day two adds 750 to the 500 already held, giving 1250.
    device->now = {2026, 3, 3, 9, 0, 0, 0};
    DailyLoginUI& next = Open();
    EXPECT_EQ(FirstPageAnswers::signTimes, 2);
    ASSERT_TRUE(ClaimTakesTaps(next));
    Tap(*next.oCurClaim->GetComponent<ClickButton>());
    EXPECT_EQ(S().fileData.coinCount, 1250);
    EXPECT_TRUE(next.arrItems[0]->transform().Find("claimFlag")->gameObject().activeSelf()) << "day 1 taken";
}

// UseHostSim() is left out, so nobody answers the calendar question: signTimes stays at -1 and the
// dialog marks no current day.
TEST_F(DailyLoginTest, WithoutAHostNoDayIsTodayAndNothingCanBeClaimed) {
    Build();
    DailyLoginUI& d = Open();
    EXPECT_EQ(FirstPageAnswers::signTimes, -1);
    EXPECT_FALSE(d.oCurClaim);
    Back();
    Step();
    EXPECT_EQ(loader->Object(EuMenuScreen::kDailyLoginUI), nullptr) << "the back key closes it";
    EXPECT_EQ(S().fileData.coinCount, 0);
}

class OfferTest : public ShopTest {
protected:
    // The main menu goes up first because the screen under the dialog decides where a player short
    // of coins is sent.
    UiOfferTime& OpenOverMainMenu() {
        loader->ActiveMainUI();
        loader->ActiveOfferTimeUI();
        Step();
        return *ScreenOf<UiOfferTime>(EuMenuScreen::kOfferTimeUI);
    }
};

TEST_F(OfferTest, TheThirdHorseAtHalfPriceInsideTheFortyEightHoursAndFullPriceAfter) {
    Build();
    S().playerHorseData.EnsureLoaded();
    const int full = S().playerHorseData.arrHorseInformation[2].iPrice;
    // The half is kept as a double because an odd price has no whole half. For a price of 999 it
    // is 499.5; adding 0.5, cutting to 500 and taking off 1 gives 499 coins, still too few. For
    // 1000 it is 500, and the same sum again gives 499.
    const double half = OfferDialog::HalfPrice();
    const int paid = OfferDialog::HalfPricePaid();
    ASSERT_EQ(half, full * 0.5);
    ASSERT_TRUE(S().fileData.bShowOfferTime);

    // One coin short of the exact half: the coin shop, no horse.
    S().fileData.SetCoinCount(static_cast<int>(half + 0.5) - 1);
    Tap(OpenOverMainMenu().gameObject(), "objCurOpUiParnet/pay");
    EXPECT_NE(loader->Object(EuMenuScreen::kShopWithDollarUI), nullptr);
    EXPECT_EQ(loader->Object(EuMenuScreen::kMainUI), nullptr);
    EXPECT_FALSE(S().fileData.arrbHorseUnlock[2]);
    loader->InactiveShopWithDollarUI();

    S().fileData.SetCoinCount(1);
    const int before = S().fileData.coinCount;
    UiOfferTime& offer = OpenOverMainMenu();
    EXPECT_FALSE(offer.textOfferTime->text().empty()) << "the live countdown";
    Tap(offer.gameObject(), "objCurOpUiParnet/pay");
    EXPECT_TRUE(S().fileData.arrbHorseUnlock[2]);
    EXPECT_TRUE(S().fileData.bUnlockThirdHorse);
    EXPECT_EQ(S().fileData.coinCount, before - paid);
    EXPECT_EQ(eng::Prefs::GetInt("unlockThirdHorse"), 1);
    EXPECT_TRUE(UiOfferTime::bCancel);
    EXPECT_FALSE(DynamicLoadUI::bShowOffertimeUI);
    EXPECT_FALSE(S().fileData.bShowOfferTime) << "buying ends the offer";

    // A fresh game: 48 hours later the offer is over and the horse costs its full price.
    services.emplace();
    // The clock goes back to the start time before Build(), so this game's offer runs from
    // 18:00:00 on 2 March to 18:00:00 on 4 March. The later setting of 18:00:01 is one second past
    // its end.
    device->now = {2026, 3, 2, 18, 0, 0, 0};
    Build();
    // The purse holds the full price, so the refusal further down cannot come from a lack of
    // coins.
    S().fileData.SetCoinCount(full);
    device->now = {2026, 3, 4, 18, 0, 1, 0};
    UiOfferTime& late = OpenOverMainMenu();
    Step();
    EXPECT_EQ(late.textOfferTime->text(), "") << "the countdown is over";
    EXPECT_FALSE(S().fileData.bShowOfferTime);
    Tap(late.gameObject(), "objCurOpUiParnet/pay");
    EXPECT_FALSE(S().fileData.arrbHorseUnlock[2]) << "the dialog sells nothing after the offer";
    EXPECT_EQ(S().gameData.GetHorsePrice(2), full);
    EXPECT_EQ(S().fileData.coinCount, full);
}

TEST_F(OfferTest, PayingForAHorseAlreadyOwnedSaysSo) {
    Build();
    S().fileData.SetCoinCount(100000);
    Tap(OpenOverMainMenu().gameObject(), "objCurOpUiParnet/pay");
    ASSERT_TRUE(S().fileData.bUnlockThirdHorse);
    // Read after the first purchase, so that only the second tap is measured.
    const int coins = S().fileData.coinCount;
    UiOfferTime& again = OpenOverMainMenu();
    Tap(again.gameObject(), "objCurOpUiParnet/pay");
    EXPECT_EQ(again.textErrorRemark->text(), OfferDialog::kAlreadyOwned);
    EXPECT_EQ(S().fileData.coinCount, coins);
    Step(130);
    EXPECT_EQ(again.textErrorRemark->text(), "");
}

class FirstWinTest : public ShopTest {
protected:
    // Finds the first of the 60 levels scanned that carries a booster. The level table must be
    // loaded before it is read. The -1 for no match is not a usable index, so the caller asserts
    // on it first.
    int BoosterLevel() {
        S().levelInformation.EnsureLoaded();
        for (int k = 0; k < 60; ++k)
            if (S().levelInformation.arrLevel[k].sToolCount > 0) return k;
        return -1;
    }
    // Gives the saved count for one kind of booster. A kind without a case yields -1, which can
    // never equal the positive sToolCount of a level picked by BoosterLevel(), so the comparison
    // fails instead of passing unnoticed.
    int Stock(EuFirstWinTool tool) {
        const CFileData& d = S().fileData;
        switch (tool) {
        case EuFirstWinTool::enum_tool_addSpeed:
            return d.iToolAddSpeedCount;
        case EuFirstWinTool::enum_tool_autoJump:
            return d.iToolAutoJumpCount;
        case EuFirstWinTool::enum_tool_shield:
            return d.iToolShieldCount;
        default:
            return -1;
        }
    }
};

TEST_F(FirstWinTest, TheFirstWinOfABoosterLevelPaysItsBoosterOnceEvenIfTheGameIsQuitBeforeTheClaim) {
    Build();
    const int k = BoosterLevel();
    ASSERT_GE(k, 0) << "the shipped levels carry a first-win booster";
    const Level level = S().levelInformation.arrLevel[k]; // a copy: the services are restarted below
    // One star is enough for a first win. The booster enters the stock in this call, not at the
    // claim.
    S().fileData.SetLevelStarAndCoin(k, 1, 0);
    EXPECT_TRUE(ChooseLevel::bShowFirstWonReward);
    EXPECT_EQ(Stock(level.euFirstWinTool), level.sToolCount);

    // Quit before the dialog: the boosters are in the saved game.
    services->Restart();
    S().fileData.EnsureLoaded();
    EXPECT_EQ(Stock(level.euFirstWinTool), level.sToolCount);

    // The stock is already paid by now, so the claim tap has only to close the dialog and clear
    // its flag.
    loader->ActiveFirstWonRewardUI();
    Step();
    auto* dialog = ScreenOf<FirstWonRewardUI>(EuMenuScreen::kFirstWonRewardUI);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->guiTextCount->text(), "X" + std::to_string(level.sToolCount));
    Tap(dialog->gameObject(), "objClaimReward");
    Step(10);
    EXPECT_EQ(loader->Object(EuMenuScreen::kFirstWonRewardUI), nullptr);
    EXPECT_FALSE(FirstWonRewardUI::bShowFirstWonReward);
    EXPECT_EQ(Stock(level.euFirstWinTool), level.sToolCount) << "the claim adds nothing twice";

    S().fileData.SetLevelStarAndCoin(k, 3, 0); // a better result later
    EXPECT_EQ(Stock(level.euFirstWinTool), level.sToolCount);
}

} // namespace

namespace {

// Short of coins, each twin sends the player on by the screen under it; only the level's twin also
// hides the banner.
TEST_F(OfferTest, ShortOfCoinsTheDialogSendsThePlayerOnByTheScreenUnderIt) {
    struct Case {
        EuMenuScreen under;
        bool levelTwin;
        bool coinShopOpens;
        bool errorShown;
    };
    // With the coin shop itself underneath, coinShopOpens is true because it was open already, and
    // the error text is what shows the tap was answered. Over the horse selection the tap opens no
    // coin shop.
    const Case cases[] = {
        {EuMenuScreen::kMainUI, false, true, false},
        {EuMenuScreen::kLevelUI, true, true, false},
        {EuMenuScreen::kShopWithToolUI, false, true, false},
        {EuMenuScreen::kShopWithDollarUI, false, true, true},
        {EuMenuScreen::kHorseSelectUI, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.under));
        services.emplace();
        // Static UI flags outlive the services, so without this one row's taps could colour the
        // next.
        ResetUiClassState();
        auto activity = std::make_shared<ScriptedActivity>();
        S().platform.SetActivityLocator([activity] { return activity; });
        // No coins are set after this, so each row plays with the empty purse of a new game.
        Build();
        loader->Active(c.under);
        const EuMenuScreen dialog =
            c.levelTwin ? EuMenuScreen::kLevelOfferTimeUI : EuMenuScreen::kOfferTimeUI;
        loader->Active(dialog);
        Step();
        OfferDialog* offer = ScreenOf<OfferDialog>(dialog);
        ASSERT_NE(offer, nullptr);
        // Calls made while the screens were opening are dropped, so the count below belongs to the
        // tap alone.
        activity->ClearCalls();
        Tap(offer->gameObject(), "objCurOpUiParnet/pay");
        EXPECT_EQ(loader->Object(EuMenuScreen::kShopWithDollarUI) != nullptr, c.coinShopOpens);
        EXPECT_EQ(activity->CountOf("internalHideFeatureView"), c.levelTwin ? 1 : 0);
        if (c.errorShown) {
            EXPECT_EQ(offer->textErrorRemark->text(), OfferDialog::kCoinsShort);
        }
        EXPECT_FALSE(S().fileData.arrbHorseUnlock[2]);
    }
}

TEST_F(ShopTest, TheRatingPromptSendsToTheStorePageOnceOrIsPutAway) {
    auto activity = std::make_shared<ScriptedActivity>();
    S().platform.SetActivityLocator([activity] { return activity; });
    Build();
    for (const char* button : {"go", "cancel"}) {
        SCOPED_TRACE(button);
        // Set again in each round, because either button clears it.
        ChooseLevel::bShowRateUI = true;
        activity->ClearCalls();
        eng::GameObject& prompt = CommonLoadUI::LoadScreen("UI/RateUI", "RateUI", &loader->transform());
        Step();
        Tap(prompt, button);
        EXPECT_FALSE(prompt.activeSelf());
        EXPECT_FALSE(ChooseLevel::bShowRateUI);
        // The name is wrapped in a std::string so that the text is compared and not two pointers.
        EXPECT_EQ(activity->CountOf("internalDirectToMarket"), std::string(button) == "go" ? 1 : 0);
        // The tap only hides the prompt, so it is destroyed here, before the next round loads its
        // own.
        eng::GameObject::Destroy(&prompt);
        Step();
    }
}

} // namespace
