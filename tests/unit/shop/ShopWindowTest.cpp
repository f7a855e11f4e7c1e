// The shop window as a player meets it: pages and rows, buying a boost tier by tier with its stars,
// the option window of a select item, the buttons following the gems, and the rows after a reset.
#include "game/shop/ShopText.hpp"
#include "tests/unit/shop/ShopFixture.hpp"

using namespace Testing;

namespace {

// The kingdom starts with 200 gems and buys three tiers at 40 each: 160 are left after the first
// and 80 after the third. The description shows the tier that can be bought next, so its text
// changes after the first purchase, and the line about unlocking another boost goes once no tier
// is left.
TEST_F(ShopTest, ABoostIsBoughtTierByTierWithItsStarsDescriptionAndFinallyTheBoughtMark) {
    Play(Record(FactionType::Human, 200));
    OpenShop();
    ASSERT_TRUE(host->Click(Tab("Boosts")));
    host->Step();
    EXPECT_TRUE(host->Visible(Row("mill")));
    EXPECT_FALSE(host->Visible(Row("chest"))) << "one page at a time";
    EXPECT_EQ(host->TextAt(Row("mill", "body/Name")), "Mill");
    EXPECT_EQ(host->TextAt(Row("mill", "side/PriceHolder/Price")), "40");
    EXPECT_EQ(host->TextAt(Row("mill", "body/Description")),
              "+10% production\n\nBoost is permanent.\nThis will unlock another boost.");
    // Reads the three star sprites anew on each call, so the same lambda shows the row before and
    // after a purchase. A sprite other than the full star counts as '.', so "*.." means that one
    // tier is owned.
    auto stars = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += host->Node(Row("mill", ("body/starContener/Star[" + std::to_string(i) + "]").c_str()))
                             ->sprite == "shop-star-full"
                     ? '*'
                     : '.';
        return s;
    };
    EXPECT_EQ(stars(), "...");

    ASSERT_TRUE(host->Click(Row("mill", "side/BuyButton")));
    EXPECT_EQ(host->TextAt(AskText), "Do you want to buy Mill for 40 gems?");
    // The click on the buy button opens the question and takes no gems yet; the purchase follows
    // from accepting it. That is why each click on a priced row here is paired with an Accept.
    Accept();
    EXPECT_EQ(Gems(), 160);
    EXPECT_EQ(stars(), "*..");
    EXPECT_EQ(host->TextAt(Row("mill", "body/Description")),
              "+10% production\n+20 maximum mana\n\nBoost is permanent.\nThis will unlock another boost.");
    EXPECT_EQ(host->TextAt(Row("mill", "side/PriceHolder/Price")), "40") << "every tier costs the same";

    // Starts at 1 because the first tier was bought above. The two purchases left take 160 down to
    // 80.
    for (int tier = 1; tier < 3; ++tier) {
        ASSERT_TRUE(host->Click(Row("mill", "side/BuyButton")));
        Accept();
    }
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(stars(), "***");
    EXPECT_EQ(host->TextAt(Row("mill", "body/Description")), "+20% production\n\nBoost is permanent.")
        << "the last tier is still described, with nothing left to unlock";
    EXPECT_FALSE(host->Visible(Row("mill", "side/BuyButton")));
    EXPECT_TRUE(host->Visible(Row("mill", "side/alreadyBought")));
    // Points count in tenths of a percent and the tiers add up: 100 + 100 + 200 for the +10%, +10%
    // and +20% described above makes 400.
    EXPECT_EQ(PointOf(PointType::TotalProduction), 400);
}

// 39 gems are one short of the first tier's 40, so a single gem given while the window is open
// must flip the button. The shop is not reopened in between, so the change has to come from the
// open window itself.
TEST_F(ShopTest, TheBuyButtonsFollowTheGemsAtOnceWhileTheShopIsOpen) {
    Play(Record(FactionType::Human, 39));
    OpenShop();
    ASSERT_TRUE(host->Click(Tab("Boosts")));
    host->Step();
    const std::string buy = Row("mill", "side/BuyButton");
    EXPECT_FALSE(host->Interactable(buy));
    // Copied before the gem arrives, because the node's colour changes in place. The test compares
    // with this copy and so does not depend on the exact shades.
    const std::uint32_t dimmed = host->Node(buy + "/BuyButtonText")->color;
    GiveGems(1);
    host->Step();
    EXPECT_TRUE(host->Interactable(buy));
    EXPECT_NE(host->Node(buy + "/BuyButtonText")->color, dimmed);
}

