// The tool shop and the in-race shop, driven by fingers at the buttons' rectangles: a booster bought
// with enough coins and refused with too few, the purchase dialog's OK, cancel and slide-off, and the
// race resumed from the in-race shop.
#include "ShopFixture.hpp"

#include "common/RaceContextHolder.hpp"
#include "engine/core/Time.hpp"
#include "engine/store/Prefs.hpp"
#include "support/ScriptedActivity.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/ShopTools.hpp"
#include "ui/ShopWithDollarUi.hpp"
#include "ui/ShopWithToolUI.hpp"
#include "ui/StoreInGamingUI.hpp"

using namespace shop_test;

namespace {

// Indexed by the same tool number as ShopTools::kTools: 0 is speed, 1 the shield, 2 the auto jump.
// Reordering either table alone would make the saved-stock checks read another booster's key.
const char* const kStockKeys[3] = {"toolAddSpeedCount", "toolShieldCount", "toolAutoJumpCount"};

class ToolShopTest : public ShopTest {
protected:
    // Steps one frame between activating the shop and looking it up. The reference holds only
    // while this shop is open: leaving it empties the loader's slot, so a test that comes back
    // fetches the screen again.
    ShopWithToolUI& OpenToolShop() {
        loader->ActiveShopWithToolUI();
        Step();
        return *ScreenOf<ShopWithToolUI>(EuMenuScreen::kShopWithToolUI);
    }
    eng::GameObject* Dialog() { return loader->objBuyToolConfirmUI.get(); }
    // False both when no dialog has been built yet and when one exists but is hidden, so the tests
    // need not care which way a dialog closes.
    bool DialogOpen() { return Dialog() && Dialog()->activeSelf(); }
};

TEST_F(ToolShopTest, ABoosterIsBoughtWithEnoughCoinsAndRefusedWithTooFew) {
    struct Case {
        int tool;
        int coins;
        bool bought;
    };
    // The pairs for tools 0 and 1 sit on both sides of the price: 749 is one coin short of 750 and
    // 1249 one short of 1250, while the exact price must be enough and leave 0. Tool 2 is tried
    // with 999 and with 5000, well clear of its price.
    const Case cases[] = {{0, 749, false}, {0, 750, true},  {1, 1249, false},
                          {1, 1250, true}, {2, 999, false}, {2, 5000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " with " << c.coins);
        // New services for each case, before Build, so that coins and stock from the case before
        // do not carry over. The checks below rely on it: they want a stock of exactly 0 or 1.
        services.emplace();
        Build();
        S().fileData.SetCoinCount(c.coins);
        ShopWithToolUI& shop = OpenToolShop();
        // Button name and price come from the same row of kTools, so a changed price moves the
        // expected balance with it, though the coin amounts in the cases above stay fixed.
        Tap(shop.gameObject(), std::string("objShopWithToolUiOpParent/") + ShopTools::kTools[c.tool].button);
        const int price = ShopTools::kTools[c.tool].price;
        // A refusal replaces the tool shop with the coin shop, so `shop` must not be touched after
        // this point. That is why the branch ends with continue and reads only the loader and the
        // file data.
        if (!c.bought) {
            EXPECT_FALSE(DialogOpen());
            EXPECT_NE(loader->Object(EuMenuScreen::kShopWithDollarUI), nullptr)
                << "short of coins: the coin shop";
            EXPECT_EQ(loader->Object(EuMenuScreen::kShopWithToolUI), nullptr);
            EXPECT_EQ(S().fileData.coinCount, c.coins);
            EXPECT_EQ(ShopTools::Stock(S().fileData, c.tool), 0);
            continue;
        }
        ASSERT_TRUE(DialogOpen());
        // The flag is class-wide and is up exactly while the dialog waits for an answer. It is
        // checked on both sides of the OK, since a flag left up would outlive this dialog.
        EXPECT_TRUE(RewardConfirmUI::bWaitClaimReward);
        Tap(*Dialog(), "OK");
        EXPECT_FALSE(RewardConfirmUI::bWaitClaimReward);
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(S().fileData.coinCount, c.coins - price);
        EXPECT_EQ(ShopTools::Stock(S().fileData, c.tool), 1);
        // Read from the preferences and not from fileData, which shows that the purchase itself
        // wrote the stock out and did not leave it for a later save.
        EXPECT_EQ(eng::Prefs::GetInt(kStockKeys[c.tool]), 1) << "saved at once";
        EXPECT_EQ(shop.textCoin->text(), std::to_string(c.coins - price));
        EXPECT_EQ(shop.textOfToolCount[c.tool]->text(), "OWN: 1");
    }
}

TEST_F(ToolShopTest, CancelAndSlidingOffOkBuyNothingAndTheShopReactsAgainAtOnce) {
    Build();
    // More than any booster tried here costs, so a stock that stays at 0 comes from the way the
    // dialog was left and not from a lack of coins.
    S().fileData.SetCoinCount(5000);
    ShopWithToolUI& shop = OpenToolShop();
    ClickButton& speed = ButtonAt(shop.gameObject(), "objShopWithToolUiOpParent/toolAddSpeed");
    Tap(speed);
    ASSERT_TRUE(DialogOpen());
    Tap(*Dialog(), "cancel");
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(RewardConfirmUI::bWaitClaimReward);

    Tap(speed);
    ASSERT_TRUE(DialogOpen());
    ClickButton& ok = ButtonAt(*Dialog(), "OK");
    const eng::Vector2 on{ok.rect.x + ok.rect.width / 2, ok.rect.y + ok.rect.height / 2};
    // Three button heights from the centre is two and a half beyond the edge: with a height of 40
    // the edge lies 20 away and the finger goes 120 away. Only y changes, so the finger leaves
    // straight up or down.
    const eng::Vector2 off{on.x, on.y + ok.rect.height * 3};
    // The slide needs three separate frames: the finger lands on OK, is still held but off it,
    // then lifts there. Landing and lifting in one place would be a tap instead.
    feed->QueueFrame(eng::RawInputFrame{}.Finger(0, on));
    Step();
    feed->QueueFrame(eng::RawInputFrame{}.Finger(0, off));
    Step();
    feed->QueueFrame(eng::RawInputFrame{}.Lifted(0, off));
    Step(2);
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(RewardConfirmUI::bWaitClaimReward);
    EXPECT_EQ(S().fileData.coinCount, 5000);
    EXPECT_EQ(S().fileData.iToolAddSpeedCount, 0);

    Tap(speed); // the shop under the dialog takes presses again
    EXPECT_TRUE(DialogOpen());
    // One press of the back key takes away one layer: the dialog goes and the tool shop below must
    // still be loaded.
    Back(); // and the back key closes the dialog first, without buying
    EXPECT_FALSE(DialogOpen());
    EXPECT_NE(loader->Object(EuMenuScreen::kShopWithToolUI), nullptr);
    EXPECT_EQ(S().fileData.iToolAddSpeedCount, 0);
}

// A host keeping the balance, which notes the saved shield stock at the moment the coins change.
class BalanceHost : public ScriptedActivity {
public:
    // One entry for each time the game hands its coin balance to the host, in order.
    std::vector<int> shieldsAtCoinChange;
    void CallVoid(std::string_view method, const ActivityArgs& args) override {
        // The stock is read before the call is passed on, so the entry shows what was stored when
        // the coin change arrived. The default of -1 tells a key never written from a stored 0.
        if (method == "internalSaveGoldAmounts")
            shieldsAtCoinChange.push_back(eng::Prefs::GetInt(kStockKeys[1], -1));
        ScriptedActivity::CallVoid(method, args);
    }
};

TEST_F(ToolShopTest, TheBoosterIsSavedBeforeItsPriceIsTaken) {
    auto host = std::make_shared<BalanceHost>();
    // The host has to be in place before Build. The lambda holds its own shared pointer, so the
    // host lives as long as the locator does.
    S().platform.SetActivityLocator([host] { return host; });
    Build();
    S().fileData.SetCoinCount(1250);
    // Setting the coins above can itself reach the host, so the list is emptied to leave only what
    // the purchase causes.
    host->shieldsAtCoinChange.clear();
    ShopWithToolUI& shop = OpenToolShop();
    Tap(shop.gameObject(), "objShopWithToolUiOpParent/toolShield");
    ASSERT_TRUE(DialogOpen());
    Tap(*Dialog(), "OK");
    EXPECT_EQ(S().fileData.coinCount, 0);
    // Ended between the two saves, the game would keep the shield and its price, never lose both.
    EXPECT_EQ(host->shieldsAtCoinChange, std::vector<int>{1});
}

class InRaceShopTest : public ShopTest {
protected:
    // The order matters: the scene's builder creates the race context before the overlay manager,
    // and `instance` can be read only after the load. The race is set to paused before the shop
    // opens, so that the later change to racing can be seen.
    void BuildRace() {
        S().fileData.EnsureLoaded();
        eng::SceneManager::Register("ShopFixtureRace", [](eng::Scene& scene) {
            scene.CreateObject("RaceContext").AddComponent<RaceContextHolder>();
            GamingScenceUIMgr::Create(scene);
        });
        eng::SceneManager::LoadScene("ShopFixtureRace");
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
        race = GamingScenceUIMgr::instance.get();
        game::Race().m_euRaceState = EuRaceState::racePause;
        race->ActiveStoreInGamingUI();
        Step();
    }
    StoreInGamingUI& Shop() { return *race->objStoreInGamingUI->GetComponent<StoreInGamingUI>(); }
    GamingScenceUIMgr* race = nullptr;
};

TEST_F(InRaceShopTest, ShortOfCoinsItSaysSoAndStaysOpenThenBuysAndResumesTheRace) {
    // One coin short of the shield at 1250 but enough for the speed booster at 750, so one balance
    // covers both halves of the test: 1249 - 750 leaves the 499 expected below.
    S().fileData.SetCoinCount(1249);
    BuildRace();
    Tap(Shop().gameObject(), "objOpParent/toolShield");
    EXPECT_EQ(Shop().textCoinLessTip->text(), ShopTools::kCoinLessTip);
    EXPECT_EQ(race->objBuyToolConfirmUI, nullptr);
    // Enough frames to outlast the tip: at sixty a second, 130 frames are about 2.17 s.
    Step(130);
    EXPECT_EQ(Shop().textCoinLessTip->text(), "") << "the tip goes after 2 s";

    Tap(Shop().gameObject(), "objOpParent/toolAddSpeed");
    ASSERT_TRUE(race->objBuyToolConfirmUI);
    Tap(*race->objBuyToolConfirmUI, "OK");
    EXPECT_EQ(S().fileData.coinCount, 499);
    EXPECT_EQ(S().fileData.iToolAddSpeedCount, 1);
    EXPECT_EQ(Shop().textCoin->text(), "499");
    // Buying leaves the race paused; it is the shop's cancel button that resumes it.
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);

