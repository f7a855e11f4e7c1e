/*
 * Plays the soul window in the headless game: what it shows, when its two buttons can be pressed,
 * and what a soul travel, an abandonment and a full reset leave behind. Each test writes a player
 * record into the store through PlayHuman, starts the game on it and then acts through clicks,
 * pointer events or direct calls. Results are read in three places, the live player, the scene's
 * nodes and the record in the store, because a reset has to reach them all. Input and currency
 * changes show up after a frame, so a Step or a wait stands between an action and the checks on
 * the screen.
 */
#include "engine/Services/Audio.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/ui/AudioControl.hpp"
#include "game/welcome/WelcomeAgainWindow.hpp"
#include "tests/unit/numbers/NumberPrinting.hpp"
#include "tests/unit/soul/SoulFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* Travel = "UI/Windows/SoulWindow/travel/soulTravelButton";
constexpr const char* Abandon = "UI/Windows/SoulWindow/abandon/soulAbandonButton";
constexpr const char* Hold = "UI/Windows/SoulWindow/soulStatButton";
constexpr const char* Stats = "UI/Windows/SoulWindow/soulStatPanel";

// Completes the path of a node inside the soul window; part may itself hold several levels, such
// as "travel/travelRewardText".
std::string At(const char* part) {
    return std::string("UI/Windows/SoulWindow/") + part;
}

class SoulWindowTest : public SoulGame {
protected:
    // A Human player of that soul level holding that much gold and that many goddess coins.
    void PlayHuman(int level, const BigNumber& gold, const BigNumber& goddess, PlayerData data = {}) {
        // data is a copy, so a test can prepare sound, points or artefacts and have them kept,
        // while the faction, level and these two currencies are always overwritten. With a faction
        // set, Start waits for the world to load; with None it would stop at the faction choice.
        // The record must be stored before Start, which builds the game that reads it.
        data.Faction = FactionType::Human;
        data.Soul = BigNumber::From(level);
        data.Currencies[static_cast<std::size_t>(CurrencyType::NormalCoin)].Value = gold;
        data.Currencies[static_cast<std::size_t>(CurrencyType::GoddessCoin)].Value = goddess;
        Store(data);
        Start();
    }
    // The runtime's click and pointer calls take a node's id, not its path.
    std::uint32_t Id(std::string_view path) { return host().Node(path)->id; }
    // The catalogue's threshold: tuned with the balance simulator, so read rather than written here.
    static BigNumber TravelCost(int level) { return SoulData::Get().GetTravelCost(BigNumber::From(level)); }
};

TEST_F(SoulWindowTest, TheTextsShowTheLevelThePricesAndWhatEachResetGrants) {
    PlayHuman(0, BigNumber::zero, BigNumber::zero);
    ASSERT_TRUE(OpenSoul());
    host().Step(); // the texts are set on the window's first frame
    // The expected texts are compared whole, blanks included: the space before the bracket here
    // and the double space in "1  Human Coins" belong to them.
    EXPECT_EQ(host().TextAt(At("soulLevelText")), "Soul (Level 0 )");
    EXPECT_EQ(host().TextAt(At("travel/travelRewardText")), "You will be granted with\n1  Human Coins.");
    EXPECT_EQ(host().TextAt(At("travel/soulTravelButton/soulTravelCostText")),
              "Cost: " + TravelCost(0).ToString());
    EXPECT_EQ(host().TextAt(At("abandon/soulAbandonButton/soulAbandonCostText")), "Cost: 1 \nGoddess Coins");
    // At level 0 just two bonuses have begun, those whose minimum level is 0 in the catalogue, so
    // the list has two lines.
    EXPECT_EQ(host().TextAt(At("abandon/abandonRewardText")),
              "You will be granted with passive bonuses:\n- +10% production of every building\n- +5 gold per "
              "tap\n");
    // Neither threshold is met: both buttons refuse clicks and read dim.
    EXPECT_FALSE(host().Interactable(Travel));
    EXPECT_FALSE(host().Interactable(Abandon));
    EXPECT_EQ(host().Node(At("travel/soulTravelButton/soulTravelButtonText"))->color,
              soul().unavailableText.Packed());
    // Gold arriving while the window shows wakes the travel button.
    game().AddCurrency(TravelCost(0), CurrencyType::NormalCoin);
    host().Step();
    EXPECT_TRUE(host().Interactable(Travel));
    EXPECT_EQ(host().Node(At("travel/soulTravelButton/soulTravelButtonText"))->color,
              soul().availableText.Packed());
    // Gold has no say in the abandonment, which is paid in goddess coins.
    EXPECT_FALSE(host().Interactable(Abandon));
}

