/*
 * Follows the short notices drawn over the game: the amounts that rise from a tap and a popup
 * played as a clip. Both are shown by a call, live as long as their clip and then go dark by
 * themselves. Amount texts come from a growing pool and are reused, while a popup is one object
 * that ignores a second Show until it has finished.
 */
#include "game/ui/prefabs/NoticePrefabs.hpp"
#include "tests/unit/ui/InterfaceFixture.hpp"

using namespace Testing;

namespace {

class NoticesTest : public InterfaceTest {};

TEST_F(NoticesTest, ATapShowsItsAmountAndCoinAtTheTapThenRisesAndGoes) {
    // Two taps within one frame need a text each, so the nodes 0 and 1 must keep their own place,
    // amount and coin.
    ui.screenShower->ShowEarnTapMoney(BigNumber{205}, {300, 700, 0}, CurrencyType::NormalCoin);
    ui.screenShower->ShowEarnTapMoney(BigNumber{2}, {800, 900, 0}, CurrencyType::OrcCoin);
    host.Step();
    const MirrorNode* gold = host.Node("UI/screenShower/EarnTapMoney[0]");
    const MirrorNode* orc = host.Node("UI/screenShower/EarnTapMoney[1]");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(orc, nullptr);
    EXPECT_EQ(gold->position, (Engine::Vec2{300, 700}));
    EXPECT_EQ(host.TextAt("UI/screenShower/EarnTapMoney[0]/moneyValueText"), "205 ");
    EXPECT_EQ(host.Node("UI/screenShower/EarnTapMoney[0]/moneyIcon")->sprite, "coin-gold");
    EXPECT_EQ(host.Node("UI/screenShower/EarnTapMoney[1]/moneyIcon")->sprite, "coin-orc");
    EXPECT_EQ(gold->clip, "EarnTapMoney");
    EXPECT_FLOAT_EQ(gold->clipLength, UI::Prefabs::EarnTapMoneyLength);
    for (const char* path :
         {"UI/screenShower", "UI/screenShower/EarnTapMoney[0]",
          "UI/screenShower/EarnTapMoney[0]/moneyValueText", "UI/screenShower/EarnTapMoney[0]/moneyIcon"})
        EXPECT_FALSE(host.Node(path)->hitTest) << path << " must never catch a tap";

    // Shown through its clip (switched off only in the last frames, once faded out), then gone.
    host.Advance(UI::Prefabs::EarnTapMoneyLength - 0.1f);
    // A tenth of a second before the clip's end the text still shows; the remaining tenth takes
    // both texts away.
    EXPECT_TRUE(host.Visible("UI/screenShower/EarnTapMoney[0]"));
    host.Advance(0.1f);
    EXPECT_FALSE(host.Visible("UI/screenShower/EarnTapMoney[0]"));
    EXPECT_FALSE(host.Visible("UI/screenShower/EarnTapMoney[1]"));
}

TEST_F(NoticesTest, RapidTapsReuseTheTextsOnceThePoolHasGrown) {
    // Taps faster than a text lives: the pool grows to the number visible at once, then stops.
    for (int i = 0; i < 200; ++i) {
        ui.screenShower->ShowEarnTapMoney(BigNumber{1}, {540, 960, 0}, CurrencyType::NormalCoin);
        host.Advance(0.1);
    }
    // At one tap every 0.1 seconds, 10 or 11 texts mean that each lives about a second. Shared
    // among 11, the 200 taps come to about 18 plays each, hence more than 10 below.
    const auto made = ui.screenShower->earnTapMoneyPooler->Objects().size();
    EXPECT_LE(made, 11u);
    EXPECT_GE(made, 10u);
    const MirrorNode* reused = host.Node("UI/screenShower/EarnTapMoney[0]");
    EXPECT_GT(reused->clipPlays, 10) << "a reused text plays its clip again from the start";
}

TEST_F(NoticesTest, APopupPlaysOnceAndAShowWhileShowingDoesNotRestartIt) {
    UI::Popup* popup = nullptr;
    {
        // The scope covers just the building and ends with this block, before the first Show; the
        // pointer carries the popup out of it.
        Engine::Runtime::BuildScope scope(host.Runtime());
        popup = &UI::Prefabs::BuildPopup(*ui.root, "upgradeNotify", "New upgrade!");
    }
    popup->Show();
    host.Advance(1.0);
    popup->Show();
    host.Step();
    EXPECT_EQ(host.Node("UI/upgradeNotify")->clipPlays, 1);
    // Completes one clip length counted from the first Show. Had the second Show restarted the
    // clip, the popup would still be visible here.
    host.Advance(UI::Prefabs::NotifyLength - 1.0);
    EXPECT_FALSE(host.Visible("UI/upgradeNotify"));
    popup->Show();
    host.Step();
    EXPECT_EQ(host.Node("UI/upgradeNotify")->clipPlays, 2);
}

} // namespace
