/*
 * Checks what a returning player is paid for time away, what the welcome window says about it, and
 * how that time is charged to running effects. Most tests build a record with Producer, then
 * Return stores it with the consent, starts the game and loads it, after which gold, window texts
 * and LastPlayedTime are compared. Others ask for a payout directly, or hide the page and bring it
 * back. The device clock is moved with AddWallClock, apart from the frames, so an absence of hours
 * needs no stepping.
 */
#include <numeric>

#include "game/flow/Currency.hpp"
#include "tests/unit/flow/GameFixture.hpp"

using namespace Testing;

namespace {

// Root of the window's paths. It is wrapped in std::string wherever a child path is appended,
// because two C strings cannot be added.
constexpr const char* Welcome = "UI/Windows/WelcomeAgainWindow";

// An Orc player whose ten levels of the fourth building make exactly 1,000 gold a second.
class OfflineTest : public GameTest {
protected:
    // The building index counts from zero, so 3 is the fourth building. A lastPlayedAgo of 0
    // leaves the record as one that was never paused. Offline points work in thousandths: 500
    // raises the pay by half.
    PlayerData Producer(std::int64_t lastPlayedAgo, int offlinePoints = 0) {
        PlayerData data = Record(FactionType::Orc, lastPlayedAgo);
        data.BuildingsCount[3].data = BigNumber{20};
        data.Points[static_cast<std::size_t>(PointType::OfflineProduction)] = offlinePoints;
        return data;
    }
    // Consent and record must be stored before Start, which builds the scene that reads them. When
    // Load returns, the check for time away has already been made, so callers can compare gold at
    // once.
    void Return(const PlayerData& data) {
        StoreConsent();
        StoreRecord(data);
        Start();
        Load();
    }
    std::string WelcomeText() { return host.TextAt(std::string(Welcome) + "/earnMoneyText"); }
    // Ends in a line break because the window lists one currency per line; the expected text for
    // several currencies is these lines joined.
    static std::string Line(const BigNumber& value, CurrencyType type) {
        return "+ " + value.ToString() + " " + std::string(Currency::GetCurrencyName(type)) + "\n";
    }
};

struct AwayCase {
    std::int64_t away;
    int offlinePoints;
    std::int64_t gold; // 0: nothing paid, nothing shown
};
class OfflinePayoutTest : public OfflineTest, public ::testing::WithParamInterface<AwayCase> {};

// Away time is paid past the first 120 s, at a tenth of the production, at most for a day.
TEST_P(OfflinePayoutTest, ReturningPaysTheTimeAwayOnceAndShowsIt) {
    const AwayCase c = GetParam();
    const PlayerData data = Producer(c.away, c.offlinePoints);
    Return(data);
    // The gold in the table rests on this rate, so the test stops here if the building's
    // production changes.
    ASSERT_EQ(PlayerFaction()->earnPerSecond, BigNumber::From(1000));
    EXPECT_EQ(Gold(), BigNumber::From(c.gold));
    if (c.gold == 0) {
        EXPECT_FALSE(host.Visible(Welcome));
        // An absence that paid nothing is not used up: the stored time stays as it was.
        EXPECT_EQ(player().Data.LastPlayedTime, data.LastPlayedTime);
        return;
    }
    EXPECT_TRUE(host.Visible(Welcome));
    EXPECT_EQ(WelcomeText(), Line(BigNumber::From(c.gold), CurrencyType::NormalCoin));
    // After a paid absence the window offers the advert in place of the plain accept button.
    EXPECT_TRUE(host.Visible(std::string(Welcome) + "/advertObjects"));
    EXPECT_FALSE(host.Visible(std::string(Welcome) + "/acceptButton"));
    // Moving the time to now is what keeps the same absence from being paid again.
    EXPECT_EQ(player().Data.LastPlayedTime, host.device.now);
    // Once per start: the check does not pay again.
    game().CheckOfflineProductionReward();
    EXPECT_EQ(Gold(), BigNumber::From(c.gold));
}

// The rate is 100 gold a second, a tenth of 1,000. 120 s is still within the unpaid time, and 121
// s pays one second, 100. 1120 s pays 1000 s, 100,000, which 500 offline points raise to 150,000.
// Of 30 hours, 107,880 s remain after the first 120, cut to 86,400 s: 8,640,000.
INSTANTIATE_TEST_SUITE_P(Cases, OfflinePayoutTest,
                         ::testing::Values(AwayCase{100, 0, 0}, AwayCase{120, 0, 0}, AwayCase{121, 0, 100},
                                           AwayCase{1120, 0, 100'000}, AwayCase{1120, 500, 150'000},
                                           // 30 hours: one day is paid.
                                           AwayCase{30 * 3600, 0, 8'640'000},
                                           // A clock that went back pays nothing.
                                           AwayCase{-5000, 0, 0}));

// The window says how long the player was away, and what that time paid a second, or why nothing.
struct ReportCase {
    // Names the case in failure messages and takes no part in the comparison.
    const char* what;
    std::int64_t away;
    BigNumber fourthBuildingLevel; // 20 levels make 1,000 gold a second
    BigNumber firstBuildingLevel;  // 1 gold a second a level
    int offlinePoints;
    const char* awayLine;
    const char* rateLine;
};
class OfflineReportTest : public OfflineTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(OfflineReportTest, TheWindowSaysHowLongAndAtWhatRate) {
    const ReportCase& c = GetParam();
    PlayerData data = Producer(c.away, c.offlinePoints);
    // Replaces the level that Producer set, so a case can also have the first building alone at
    // work.
    data.BuildingsCount[3].data = c.fourthBuildingLevel;
    data.BuildingsCount[0].data = c.firstBuildingLevel;
    Return(data);
    ASSERT_TRUE(host.Visible(Welcome)) << c.what;
    EXPECT_EQ(host.TextAt(std::string(Welcome) + "/awayText"), c.awayLine) << c.what;
    EXPECT_EQ(host.TextAt(std::string(Welcome) + "/rateText"), c.rateLine) << c.what;
}

// The texts are compared letter for letter, so a change of wording in the window has to be made
// here too. Two hours less 120 s is 7080 s, shown as 1 h 58 m; 1120 s is 18 m 40 s away, of which
// 1000 s, or 16 m 40 s, is paid. At 4 gold a second a tenth is 0.4, which is 0 in whole gold; at
// 10 it becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineReportTest,
    ::testing::Values(
        ReportCase{"two hours", 2 * 3600, BigNumber{20}, BigNumber::zero, 0, "You were away for 2 h.",
                   "Paid 100 gold/s for 1 h 58 m: a tenth of your 1.00 K gold/s. The first 2 minutes away "
                   "do not count."},
        ReportCase{"a day and six hours", 30 * 3600, BigNumber{20}, BigNumber::zero, 0,
                   "You were away for 1 d 6 h. Time away pays for 24 h at most.",
                   "Paid 100 gold/s for 1 d: a tenth of your 1.00 K gold/s. The first 2 minutes away do not "
                   "count."},
        ReportCase{"with an offline bonus", 1120, BigNumber{20}, BigNumber::zero, 500,
                   "You were away for 18 m 40 s.",
                   "Paid 150 gold/s for 16 m 40 s: a tenth of your 1.00 K gold/s, raised by your offline "
                   "bonus. The first 2 minutes away do not count."},
        ReportCase{"four gold a second", 2 * 3600, BigNumber::zero, BigNumber{4}, 0, "You were away for 2 h.",
                   "Away, buildings make a tenth of your 4 gold/s in whole gold, which is nothing. From 10 "
                   "gold/s on, they earn while you are away."}));

