/*
 * Checks which sound effects the game asks for, by reading the list of effect names that the
 * headless host's audio keeps. SetUp brings the game to a loaded Orc player with its buttons
 * showing and then empties that list, so what a test finds there comes from its own actions. Tests
 * clear it again where earlier effects would blur the comparison.
 */
#include "game/flow/Sounds.hpp"
#include "game/flow/AutoTapper.hpp"
#include "tests/unit/flow/GameFixture.hpp"

using namespace Testing;

namespace {

class SoundsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayAs(FactionType::Orc);
        host.PressKey("u"); // the lessons are over: every button shows
        host.audio.effects.clear();
    }
    std::vector<std::string>& Effects() { return host.audio.effects; }
};

TEST_F(SoundsTest, TapsPurchasesOpeningsAndRewardsEachHaveTheirEffect) {
    host.TapWorld({300, 700});
    EXPECT_EQ(Effects(), (std::vector<std::string>{"tap"}));
    ASSERT_TRUE(host.Click("UI/Taskbar/buttons/buildingBtn"));
    host.Advance(0.5);
    EXPECT_EQ(Effects().back(), "open");
    game().AddCurrency(BigNumber{100}, CurrencyType::NormalCoin);
    host.Step();
    ASSERT_TRUE(host.Click("UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[0]/buyButton"));
    EXPECT_EQ(Effects().back(), "purchase");
    // A payout rings as a reward, not as an opening.
    SetLevel(3, BigNumber{20});
    Effects().clear();
    ASSERT_TRUE(game().GiveOfflineProductionReward(1000, true));
    // The whole list is compared, not just its last entry, so an extra "open" before or after the
    // reward would fail.
    EXPECT_EQ(Effects(), (std::vector<std::string>{"reward"}));
}

TEST_F(SoundsTest, TheSoundSettingSilencesThemAndTheAutoTapperTapsQuietly) {
    player().SetPoint(PointType::AutoTapPerSecond, 3);
    scene.ui.taskbar->autoTapper->GetComponent<AutoTapper>()->SetAutoTapper();
    // The count is noted first because an empty effects list means quiet tapping only if taps
    // really happened in the two seconds.
    const BigNumber taps = player().GetFlag("tapCount");
    host.Advance(2);
    EXPECT_GT(player().GetFlag("tapCount"), taps) << "the auto-tapper taps";
    EXPECT_TRUE(Effects().empty());

    ASSERT_TRUE(host.Click("UI/TopBar/settingsButton"));
    host.Advance(0.5);
    ASSERT_TRUE(host.Click("UI/Windows/SettingsWindow/audioButton"));
    ASSERT_TRUE(player().Data.SoundMute);
    Effects().clear();
    host.TapWorld({300, 700});
    game().AddCurrency(BigNumber{10}, CurrencyType::NormalCoin);
    game().RemoveCurrency(BigNumber{10}, CurrencyType::NormalCoin);
    ASSERT_TRUE(host.Click("UI/Taskbar/buttons/buildingBtn"));
    host.Advance(0.5);
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(host.audio.muted) << "the music too";
}

TEST_F(SoundsTest, SpaceAndEnterTapTheWorld) {
    host.PressKey(" ");
    EXPECT_EQ(Gold(), BigNumber::one);
    host.PressKey("Enter");
    EXPECT_EQ(Gold(), BigNumber{2});
    // Each of the two keys pays 1 and rings once, as a touch on the world does.
    EXPECT_EQ(Effects(), (std::vector<std::string>{"tap", "tap"}));
    // Other keys do not.
    host.PressKey("x");
    EXPECT_EQ(Gold(), BigNumber{2});
}

} // namespace
