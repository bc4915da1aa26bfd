// The coin shop and the rewarded video on a computer: without a host the buttons say so; with the
// development host (--host-sim) a pack or a video is answered through the platform's message path and
// pays exactly once. Bad purchase messages are table rows: each changes nothing, and nothing is lost
// across a restart.
#include "ShopFixture.hpp"

#include "engine/gui/GUITexture.hpp"
#include "engine/store/Prefs.hpp"
#include "ui/MenuShop.hpp"
#include "ui/ShopWithDollarUi.hpp"
#include "ui/ShopWithToolUI.hpp"
#include "ui/UI_Sign.hpp"

#include <algorithm>
#include <climits>
#include <vector>

using namespace shop_test;

namespace {

class CoinShopTest : public ShopTest {
protected:
    ShopWithDollarUi& OpenCoinShop() {
        loader->ActiveShopWithDollarUI();
        Step();
        return *ScreenOf<ShopWithDollarUi>(EuMenuScreen::kShopWithDollarUI);
    }
    void TapCard(ShopWithDollarUi& shop, int k) {
        Tap(shop.gameObject(), "objShopWithDollarUiOpParent/card" + std::to_string(k));
    }
};

TEST_F(CoinShopTest, WithoutAHostThePacksAndTheVideoSaySoAndPayNothing) {
    Build();
    ShopWithDollarUi& shop = OpenCoinShop();
    TapCard(shop, 3);
    EXPECT_EQ(shop.textHostTip->text(), MenuShop::kNoStore);
    Step(10);
    EXPECT_EQ(S().fileData.coinCount, 0);
    Tap(shop.gameObject(), "objShopWithDollarUiOpParent/videoad");
    EXPECT_EQ(shop.textHostTip->text(), MenuShop::kNoVideoHost);
    Step(200);
    EXPECT_EQ(shop.textHostTip->text(), "") << "the word goes after a few seconds";
    EXPECT_EQ(S().fileData.coinCount, 0);
    EXPECT_EQ(loader->Object(EuMenuScreen::kVideoRewardUI), nullptr);
}

TEST_F(CoinShopTest, WithTheDevelopmentHostAPackPaysOnceAndRefreshesTheShop) {
    UseHostSim();
    Build();
    ShopWithDollarUi& shop = OpenCoinShop();
    TapCard(shop, 1);
    Step(3);
    EXPECT_EQ(S().fileData.coinCount, 5000);
    EXPECT_EQ(shop.textCoin->text(), "5000");
    EXPECT_FALSE(S().platform.getAdFree()) << "the first pack leaves advertisements on";
    TapCard(shop, 2);
    Step(3);
    EXPECT_EQ(S().fileData.coinCount, 18800);
    EXPECT_TRUE(S().platform.getAdFree());
    EXPECT_EQ(shop.textHostTip->text(), "");
    // The host repeating its last message pays nothing more.
    S().platform.messages.Post("onPurcaseSuccess", "product_2");
    Step(3);
    EXPECT_EQ(S().fileData.coinCount, 18800);
}

TEST_F(CoinShopTest, BadPurchaseMessagesChangeNothingAndLoseNothing) {
    struct Case {
        const char* what;
        int startCoins;
        int billed; // pack asked for first, -1 none
        bool closeShop;
        std::vector<std::string> messages;
        int coins; // afterwards
    };
    const Case cases[] = {
        {"an id outside the six packs", 100, 0, false, {"product_7"}, 100},
        {"an empty id", 100, 0, false, {""}, 100},
        {"a pack never asked for", 100, 0, false, {"product_3"}, 100},
        {"a message arriving twice", 100, 0, false, {"product_1", "product_1"}, 5100},
        {"a message while no shop is open", 100, 0, true, {"product_1"}, 5100},
        {"coins near the top of their range", INT_MAX - 1000, 5, false, {"product_6"}, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.emplace();
        UseHostSim();
        Build();
        S().fileData.SetCoinCount(c.startCoins);
        ShopWithDollarUi& shop = OpenCoinShop();
        // The host's own answer is held back, so that the row's messages are the only ones.
        S().platform.callBilling(c.billed);
        S().platform.messages.TakeAll();
        if (c.closeShop) {
            loader->InactiveShopWithDollarUI();
            Step();
        }
        for (const std::string& m : c.messages)
            S().platform.messages.Post("onPurcaseSuccess", m);
        Step(3);
        EXPECT_EQ(S().fileData.coinCount, c.coins);
        if (!c.closeShop) {
            EXPECT_EQ(shop.textCoin->text(), std::to_string(c.coins));
        }
        services->Restart();
        S().fileData.EnsureLoaded();
        EXPECT_EQ(S().fileData.coinCount, c.coins) << "the balance survives a restart";
    }
}

class VideoRewardTest : public ShopTest {};

TEST_F(VideoRewardTest, AVideoClosedByTheHostPaysOneHundredCoinsExactlyOnce) {
    UseHostSim();
    Build();
    S().fileData.SetCoinCount(40);
    loader->ActiveShopWithToolUI();
    Step(2); // the bridge polls the host: a video is ready
    auto* shop = ScreenOf<ShopWithToolUI>(EuMenuScreen::kShopWithToolUI);
    ASSERT_TRUE(S().platform.g_bAdIsReady);
    Tap(shop->gameObject(), "objShopWithToolUiOpParent/videoad");
    Step(2);
    ASSERT_NE(loader->Object(EuMenuScreen::kVideoRewardUI), nullptr);
    EXPECT_EQ(S().fileData.coinCount, 140) << "paid when the host reports the video watched";
    EXPECT_EQ(eng::Prefs::GetInt("coinCount"), 140);
    Tap(*loader->Object(EuMenuScreen::kVideoRewardUI), "OK");
    Tap(*loader->Object(EuMenuScreen::kVideoRewardUI), "OK"); // a second tap while it closes
    Step(10);
    EXPECT_EQ(loader->Object(EuMenuScreen::kVideoRewardUI), nullptr);
    EXPECT_EQ(S().fileData.coinCount, 140);
    EXPECT_EQ(shop->textCoin->text(), "140") << "the shop under it shows the new balance";
    // A second VideoClosed with no video asked for pays nothing and opens nothing.
    S().platform.messages.Post("VideoClosed", "");
    Step(3);
    EXPECT_EQ(S().fileData.coinCount, 140);
    EXPECT_EQ(loader->Object(EuMenuScreen::kVideoRewardUI), nullptr);
}

} // namespace

namespace {

TEST_F(CoinShopTest, APressedCardMovesItsPartsInAndASlideOffPutsThemBack) {
    Build();
    ShopWithDollarUi& shop = OpenCoinShop();
    eng::GameObject& card = shop.transform().Find("objShopWithDollarUiOpParent/card2")->gameObject();
    eng::Transform& pay = card.transform().Find("textPay")->gameObject().transform();
    auto* picture = card.transform().Find("cardPicture")->gameObject().GetComponent<eng::GUITexture>();
    const eng::Vector3 payAt = pay.localPosition();
    const eng::Rect pictureRect = picture->pixelRect();
    ClickButton& b = *card.GetComponent<ClickButton>();
    const eng::Vector2 on{b.rect.x + b.rect.width / 2, b.rect.y + b.rect.height / 2};
    feed->QueueFrame(eng::RawInputFrame{}.Finger(0, on));
    Step();
    EXPECT_LT(pay.localPosition().x, payAt.x);
    EXPECT_LT(picture->pixelRect().width, pictureRect.width);
    const eng::Vector2 off{on.x, on.y + b.rect.height};
    feed->QueueFrame(eng::RawInputFrame{}.Finger(0, off));
    Step();
    feed->QueueFrame(eng::RawInputFrame{}.Lifted(0, off));
    Step();
    EXPECT_EQ(pay.localPosition().x, payAt.x);
    EXPECT_EQ(picture->pixelRect().width, pictureRect.width);
    EXPECT_EQ(shop.textHostTip->text(), "") << "sliding off buys nothing";
}

// Every shown button of the coin shop, the offer's too, pressed and slid off without a card pressed
// before it: the screen stays whole and the cards keep their looks.
TEST_F(CoinShopTest, EveryButtonPressedAndSlidOffLeavesTheShopWhole) {
    S().fileData.EnsureLoaded();
    S().fileData.bShowOfferTime = true;
    Build();
    ShopWithDollarUi& shop = OpenCoinShop();
    Settle();
    eng::Transform& pay =
        shop.transform().Find("objShopWithDollarUiOpParent/card1/textPay")->gameObject().transform();
    const eng::Vector3 payAt = pay.localPosition();
    const std::vector<ClickButton*> buttons = shop.ShownButtons();
    ASSERT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](const ClickButton* b) {
        return b->m_iSign == UI_Sign::SHOP_WITH_DOLLAR_UI_OFFERTIME;
    })) << "the offer runs, so its button is shown";
    for (ClickButton* b : buttons) {
        SCOPED_TRACE(b->gameObject().name());
        const eng::Vector2 on = CentreOf(*b), off{-50.0f, -50.0f};
        feed->QueueFrame(eng::RawInputFrame{}.Finger(0, on));
        ASSERT_NO_THROW(Step());
        feed->QueueFrame(eng::RawInputFrame{}.Finger(0, off));
        ASSERT_NO_THROW(Step());
        feed->QueueFrame(eng::RawInputFrame{}.Lifted(0, off));
        ASSERT_NO_THROW(Step());
        EXPECT_EQ(pay.localPosition().x, payAt.x);
    }
}

} // namespace
