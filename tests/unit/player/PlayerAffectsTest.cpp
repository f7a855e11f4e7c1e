/*
 * Drives timed affects on a Player through adding, repeating, counting down, removing and
 * reloading, and checks that the bonus an affect put on a point is taken back once and in full.
 * Time passes either through the headless host's clock or by calling CountDownAffects directly for
 * a single tick. A bonus lives in two places, the affect's own value and the player's point table,
 * so the tests compare both as they change.
 */
#include "tests/unit/player/PlayerFixture.hpp"

#include <limits>

namespace {

constexpr PointType Tap = PointType::TapProductionOfTotalPct;

TEST_F(PlayerTest, RepeatedAffectsExtendAndStackOrOverride) {
    struct Case {
        bool bonusOverride;
        int value, pointRaise;
    };
    // The duration adds up in both cases, 30 + 30 = 60. Only the value depends on the flag: with
    // override the second 50 replaces the first, without it they stack to 100.
    for (const Case& c : {Case{true, 50, 50}, Case{false, 100, 100}}) {
        // Assigning alone would build the new host while the old one still exists; the reset
        // destroys the old one first.
        host.reset();
        host = std::make_unique<Testing::HeadlessHost>(Fast());
        Player& player = MakePlayer();
        player.AddAffect(AffectType::TapMeTheMoneyDuration, 30, Tap, 50, false, c.bonusOverride);
        player.AddAffect(AffectType::TapMeTheMoneyDuration, 30, Tap, 50, true, c.bonusOverride);
        ASSERT_EQ(player.Data.Affects.size(), 1u);
        const Affect a = player.GetAffectData(AffectType::TapMeTheMoneyDuration);
        EXPECT_EQ(a.duration, 60);
        EXPECT_EQ(a.value, c.value);
        EXPECT_TRUE(a.workOffline);
        EXPECT_EQ(player.GetExactPointValue(Tap), c.pointRaise);
        EXPECT_EQ(player.GetAffectValue(AffectType::TapMeTheMoneyDuration), static_cast<float>(c.value));
        // Ending it gives back exactly what it holds.
        EXPECT_TRUE(player.RemoveAffect(AffectType::TapMeTheMoneyDuration));
        EXPECT_EQ(player.GetExactPointValue(Tap), 0);
    }
}

TEST_F(PlayerTest, AnAffectEndsAtTheTickItRunsOutAndTakesItsBonusBack) {
    Player& player = MakePlayer();
    int refreshes = 0;
    player.hooks.refreshTotalEfficiency = [&] { ++refreshes; };
    player.AddAffect(AffectType::HarvestTimeDuration, 1, PointType::TotalProduction, 200, false, true);
    player.AddAffect(AffectType::TapMeTheMoneyDuration, 2, Tap, 30, false, true);
    EXPECT_EQ(player.GetExactPointValue(PointType::TotalProduction), 200);
    host->Advance(0.75);
    EXPECT_TRUE(player.IsAffectActive(AffectType::HarvestTimeDuration));
    // After 0.75 s no tick has come yet. This step brings it: the one-second affect goes from 1 to
    // 0 and ends, the other from 2 to 1.
    host->Step(); // the first tick
    EXPECT_FALSE(player.IsAffectActive(AffectType::HarvestTimeDuration));
    EXPECT_EQ(player.GetExactPointValue(PointType::TotalProduction), 0);
    // The counter has been running since before both adds, so this single call covers the adds and
    // the ending together.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(player.GetAffectLeftDuration(AffectType::TapMeTheMoneyDuration), 1);
    host->Advance(1);
    EXPECT_TRUE(player.Data.Affects.empty());
    EXPECT_EQ(player.GetExactPointValue(Tap), 0);
    EXPECT_EQ(refreshes, 1); // not a building-efficiency point
    // Looking up an affect that is not running is no error: it yields a blank one with type None
    // and no duration.
    const Affect none = player.GetAffectData(AffectType::TapMeTheMoneyDuration);
    EXPECT_EQ(none.type, AffectType::None);
    EXPECT_EQ(none.duration, 0);
    EXPECT_EQ(player.GetAffectValue(AffectType::TapMeTheMoneyDuration), 0.0f);
}

TEST_F(PlayerTest, RapiditySkillEndsTheExpeditionAtTheNextTick) {
    for (bool rapidity : {false, true}) {
        host.reset();
        host = std::make_unique<Testing::HeadlessHost>(Fast());
        Player& player = MakePlayer();
        player.AddAffect(AffectType::Expedition, 3600, PointType::None, 0, true, true);
        if (rapidity)
            player.AddAffect(AffectType::ExpeditionSkillRapidity, 60, PointType::None, 0, false, true);
        // One countdown takes 3600 to 3599 when the expedition runs alone. With the skill active
        // the same countdown ends it, however much time was left.
        player.CountDownAffects();
        EXPECT_EQ(player.IsAffectActive(AffectType::Expedition), !rapidity);
        if (!rapidity) {
            EXPECT_EQ(player.GetAffectLeftDuration(AffectType::Expedition), 3599);
        }
    }
}

TEST_F(PlayerTest, RemovingAnAffectTwiceGivesItsBonusBackOnce) {
    Player& player = MakePlayer();
    player.SetPoint(Tap, 500);
    player.AddAffect(AffectType::CoinReaperDuration, 30, Tap, 100, false, true);
    const Affect held = player.GetAffectData(AffectType::CoinReaperDuration);
    // The list grows (and moves) after the copy was taken.
    for (int k = 2; k < 27; ++k)
        if (k != static_cast<int>(AffectType::CoinReaperDuration))
            player.AddAffect(static_cast<AffectType>(k), 10, PointType::None, 0, false, true);
    EXPECT_TRUE(player.RemoveAffect(held));
    EXPECT_EQ(player.GetExactPointValue(Tap), 500);
    EXPECT_FALSE(player.RemoveAffect(held));
    EXPECT_FALSE(player.RemoveAffect(AffectType::CoinReaperDuration));
    EXPECT_EQ(player.GetExactPointValue(Tap), 500);
    // The loop covers 2 to 26, which is 25 kinds, and skips one. With the held affect gone, 24
    // remain.
    EXPECT_EQ(player.Data.Affects.size(), 24u);
    // A new affect of the same kind is another affect: the old copy does not name it.
    player.AddAffect(AffectType::CoinReaperDuration, 30, Tap, 100, false, true);
    EXPECT_FALSE(player.RemoveAffect(held));
    // 500 + 100 from the new affect; had the old copy matched it, the point would be back at 500.
    EXPECT_EQ(player.GetExactPointValue(Tap), 600);
}

TEST_F(PlayerTest, AnOlderCopyEndsTheAffectWithWhatItHoldsNow) {
    Player& player = MakePlayer();
    player.AddAffect(AffectType::BruteMoneyDuration, 30, Tap, 50, false, false);
    const Affect early = player.GetAffectData(AffectType::BruteMoneyDuration);
    player.AddAffect(AffectType::BruteMoneyDuration, 30, Tap, 50, false, false);
    EXPECT_EQ(player.GetExactPointValue(Tap), 100);
    // The copy still says 50 while the running affect holds 100. Refunding the copy's value would
    // leave 50 behind.
    EXPECT_TRUE(player.RemoveAffect(early));
    EXPECT_EQ(player.GetExactPointValue(Tap), 0);
}

TEST_F(PlayerTest, CodeRunWhileAnAffectEndsMayEndAnotherWithoutDoubleRefunds) {
    Player& player = MakePlayer();
    player.AddAffect(AffectType::HarvestTimeDuration, 1, PointType::BuildingProductionTier2, 40, false, true);
    player.AddAffect(AffectType::CoinReaperDuration, 1, Tap, 70, false, true);
    player.SetPoint(Tap, 100); // 70 of it belong to the affect
    // The production refresh of the first ending ends the second one itself.
    player.hooks.refreshTotalEfficiency = [&] { player.RemoveAffect(AffectType::CoinReaperDuration); };
    // Both affects run out in this one pass, so the hook removes an entry while the countdown is
    // still working through the list.
    player.CountDownAffects();
    EXPECT_TRUE(player.Data.Affects.empty());
    EXPECT_EQ(player.GetExactPointValue(PointType::BuildingProductionTier2), 0);
    // 100 - 70 = 30. A second refund of the same affect would give -40.
    EXPECT_EQ(player.GetExactPointValue(Tap), 30);
}

TEST_F(PlayerTest, ARepeatedAffectKeepsItsBonusOnItsOwnPoint) {
    Player& player = MakePlayer();
    player.AddAffect(AffectType::TapMeTheMoneyDuration, 30, Tap, 50, false, true);
    // The override changes the value from 50 to 80, but the point named here is ignored because
    // the running affect already has its bonus on Tap.
    player.AddAffect(AffectType::TapMeTheMoneyDuration, 30, PointType::TotalProduction, 80, false, true);
    EXPECT_EQ(player.GetExactPointValue(PointType::TotalProduction), 0);
    EXPECT_EQ(player.GetExactPointValue(Tap), 80);
    EXPECT_TRUE(player.RemoveAffect(AffectType::TapMeTheMoneyDuration));
    EXPECT_EQ(player.GetExactPointValue(Tap), 0);
    // One that carried no bonus takes the point it is given, and gives it back at the end.
    player.AddAffect(AffectType::Expedition, 30, PointType::None, 0, false, true);
    player.AddAffect(AffectType::Expedition, 30, PointType::ExpeditionChance, 5, false, true);
    EXPECT_EQ(player.GetExactPointValue(PointType::ExpeditionChance), 5);
    EXPECT_TRUE(player.RemoveAffect(AffectType::Expedition));
    EXPECT_EQ(player.GetExactPointValue(PointType::ExpeditionChance), 0);
}

TEST_F(PlayerTest, DurationsAndValuesStayWithin32Bits) {
    Player& player = MakePlayer();
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    player.AddAffect(AffectType::BigAdvertCooldown, max, PointType::None, max, false, false);
    // Adding max twice must stop at max and not wrap to a negative number, which would end the
    // cooldown.
    player.AddAffect(AffectType::BigAdvertCooldown, max, PointType::None, max, false, false);
    EXPECT_EQ(player.GetAffectLeftDuration(AffectType::BigAdvertCooldown), max);
    EXPECT_EQ(player.GetAffectData(AffectType::BigAdvertCooldown).value, max);
    player.AddAffect(AffectType::LowAdvertCooldown, -max, PointType::None, 0, false, false);
    player.AddAffect(AffectType::LowAdvertCooldown, -max, PointType::None, 0, false, false);
    // -max twice is -4294967294, held at the lowest 32-bit value, -2147483648.
    EXPECT_EQ(player.GetAffectLeftDuration(AffectType::LowAdvertCooldown), -max - 1);
    // Counting down from the lowest value must not wrap round to a huge positive duration.
    player.CountDownAffects();
    EXPECT_FALSE(player.IsAffectActive(AffectType::LowAdvertCooldown));
}

TEST_F(PlayerTest, RunningAffectsSurviveARestart) {
    PlayerData d;
    d.Affects = {{AffectType::Expedition, PointType::None, 0, 500, true},
                 {AffectType::CoinReaperDuration, Tap, 40, 20, false}};
    // The stored point already includes the affect's 40. Loading must not add it again, or
    // removing the affect would leave 40 instead of 0.
    d.Points[static_cast<int>(Tap)] = 40;
    Store(d);
    Player& player = MakePlayer();
    EXPECT_EQ(player.GetAffectLeftDuration(AffectType::Expedition), 500);
    EXPECT_TRUE(player.RemoveAffect(player.GetAffectData(AffectType::CoinReaperDuration)));
    EXPECT_EQ(player.GetExactPointValue(Tap), 0);
}

} // namespace