// 50 gems lie between the two option prices, 10 and 100, so one option takes clicks and the other
// does not. The last argument of Record gives the kingdom production; without it the hours would
// pay nothing and be unavailable, as the next test shows.
TEST_F(ShopTest, ASelectItemOpensItsOptionsWithTheirPricesAndOnlyAffordableOnesTakeClicks) {
    Play(Record(FactionType::Human, 50, 10));
    OpenShop();
    // A select item has no single price: the prices stand on its options, so the row hides its own
    // and its button offers to look instead of to buy.
    EXPECT_FALSE(host->Visible(Row("hours", "side/PriceHolder")));
    EXPECT_EQ(host->TextAt(Row("hours", "side/BuyButton/BuyButtonText")), ShopText::Check);
    ASSERT_TRUE(host->Click(Row("hours", "side/BuyButton")));
    host->Step();
    ASSERT_TRUE(host->Visible(Options));
    EXPECT_FALSE(host->Visible("UI/Windows/AskWindow")) << "Check asks nothing";
    EXPECT_EQ(host->TextAt(std::string(Options) + "/title"), "Hours");
    const std::string first = std::string(Options) + "/buttonParent/SelectButton[0]";
    const std::string second = std::string(Options) + "/buttonParent/SelectButton[1]";
    EXPECT_EQ(host->TextAt(first + "/ButtonText"), "1 h of production");
    EXPECT_EQ(host->TextAt(first + "/price/PriceText"), "10 gems");
    EXPECT_EQ(host->TextAt(second + "/price/PriceText"), "100 gems");
    EXPECT_TRUE(host->Interactable(first));
    EXPECT_FALSE(host->Interactable(second)) << "100 gems with 50";

    // "Check" again while the options show does nothing; the keys' options never replace them.
    ASSERT_TRUE(host->Click(Row("keys", "side/BuyButton")));
    host->Step();
    EXPECT_EQ(host->TextAt(std::string(Options) + "/title"), "Hours");

    ASSERT_TRUE(host->Click(first));
    EXPECT_EQ(host->TextAt(AskText), "Do you want to buy Hours: 1 h of production for 10 gems?");
    Accept();
    EXPECT_EQ(Gems(), 40);
    EXPECT_FALSE(host->Visible(Options));
    EXPECT_TRUE(host->Visible("UI/Windows/WelcomeAgainWindow")) << "the payout shows in its shop form";
    EXPECT_TRUE(host->Visible("UI/Windows/WelcomeAgainWindow/acceptButton"));
    EXPECT_FALSE(host->Visible("UI/Windows/WelcomeAgainWindow/advertObjects"));
}

TEST_F(ShopTest, TimeAwayThatWouldPayNothingIsUnavailableAndTakesNoGems) {
    // No building: the kingdom produces nothing, as just after a soul reset.
    Play(Record(FactionType::Human, 500));
    // 500 gems would cover both options, so a disabled button here can only come from the missing
    // production.
    OpenShop();
    ASSERT_TRUE(host->Click(Row("hours", "side/BuyButton")));
    host->Step();
    EXPECT_FALSE(host->Interactable(std::string(Options) + "/buttonParent/SelectButton[0]"));
    // A stale click (an option shown available before the production went) still pays nothing.
    UI::Windows::ShopItemUI* row = window().itemShopSection->RowOf(&Item<ShopSelectItem>("hours"));
    ASSERT_NE(row, nullptr);
    // Calls the purchase directly, past the disabled button, so the refusal has to come from the
    // purchase itself. The player gets a notice, and the gems stay at 500.
    window().itemShopSection->selectWnd->BuyOption(0);
    host->Step();
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(host->TextAt(std::string(Window) + "/notify/description"), ShopText::NothingToProduce);
    EXPECT_FALSE(host->Visible("UI/Windows/WelcomeAgainWindow"));
}

TEST_F(ShopTest, AFullResetGivesTheBoostRowsBackTheirButtonAndEmptyStars) {
    PlayerData data = Record(FactionType::Human, 0);
    // The three ids are the tiers of the mill: with all of them set in the record, the row loads
    // as fully bought.
    for (int id : {0, 1, 2})
        data.ShopBoosts[static_cast<std::size_t>(id)] = true;
    Play(data);
    OpenShop();
    ASSERT_TRUE(host->Click(Tab("Boosts")));
    host->Step();
    EXPECT_TRUE(host->Visible(Row("mill", "side/alreadyBought")));
    window().CloseWindow();
    host->Advance(0.3);

    scene.ui.userInterface->ResetWholeProgress();
    host->Advance(0.5);
    ChooseFaction(FactionType::Elf);
    // Exactly the price of the first tier, so the button checked at the end must be enabled if the
    // row is back at that tier.
    GiveGems(40);
    // No tab is clicked after this: the row is expected to be visible because the shop opens again
    // on the page chosen before the reset.
    OpenShop();
    EXPECT_TRUE(host->Visible(Row("mill", "side/BuyButton")));
    EXPECT_FALSE(host->Visible(Row("mill", "side/alreadyBought")));
    EXPECT_EQ(host->Node(Row("mill", "body/starContener/Star[0]"))->sprite, "shop-star-empty");
    EXPECT_EQ(host->TextAt(Row("mill", "body/Description")),
              "+10% production\n\nBoost is permanent.\nThis will unlock another boost.");
    EXPECT_TRUE(host->Interactable(Row("mill", "side/BuyButton")));
}

} // namespace