    Tap(Shop().gameObject(), "objOpParent/cancel");
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racing);
    // Resuming sets the start time to the present moment. The tolerance covers the frames that
    // pass during the tap.
    EXPECT_NEAR(game::Race().fStartRacingTime, eng::Time::time(), 0.1f);
    // Accepts a shop that was destroyed as well as one that was only hidden.
    EXPECT_FALSE(race->objStoreInGamingUI && race->objStoreInGamingUI->activeSelf());
}

} // namespace

namespace {

// Leaving a shop by the back key returns to the screen that opened it, with that screen's request.
TEST_F(ToolShopTest, LeavingReturnsToTheScreenThatOpenedTheShop) {
    // `alsoOpen` repeats `opens` where one screen is expected. Only the limited offer brings back
    // two: the horse upgrade screen and the offer over it.
    struct Case {
        EuEnableUI previous;
        bool coinShop;
        EuMenuScreen opens;
        EuMenuScreen alsoOpen;
    };
    const Case cases[] = {
        {enum_ui_main, false, EuMenuScreen::kMainUI, EuMenuScreen::kMainUI},
        {enum_ui_level, true, EuMenuScreen::kLevelUI, EuMenuScreen::kLevelUI},
        {enum_ui_horse_select, false, EuMenuScreen::kHorseSelectUI, EuMenuScreen::kHorseSelectUI},
        {enum_ui_update_horse, true, EuMenuScreen::kUpdateHorseUI, EuMenuScreen::kUpdateHorseUI},
        {enum_ui_offtime, true, EuMenuScreen::kUpdateHorseUI, EuMenuScreen::kOfferTimeUI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.previous));
        services.emplace();
        // Static fields such as euShopPriviourUI live outside the services, so new services alone
        // would not clear them. The previous screen is then set after Build and before the shop
        // opens.
        ResetUiClassState();
        Build();
        DynamicLoadUI::euShopPriviourUI = c.previous;
        const EuMenuScreen shop =
            c.coinShop ? EuMenuScreen::kShopWithDollarUI : EuMenuScreen::kShopWithToolUI;
        loader->Active(shop);
        Step();
        Back();
        // The change of screen takes more than the frame of the key press, and the checks below
        // also want the UI lock released again.
        Settle();
        EXPECT_EQ(loader->Object(shop), nullptr);
        EXPECT_NE(loader->Object(c.opens), nullptr);
        EXPECT_NE(loader->Object(c.alsoOpen), nullptr);
        EXPECT_TRUE(ShiftHorseOp::bStableHorsePlaySound);
        EXPECT_FALSE(ShiftUiWithBackground::g_bLockUI);
    }
}