TEST_F(SoulWindowTest, AtLevelTenTheTextsFollowTheLevelAndTheBonusesThatHaveBegun) {
    // 91 is the abandon price at level 10, 1 + 3 x 3 x 10, so a comparison that demanded more than
    // the price would leave the button dead.
    PlayHuman(10, BigNumber::zero, BigNumber{91});
    ASSERT_TRUE(OpenSoul());
    host().Step();
    EXPECT_EQ(host().TextAt(At("soulLevelText")), "Soul (Level 10 )");
    EXPECT_EQ(host().TextAt(At("travel/travelRewardText")), "You will be granted with\n22  Human Coins.");
    EXPECT_EQ(host().TextAt(At("travel/soulTravelButton/soulTravelCostText")),
              "Cost: " + TravelCost(10).ToString());
    EXPECT_EQ(host().TextAt(At("abandon/soulAbandonButton/soulAbandonCostText")), "Cost: 91 \nGoddess Coins");
    const std::string reward = host().TextAt(At("abandon/abandonRewardText"));
    // Eleven steps of 10%, since level 0 already counts as the first. The lines are searched for
    // one by one because the text also lists the other bonuses that have begun.
    EXPECT_NE(reward.find("- +110% production of every building\n"), std::string::npos) << reward;
    EXPECT_NE(reward.find("- +5 automatic taps per second\n"), std::string::npos)
        << "capped at 5: " << reward;
    EXPECT_NE(reward.find("- +6 mana regeneration per second\n"), std::string::npos) << reward;
    EXPECT_TRUE(host().Interactable(Abandon)) << "91 goddess coins are exactly the threshold";
}

TEST_F(SoulWindowTest, TheSoulPointsShowOnlyWhileHeld) {
    PlayerData data;
    // Production points count tenths of a percent: 205 reads as 20.5%. The regeneration and
    // automatic taps below are shown as they are.
    data.Points[static_cast<std::size_t>(PointType::SoulTotalProduction)] = 205;
    data.Points[static_cast<std::size_t>(PointType::SoulManaRegen)] = 3;
    data.Points[static_cast<std::size_t>(PointType::SoulAutoTapPerSecond)] = 2;
    // This point has no line in the panel. Its value is not 0, and the count of the panel's
    // children further down would reveal a line added for it.
    data.Points[static_cast<std::size_t>(PointType::SoulDisenchantRate)] = 40;
    PlayHuman(3, BigNumber::zero, BigNumber::zero, data);
    ASSERT_TRUE(OpenSoul());
    EXPECT_FALSE(host().Visible(Stats));
    // Points the record leaves unset must still have their line and read 0.
    const std::vector<std::pair<const char*, const char*>> lines = {
        {"totalProdStat", "Total building production: 20.5%"},
        {"offlineProdStat", "Offline production: 0%"},
        {"expedRewardQualityStat", "Expedition reward quality: 0%"},
        {"factionCoinDropStat", "Faction coin drop: 0%"},
        {"autotpsStat", "Auto Tap Per Second (TPS): 2"},
        {"tapProductionStat", "Tap production: 0"},
        {"ancientCoinDrop", "Ancient coin drop: 0%"},
        {"manaBaseStat", "Base mana: 0"},
        {"manaRegenStat", "Mana regeneration: 3/s"},
    };
    // A finger on the button: shown until it lifts.
    host().Runtime().PointerDown(7, true, {540, 900}, Id(Hold));
    // Several frames pass with the finger down, so the panel has to stay up and not just flash.
    host().Step(3);
    ASSERT_TRUE(host().Visible(Stats));
    for (auto [field, text] : lines)
        EXPECT_EQ(host().TextAt(std::string(Stats) + "/" + field), text);
    EXPECT_EQ(host().Node(Stats)->children.size(), lines.size()) << "no line for the disenchant rate";
    // The release names the finger and a position but no node: the number 7 ties it to the press.
    host().Runtime().PointerUp(7, {540, 900});
    host().Step(2);
    EXPECT_FALSE(host().Visible(Stats));
    // A cancelled touch hides it too; a finger that goes down elsewhere shows nothing.
    host().Runtime().PointerDown(8, true, {540, 900}, Id(Hold));
    host().Step(2);
    EXPECT_TRUE(host().Visible(Stats));
    host().Runtime().PointerCancel(8);
    host().Step(2);
    EXPECT_FALSE(host().Visible(Stats));
    // The position is the same as before and only the node differs, so the node under the finger
    // decides, not the coordinates.
    host().Runtime().PointerDown(9, true, {540, 900}, Id(At("soulLevelText")));
    host().Step(2);
    EXPECT_FALSE(host().Visible(Stats));
    // Finger 9 is lifted so that no touch is still down when the mouse part begins.
    host().Runtime().PointerUp(9, {540, 900});
    // The mouse: down on the button, up anywhere.
    host().Runtime().PointerDown(0, false, {540, 900}, Id(Hold));
    host().Step();
    EXPECT_TRUE(host().Visible(Stats));
    host().Runtime().PointerUp(-1, {10, 10}); // the host names the mouse -1
    host().Step();
    EXPECT_FALSE(host().Visible(Stats));
    // Closing the window under the finger leaves no panel behind.
    host().Runtime().PointerDown(10, true, {540, 900}, Id(Hold));
    host().Step();
    // Finger 10 is never lifted, so the closing itself has to end the hold. The half second after
    // it lets the window finish closing before it is opened again.
    soul().CloseWindow();
    host().Advance(0.5);
    ASSERT_TRUE(OpenSoul());
    EXPECT_FALSE(host().Visible(Stats));
}