TEST_F(OfflineTest, AnAbsenceThatEarnedNothingExplainsItAndOffersNoAdvert) {
    PlayerData data = Producer(2 * 3600);
    // Leaves the first building as the sole producer with 4 gold a second: some production, but a
    // tenth of it rounds down to nothing.
    data.BuildingsCount[3].data = BigNumber::zero;
    data.BuildingsCount[0].data = BigNumber{4};
    Return(data);
    ASSERT_TRUE(host.Visible(Welcome));
    EXPECT_EQ(Gold(), BigNumber::zero);
    EXPECT_EQ(player().Data.LastPlayedTime, data.LastPlayedTime) << "nothing paid: the time is not taken";
    EXPECT_FALSE(host.Visible(std::string(Welcome) + "/earnMoneyText"));
    EXPECT_FALSE(host.Visible(std::string(Welcome) + "/hint"));
    EXPECT_FALSE(host.Visible(std::string(Welcome) + "/advertObjects"));
    // With nothing to double there is no advert, so the accept button is the way to close the
    // window.
    ASSERT_TRUE(host.Visible(std::string(Welcome) + "/acceptButton"));
    host.Advance(0.5);
    ASSERT_TRUE(host.Click(std::string(Welcome) + "/acceptButton"));
    host.Advance(0.5);
    EXPECT_FALSE(host.Visible(Welcome));
    // The next payout that earns something lists it under its heading, with the advert again.
    SetLevel(3, BigNumber{20});
    // The seconds passed in are paid in full, 1000 × 100 = 100,000: the first two minutes are not
    // taken off here.
    ASSERT_TRUE(game().GiveOfflineProductionReward(1000, false));
    host.Step();
    EXPECT_TRUE(host.Visible(std::string(Welcome) + "/hint"));
    EXPECT_TRUE(host.Visible(std::string(Welcome) + "/advertObjects"));
    EXPECT_EQ(WelcomeText(), Line(BigNumber::From(100'000), CurrencyType::NormalCoin));
}

TEST_F(OfflineTest, WithoutAnyProductionThereIsNothingToExplain) {
    PlayerData data = Producer(2 * 3600);
    // Now no building produces at all, in contrast to the test above, where a small production was
    // worth explaining.
    data.BuildingsCount[3].data = BigNumber::zero;
    Return(data);
    EXPECT_FALSE(host.Visible(Welcome));
}

TEST_F(OfflineTest, ARecordThatWasNeverPausedHasNoAbsenceToPay) {
    PlayerData data = Producer(0);
    // Makes sure that Producer(0) really yields a record without a last-played time, on which the
    // test depends.
    ASSERT_EQ(data.LastPlayedTime, 0);
    Return(data);
    EXPECT_EQ(Gold(), BigNumber::zero);
    EXPECT_FALSE(host.Visible(Welcome));
}

TEST_F(OfflineTest, WithNoFactionNothingIsPaid) {
    PlayerData data = Producer(5000);
    // The record keeps its building and 5000 s of absence, so the missing faction alone is what
    // stops the payment.
    data.Faction = FactionType::None;
    Return(data);
    EXPECT_EQ(Gold(), BigNumber::zero);
    EXPECT_FALSE(host.Visible(Welcome));
}

TEST_F(OfflineTest, TheShopFormPaysTheHoursBoughtWithoutTheGraceAndReportsWhetherItPaid) {
    // Never paused, so the start pays nothing and the gold below comes from the purchase alone.
    Return(Producer(0));
    const std::int32_t lastPlayed = player().Data.LastPlayedTime;
    EXPECT_TRUE(game().GiveOfflineProductionReward(2 * 3600, true));
    // 7200 s × 100 gold, with no 120 s taken off.
    EXPECT_EQ(Gold(), BigNumber::From(720'000));
    // A purchase is no absence, so it must leave the last-played time alone.
    EXPECT_EQ(player().Data.LastPlayedTime, lastPlayed);
    host.Step();
    EXPECT_TRUE(host.Visible(Welcome));
    EXPECT_TRUE(host.Visible(std::string(Welcome) + "/acceptButton"));
    // Bought production is not offered for doubling by an advert.
    EXPECT_FALSE(host.Visible(std::string(Welcome) + "/advertObjects"));
    EXPECT_EQ(WelcomeText(), Line(BigNumber::From(720'000), CurrencyType::NormalCoin));
    EXPECT_EQ(host.TextAt(std::string(Welcome) + "/awayText"), "You bought 2 h of production.");
    EXPECT_EQ(host.TextAt(std::string(Welcome) + "/rateText"),
              "Paid 100 gold/s for 2 h: a tenth of your 1.00 K gold/s.");

    // Nothing to pay: the shop learns it, and can give the gems back.
    SetLevel(3, BigNumber::zero);
    const BigNumber gold = Gold();
    EXPECT_FALSE(game().GiveOfflineProductionReward(2 * 3600, true));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(OfflineTest, WatchingTheAdvertPaysTheListAgain) {
    Return(Producer(1120));
    ASSERT_TRUE(host.Visible(Welcome));
    SetLevel(3, BigNumber::zero); // nothing else earns meanwhile
    ASSERT_TRUE(host.Click(std::string(Welcome) + "/advertObjects/watchAdButton"));
    host.Advance(2);
    ASSERT_TRUE(host.adverts.Finish(Engine::IAdverts::Result::Completed));
    host.Step();
    // The start paid 1000 s × 100 = 100,000 and the advert pays the same again. Production is zero
    // by now, so the second sum comes from the list shown and not from a fresh calculation.
    EXPECT_EQ(Gold(), BigNumber::From(200'000));
}

TEST_F(OfflineTest, OfflineCoinsNeedTheAutoTapperAndFollowTheDropRule) {
    Return(Producer(0));
    player().SetPoint(PointType::FactionCoinDrop, 1000);
    // Without automatic taps there are no offline taps to drop coins, however high the drop point
    // is.
    EXPECT_EQ(game().GetOfflineFactionCoinProductionValue(50'000), BigNumber::zero);
    player().SetPoint(PointType::AutoTapPerSecond, 1);
    // 10,000 offline taps of one coin each, a tenth of them paid.
    EXPECT_EQ(game().GetOfflineFactionCoinProductionValue(50'000), BigNumber::From(1000));
    // Every full 1000 offline points pays the base once more.
    player().SetPoint(PointType::OfflineProduction, 2500);
    // 2500 points hold two full thousands, so the base is paid 1 + 2 = 3 times. The remaining 500
    // add nothing, unlike with gold, where 500 points gave half as much again.
    EXPECT_EQ(game().GetOfflineFactionCoinProductionValue(50'000), BigNumber::From(3000));
    // A drop point so large that a day of it passes 32 bits.
    player().SetPoint(PointType::FactionCoinDrop, 2'000'000'000);
    // 86,400 s are 17,280 taps. The product of taps and drop point is 34,560,000,000,000 and the
    // result 10,368,000,000, both beyond 32 bits; the first factor is 64 bits wide so that the
    // expected value does not overflow either.
    EXPECT_EQ(game().GetOfflineFactionCoinProductionValue(86'400),
              BigNumber::From(std::int64_t{17280} * 2'000'000'000 / 1000 / 10 * 3));

    // Back to one coin a tap and no bonus, so that one payout brings 50,000 × 100 = 5,000,000 gold
    // and 1000 coins of the player's own faction.
    player().SetPoint(PointType::FactionCoinDrop, 1000);
    player().SetPoint(PointType::OfflineProduction, 0);
    ASSERT_TRUE(game().GiveOfflineProductionReward(50'000, true));
    EXPECT_EQ(player().GetCurrencyValue(CurrencyType::OrcCoin), BigNumber::From(1000));
    host.Step();
    // Gold is listed first, the faction coins on the line below it.
    EXPECT_EQ(WelcomeText(), Line(BigNumber::From(5'000'000), CurrencyType::NormalCoin) +
                                 Line(BigNumber::From(1000), CurrencyType::OrcCoin));
}

TEST_F(OfflineTest, WithTheAllFactionsUpgradeTheCoinsAreSharedOut) {
    Return(Producer(0));
    player().ObtainFactionUpgrade(38, FactionType::None);
    player().SetPoint(PointType::AutoTapPerSecond, 1);
    auto factionCoins = [&] {
        std::vector<int> held;
        for (CurrencyType c : {CurrencyType::HumanCoin, CurrencyType::ElvenCoin, CurrencyType::UndeadCoin,
                               CurrencyType::OrcCoin})
            held.push_back(BigNumber::GetInt(player().GetCurrencyValue(c)));
        return held;
    };
    // Two coins earned: three single coins go to factions drawn at random.
    player().SetPoint(PointType::FactionCoinDrop, 100);
    // 1000 s are 200 taps at 0.1 coin each, 20 coins, of which a tenth is 2.
    ASSERT_EQ(game().GetOfflineFactionCoinProductionValue(1000), BigNumber{2});
    ASSERT_TRUE(game().GiveOfflineProductionReward(1000, true));
    std::vector<int> held = factionCoins();
    // Which factions the coins go to is random, so only their sum can be checked.
    EXPECT_EQ(std::accumulate(held.begin(), held.end(), 0), 3);

    // 10 coins: 2 to each faction and the remaining 2 to one of them; no goddess coins.
    for (CurrencyType c :
         {CurrencyType::HumanCoin, CurrencyType::ElvenCoin, CurrencyType::UndeadCoin, CurrencyType::OrcCoin})
        player().SetCurrency(BigNumber::zero, c);
    player().SetPoint(PointType::FactionCoinDrop, 500);
    // 200 taps at half a coin make 100, of which a tenth is 10. The counts were reset to zero
    // above, so coins from the first payout do not mix in.
    ASSERT_EQ(game().GetOfflineFactionCoinProductionValue(1000), BigNumber{10});
    ASSERT_TRUE(game().GiveOfflineProductionReward(1000, true));
    held = factionCoins();
    // The faction that gets the remainder is drawn at random; sorting makes the comparison
    // independent of it.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<int>{2, 2, 2, 4}));
    EXPECT_EQ(player().GetCurrencyValue(CurrencyType::GoddessCoin), BigNumber::zero);
}

TEST_F(OfflineTest, AHiddenPageIsPaidOnItsReturnAndTheSaveHappensWhileHidden) {
    Return(Producer(0));
    // Counted after loading, so that writes made during the start are left out of the difference.
    const std::size_t writes = host.preferences.Count(MemoryPreferences::Op::Set);
    host.Pause(true);
    // Written inside the hide event: a hidden page gets no frames to do it in.
    EXPECT_EQ(host.preferences.Count(MemoryPreferences::Op::Set), writes + 1);
    EXPECT_EQ(player().Data.LastPlayedTime, host.device.now);
    // Hiding sends pause and then loss of focus; the return below sends the two in the same order,
    // with the clock moved between.
    host.Focus(false);
    host.AddWallClock(2 * 3600);
    host.Pause(false);
    host.Focus(true);
    const BigNumber before = Gold();
    // The check comes a set delay after the return, and the extra frame allows for a wait that
    // ends in the frame after its time is up.
    host.Advance(GameManager::OfflineCheckDelay + Frame);
    // 7200 s less the first 120 leave 7080 s, at 100 gold each 708,000.
    EXPECT_EQ(Gold() - before, BigNumber::From(100 * (2 * 3600 - 120)));
    EXPECT_TRUE(host.Visible(Welcome));
    EXPECT_EQ(WelcomeText(), Line(BigNumber::From(100 * (2 * 3600 - 120)), CurrencyType::NormalCoin));
}

TEST_F(OfflineTest, LeavingThePageWritesTheRecordWithTheTimeSoTheNextStartPaysTheAbsence) {
    Return(Producer(0));
    // Gold gained since loading, so finding it in the store shows that quitting wrote the current
    // record and not the one loaded.
    game().AddCurrency(BigNumber{42}, CurrencyType::NormalCoin);
    host.Runtime().Quit();
    // Decoding needs the same crypto and device identifier with which the record was written.
    auto stored = SaveCodec::Decode(host.preferences.Current().at(Player::GameKey), host.crypto,
                                    host.device.identifier);
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->LastPlayedTime, host.device.now);
    EXPECT_EQ(stored.data->Currencies[0].Value, BigNumber{42});
}

TEST_F(OfflineTest, PauseAndFocusBeforeLoadingEndsAreIgnoredSoTheAbsenceIsStillPaid) {
    const PlayerData data = Producer(1120);
    StoreConsent();
    StoreRecord(data);
    Start();
    // One second in, the start-up waits are still running, so the game is not loaded yet.
    host.Advance(1);
    const std::size_t writes = host.preferences.Count(MemoryPreferences::Op::Set);
    host.Background(10);
    // Writing the current time here would wipe out the 1120 s that are still to be paid.
    EXPECT_EQ(player().Data.LastPlayedTime, data.LastPlayedTime);
    EXPECT_EQ(host.preferences.Count(MemoryPreferences::Op::Set), writes);
    Load();
    // The 10 s in the background add to the absence: 1120 + 10 - 120 = 1010 s, at 100 gold each.
    EXPECT_EQ(Gold(), BigNumber::From(100 * 1010));
}

class OfflineAffectsTest : public OfflineTest {
protected:
    std::int32_t Duration(AffectType type) { return player().GetAffectLeftDuration(type); }
};

TEST_F(OfflineAffectsTest, EachSecondAwayIsChargedToOfflineEffectsOnceAndNeverBelowZero) {
    Return(Producer(0));
    player().AddAffect(AffectType::LowAdvertCooldown, 10'000, PointType::None, 0, true, true);
    player().AddAffect(AffectType::BigAdvertCooldown, 1'000, PointType::None, 0, true, true);
    // Differs from the two above in its fifth argument, false, and so keeps its full 10,000 s
    // through the absence.
    player().AddAffect(AffectType::Expedition, 10'000, PointType::None, 0, false, true);

    host.Pause(true);
    host.Focus(false);
    host.AddWallClock(3000);
    host.Pause(false);
    host.Focus(true);
    // 10,000 - 3000. No frame has been stepped since the return, so the charge is made within the
    // pause and focus events themselves.
    EXPECT_EQ(Duration(AffectType::LowAdvertCooldown), 7000);
    EXPECT_EQ(Duration(AffectType::Expedition), 10'000);
    // Not below zero; the next tick ends it.
    EXPECT_EQ(Duration(AffectType::BigAdvertCooldown), 0);

    // A second focus gain for the same absence charges only what came after the first.
    host.Focus(false);
    host.AddWallClock(500);
    // There was no pause this time, yet the 500 s are charged, and the earlier 3000 s are not
    // charged again: 7000 - 500 = 6500.
    host.Focus(true);
    EXPECT_EQ(Duration(AffectType::LowAdvertCooldown), 6500);

    // A clock that went back charges nothing and gives nothing.
    host.Pause(true);
    host.Focus(false);
    // Charging this difference as it stands would lengthen the effect to 106,500 s.
    host.AddWallClock(-100'000);
    host.Pause(false);
    host.Focus(true);
    EXPECT_EQ(Duration(AffectType::LowAdvertCooldown), 6500);
    // 40 frames of 1/32 s are 1.25 s, enough for a tick to come and remove the effect that stands
    // at zero.
    host.Step(40);
    EXPECT_FALSE(player().IsAffectActive(AffectType::BigAdvertCooldown));
}

// The loading screen's seconds are counted by the ticks as they pass; the start charges only the
// absence before it.
TEST_F(OfflineAffectsTest, TheStartUpChargesTheAbsenceOnceWhileTheClockRunsThroughLoading) {
    // 4000 s away against an effect of 5000 s leaves 1000 s when loading begins.
    PlayerData data = Producer(4000);
    Affect cooldown;
    cooldown.type = AffectType::LowAdvertCooldown;
    cooldown.duration = 5000;
    cooldown.workOffline = true;
    data.Affects.push_back(cooldown);
    StoreConsent();
    StoreRecord(data);
    Start();
    // The device clock follows the frames, as it does on a phone.
    const int framesPerSecond = static_cast<int>(1 / host.FrameTime() + 0.5);
    std::int64_t seconds = 0;
    // Gives up after 20 s of frames if loading never ends. Counting from 1 puts the first clock
    // second after 32 full frames.
    for (int frame = 1; !scene.loadManager->isGameLoaded && frame < 20 * framesPerSecond; ++frame) {
        host.Step();
        if (frame % framesPerSecond == 0) {
            host.AddWallClock(1);
            ++seconds;
        }
    }
    ASSERT_TRUE(scene.loadManager->isGameLoaded);
    // If loading took less than a second, the check below could not tell one charge from two.
    ASSERT_GT(seconds, 0);
    // Each second of loading costs exactly one. If the start also charged the clock's advance, the
    // result would be 1000 - 2 × seconds.
    EXPECT_EQ(Duration(AffectType::LowAdvertCooldown), 1000 - seconds);
}

TEST_F(OfflineAffectsTest, TheStartUpChargesTheTimeSinceTheLastPause) {
    PlayerData data = Producer(4000);
    Affect cooldown;
    cooldown.type = AffectType::LowAdvertCooldown;
    cooldown.duration = 5000;
    cooldown.workOffline = true;
    data.Affects.push_back(cooldown);
    Return(data);
    // 4000 s away, and the ticks of the few seconds of loading.
    EXPECT_LE(Duration(AffectType::LowAdvertCooldown), 1000);
    // The bound leaves room for up to four ticks during loading.
    EXPECT_GE(Duration(AffectType::LowAdvertCooldown), 996);
}

} // namespace