TEST_F(ToolShopTest, TheTabsSwitchShopsAndTheOfferButtonGoesWithTheOffer) {
    Build();
    ShopWithToolUI& tools = OpenToolShop();
    ASSERT_TRUE(tools.offerButton) << "the offer runs for 48 hours from the first start";
    Step(70);
    EXPECT_FALSE(tools.textOfTime->text().empty());
    Tap(tools.gameObject(), "objShopWithToolUiOpParent/coin");
    Step(10);
    EXPECT_EQ(loader->Object(EuMenuScreen::kShopWithToolUI), nullptr);
    auto* coins = ScreenOf<ShopWithDollarUi>(EuMenuScreen::kShopWithDollarUI);
    ASSERT_NE(coins, nullptr);

    // Moving the device clock ends the offer while the coin shop is already open. The last check
    // covers the other way: a tool shop opened after the end, which must come without the button.
    device->now = {2026, 3, 4, 18, 0, 1, 0}; // 48 hours and a second later
    Step(2);
    EXPECT_FALSE(coins->offerButton) << "the end of the offer removes the button at once";
    EXPECT_EQ(coins->textOfTime->text(), "");
    Tap(coins->gameObject(), "objShopWithDollarUiOpParent/horse");
    Step(10);
    auto* again = ScreenOf<ShopWithToolUI>(EuMenuScreen::kShopWithToolUI);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->offerButton);
}

} // namespace