TEST_F(SoulWindowTest, ADoubleTravelPaysOnceAndTheChoiceKeepsTheSettings) {
    PlayerData data;
    // Both settings differ from a fresh record, so losing them in the travel would show.
    data.SoundMute = true;
    data.BuyCountIndex = 1;
    // The gold covers two travels, so a lack of money cannot be what stops the second one.
    PlayHuman(0, TravelCost(0) + TravelCost(0), BigNumber::zero, data);
    ASSERT_TRUE(host().audio.muted);
    ASSERT_TRUE(OpenSoul());
    // Two presses in one frame, then one more in the next.
    host().Runtime().Click(Id(Travel));
    host().Runtime().Click(Id(Travel));
    host().Step();
    // Calls the method directly, past the button, so the refusal must come from the travel itself
    // and not from a button that has gone dead.
    soul().SoulTravel();
    // One travel at level 0 grants 1 coin; a second payment would make it 2, and the flag below
    // would count 2 as well.
    EXPECT_EQ(Amount(CurrencyType::HumanCoin), BigNumber{1});
    EXPECT_EQ(player().GetFlag("soulTravel"), BigNumber::one);
    // Two prices were stored and one travel was paid, yet nothing remains: the travel clears the
    // gold instead of just subtracting the price.
    EXPECT_EQ(Amount(CurrencyType::NormalCoin), BigNumber::zero);
    // The game without a faction: its windows closed, the task bar gone, the choice open.
    host().Advance(0.5);
    EXPECT_FALSE(host().Visible(SoulWindowPath));
    EXPECT_FALSE(host().Visible("UI/Taskbar"));
    EXPECT_TRUE(factionChoice().IsOpen());
    EXPECT_EQ(Stored()->Faction, FactionType::None) << "written at once";
    EXPECT_EQ(Stored()->LastPlayedTime, host().device.now) << "the new record carries the time";
    // The record and the live game agree about the sound and the buy amount.
    EXPECT_TRUE(player().Data.SoundMute);
    EXPECT_TRUE(host().audio.muted);
    EXPECT_EQ(player().Data.BuyCountIndex, 1);
    // Index 1 stands for buying 10 at a time; the live game must hold the amount that belongs to
    // the index in the record.
    EXPECT_EQ(game().BuyCount, BigNumber{10});
    // Another window neither closes the choice nor makes the task bar come back.
    scene.ui.settingsWindow->OpenWindow();
    host().Advance(0.5);
    scene.ui.settingsWindow->CloseWindow();
    host().Advance(0.5);
    EXPECT_TRUE(factionChoice().IsOpen());
    EXPECT_FALSE(host().Visible("UI/Taskbar"));
}

TEST_F(SoulWindowTest, AnAbandonmentBelowItsThresholdDoesNothingAndOneAboveItHappensOnce) {
    // The price at level 4 is 1 + 1 x 1 x 4 = 5, so 4 coins are one short.
    PlayHuman(4, BigNumber::zero, BigNumber{4});
    ASSERT_TRUE(OpenSoul());
    // Called past the disabled button, so the method has to check the price on its own; level and
    // coins must stay as they were.
    soul().SoulAbandon();
    EXPECT_EQ(player().GetSoulLevel(), BigNumber{4});
    EXPECT_EQ(Amount(CurrencyType::GoddessCoin), BigNumber{4});
    EXPECT_FALSE(host().Interactable(Abandon));
    game().AddCurrency(BigNumber{1}, CurrencyType::GoddessCoin);
    host().Step();
    ASSERT_TRUE(host().Interactable(Abandon)) << "5 goddess coins at level 4";
    // Both clicks reach the game before the next frame can disable the button. A second
    // abandonment would show as level 6 or a flag of 2.
    host().Runtime().Click(Id(Abandon));
    host().Runtime().Click(Id(Abandon));
    host().Step();
    EXPECT_EQ(player().GetSoulLevel(), BigNumber{5});
    EXPECT_EQ(player().GetFlag("soulAbandon"), BigNumber::one);
    EXPECT_EQ(Amount(CurrencyType::GoddessCoin), BigNumber::zero);
    // The fresh mana is kept: the soul mana was copied, not set over it.
    EXPECT_EQ(player().GetExactPointValue(PointType::Mana), 100);
    EXPECT_EQ(player().GetExactPointValue(PointType::SoulMana), 40);
}

TEST_F(SoulWindowTest, AStartAfterAKillPaysTheTimeSinceTheChoice) {
    PlayHuman(0, TravelCost(0), BigNumber::zero);
    ASSERT_TRUE(OpenSoul());
    ASSERT_TRUE(host().Click(Travel));
    ASSERT_TRUE(host().StepUntil([this] { return factionChoice().IsOpen(); }, 2));
    // Ten minutes pass while the choice is open. They belong to no faction and must not be paid
    // later.
    host().AddWallClock(600);
    ASSERT_TRUE(Choose(FactionType::Elf));
    // Read right after the question is accepted, before the reload runs. The stored time must
    // equal this one and not the time of the travel, 600 s earlier.
    const std::int64_t chosen = host().device.now;
    ASSERT_TRUE(FinishReload());
    EXPECT_EQ(Stored()->LastPlayedTime, chosen);
    // Some production, then the tab dies two hours later without a pause.
    player().Data.BuildingsCount[0].data = BigNumber::From(1000);
    // The count was written straight into the player's data, past any purchase, so the totals are
    // refreshed by hand.
    game().RefreshTotalEfficiency();
    // A kill keeps just what is durable in the store, so without this save the new buildings would
    // be lost with the tab.
    player().Save();
    // Kill carries the device's clock over to the new host, so the next start sees these two
    // hours.
    host().AddWallClock(7200);
    Kill();
    ASSERT_TRUE(host().StepUntil([this] { return scene.welcomeAgainWindow->IsOpen(); }, 3));
    // The first 120 s of an absence are not paid, which leaves 7080 s. Counting from the travel
    // would add the ten minutes of the choice and give 7680 s.
    EXPECT_EQ(scene.welcomeAgainWindow->earnCurrency.at(0).Value,
              game().GetOfflineProductionValue(7200 - 120))
        << "the time away is counted from the choice";
}

TEST_F(SoulWindowTest, TheFullResetLeavesNothingAndTheMusicFollowsTheNewRecord) {
    PlayerData data;
    // The record gets something of each kind the reset must clear: a setting, an artefact,
    // achievement progress, a soul point and currencies, on top of a soul level of 7.
    data.SoundMute = true;
    data.Artefacts.push_back({});
    data.Achievements[3].progress = 2;
    data.Points[static_cast<std::size_t>(PointType::SoulMana)] = 30;
    data.Currencies[static_cast<std::size_t>(CurrencyType::Gem)].Value = BigNumber{90};
    PlayHuman(7, BigNumber{5}, BigNumber{5}, data);
    ASSERT_TRUE(ResetFromSettings());
    ASSERT_TRUE(host().StepUntil([this] { return factionChoice().IsOpen(); }, 2));
    EXPECT_EQ(player().GetSoulLevel(), BigNumber::zero);
    EXPECT_TRUE(player().Data.Artefacts.empty());
    EXPECT_EQ(player().GetAchievementProgress(3), 0);
    EXPECT_EQ(player().GetExactPointValue(PointType::SoulMana), 0);
    // Walks every currency by its index, so one added later is covered too; the index is printed
    // on failure.
    for (int c = 0; c < PlayerData::CurrencyCount; ++c)
        EXPECT_EQ(Amount(static_cast<CurrencyType>(c)), BigNumber::zero) << c;
    // Unlike a soul travel, the full reset drops the settings as well. The audio has to follow at
    // once, or the game would stay silent while its record says the sound is on.
    EXPECT_FALSE(player().Data.SoundMute);
    EXPECT_FALSE(host().audio.muted);
    // The store is checked beside the live player: an old record left there would bring level 7
    // back at the next start.
    EXPECT_EQ(Stored()->Soul, BigNumber::zero);
}

} // namespace
