/*
 * Tests the arithmetic behind armies without a running game: batch prices, a unit's statistics,
 * sums of signed values, and the shrinking of an army. Units are made by hand, and the tests that
 * need a player write unit counts straight into its data. Signed values are kept as a magnitude
 * and a separate flag, so many checks look at both parts and make sure that zero never carries the
 * negative flag.
 */
#include <gtest/gtest.h>

#include "game/army/Army.hpp"
#include "game/player/Player.hpp"
#include "tests/unit/player/PlayerFixture.hpp"

namespace {

// Price 10 and step 2 are fixed here, and the expected prices in the cases below depend on them.
// The faction is Orc, which the army test matches with its player.
Unit MakeUnit(int id, float strength, float rapidity = 0, float greediness = 0) {
    Unit u;
    u.Id = static_cast<std::int16_t>(id);
    u.Faction = FactionType::Orc;
    u.DefaultStatistics = {strength, rapidity, greediness};
    u.Price = {10, BigNumberPostfix::none};
    u.PriceIncreasePerLevel = {2, BigNumberPostfix::none};
    return u;
}

// --- batch prices ---------------------------------------------------------------------------------

struct PriceCase {
    // Units already owned raise the starting price: with 3 owned the next one costs 10 + 3 * 2 =
    // 16.
    int owned;
    int buyCount;
    // In thousandths of the sum: 100 takes 190 down to 171. 999 would leave 0.19, which is charged
    // as 1. From 1000 on the batch is free, and a negative value takes nothing off.
    int reduce;
    BigNumber price;
};

class BatchPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(BatchPriceTest, SumsTheBatchsSinglePricesLessTheReduction) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(MakeUnit(0, 1).GetUnitPrice(BigNumber::From(c.owned), BigNumber::From(c.buyCount), c.reduce),
              c.price);
}

// Price 10, step 2.
INSTANTIATE_TEST_SUITE_P(
    Units, BatchPriceTest,
    ::testing::Values(PriceCase{0, 1, 0, BigNumber{10}},
                      // 10 + 12 + ... + 28.
                      PriceCase{0, 10, 0, BigNumber{190}}, PriceCase{0, 10, 100, BigNumber{171}},
                      PriceCase{0, 10, -50, BigNumber{190}}, PriceCase{0, 10, 999, BigNumber{1}},
                      PriceCase{0, 10, 1000, BigNumber::zero}, PriceCase{0, 10, 25000, BigNumber::zero},
                      // Units 4 to 13: 16 + ... + 34.
                      PriceCase{3, 10, 0, BigNumber{250}}));

TEST(BatchPriceTest, CountsBeyondAnIntegerStayHugeInsteadOfWrapping) {
    const Unit unit = MakeUnit(0, 1);
    // 10^15 owned, batches of 10^9: about 10^9 * 2 * 10^15, through no 32-bit integer.
    const BigNumber owned{0, 0, 0, 0, 0, 1};
    const BigNumber batch{0, 0, 0, 1};
    const BigNumber price = unit.GetUnitPrice(owned, batch, 0);
    // The price step of 2 times 10^15 owned times 10^9 bought gives 2 * 10^24; the other terms are
    // too small to show in two decimals.
    EXPECT_EQ(price.ToString(), "2.00 N ");
    EXPECT_GT(unit.GetUnitPrice(owned + owned, batch, 0), price);
    // At the very top the price saturates, never falls back to something small.
    EXPECT_GE(BigNumber::GetBiggestPostfix(unit.GetUnitPrice(BigNumber::Largest(), batch, 0)),
              BigNumberPostfix::E);
}

// --- statistics -------------------------------------------------------------------------------------

TEST(UnitStatTest, WholePerUnitValuesTimesTheCountWithTheirSign) {
    Unit u = MakeUnit(0, 2.5f, -3, 999999);
    // The fraction is cut per unit before multiplying; cutting it afterwards would give 25.
    EXPECT_EQ(u.GetUnitStat(BigNumber{10}, UnitStats::Strength).Value, BigNumber{20}) << "2.5 counts as 2";
    const BigNumberSigned slow = u.GetUnitStat(BigNumber{10}, UnitStats::Rapidity);
    EXPECT_EQ(slow.Value, BigNumber{30});
    EXPECT_TRUE(slow.Signed);
    EXPECT_EQ(slow.ToString(), "-30 ");
    EXPECT_FALSE(u.GetUnitStat(BigNumber::zero, UnitStats::Rapidity).Signed) << "no units, no negative zero";
    // 999,999 per unit times 10^24 units.
    const BigNumber many{0, 0, 0, 0, 0, 0, 0, 0, 1};
    // Just under 10^30, so the highest group of three digits is the one for 10^27, which D names.
    EXPECT_EQ(BigNumber::GetBiggestPostfix(u.GetUnitStat(many, UnitStats::Greediness).Value),
              BigNumberPostfix::D);
}

struct SignCase {
    int sum;
    int term;
    int result;
};

class SignRuleTest : public ::testing::TestWithParam<SignCase> {};

// Splits an int into magnitude and flag; 0 gets no flag.
BigNumberSigned Signed(int v) {
    return {BigNumber::From(v < 0 ? -v : v), v < 0};
}

TEST_P(SignRuleTest, AddsSignedTermsAndZeroIsNeverNegative) {
    const SignCase& c = GetParam();
    BigNumberSigned sum = Signed(c.sum);
    // Accumulate changes its first argument in place, so the result is read from sum.
    Army::Accumulate(sum, Signed(c.term));
    EXPECT_EQ(sum.Value, BigNumber::From(c.result < 0 ? -c.result : c.result));
    EXPECT_EQ(sum.Signed, c.result < 0);
}

// Covers equal and opposite signs with either side larger, and both ways of cancelling to 0, where
// a leftover flag from the larger or earlier term would show.
INSTANTIATE_TEST_SUITE_P(Army, SignRuleTest,
                         ::testing::Values(SignCase{5, 3, 8}, SignCase{5, -3, 2}, SignCase{3, -5, -2},
                                           SignCase{5, -5, 0}, SignCase{-5, -3, -8}, SignCase{-5, 3, -2},
                                           SignCase{-3, 5, 2}, SignCase{-5, 5, 0}, SignCase{0, -4, -4}));

class ArmyTest : public PlayerTest {
protected:
    Player& player = MakePlayer();
    // Writes only the stored count; the army's totals don't follow until SetArmyStats runs.
    void SetCount(FactionType f, int id, int count) {
        player.Data.Units[static_cast<std::size_t>(f)].data[static_cast<std::size_t>(id)].data =
            BigNumber::From(count);
    }
};

TEST_F(ArmyTest, TheArmySumsItsFactionsListInOrderAndANegativeStatisticCountsAsZero) {
    player.Data.Faction = FactionType::Orc;
    SetCount(FactionType::Orc, 0, 10);
    SetCount(FactionType::Orc, 1, 10);
    // Another faction's units are not on the list.
    SetCount(FactionType::Elf, 0, 1000);
    // Counts must be set before this call, which sums them. Strength is 10 * -3 + 10 * 2 = -10:
    // the raw value keeps the sign, while GetArmyStat gives zero. The 1000 Elves would show in the
    // total of 20 if they were counted.
    Army::SetArmyStats(player, {MakeUnit(0, -3, 1, 0), MakeUnit(1, 2, 1, 0)});
    EXPECT_EQ(player.ArmyTotalCount, BigNumber{20});
    const BigNumberSigned strength = Army::GetArmyStatRaw(player, UnitStats::Strength);
    EXPECT_EQ(strength.ToString(), "-10 ");
    EXPECT_EQ(Army::GetArmyStat(player, UnitStats::Strength), BigNumber::zero);
    EXPECT_EQ(Army::GetArmyStat(player, UnitStats::Rapidity), BigNumber{20});
    EXPECT_FALSE(Army::GetArmyStatRaw(player, UnitStats::Greediness).Signed);
}

// Fractions are not simply dropped: 70 percent of 7 is 4.9 and keeps 5. Percentages outside 0 to
// 100 act like the nearest end, so 250 keeps all 13 and -5 keeps none.
struct ShrinkCase {
    int count;
    int percent;
    int kept;
};

class ClearUnitsTest : public ArmyTest, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(ClearUnitsTest, KeepsThatPercentOfEveryCountOfThePlayersFaction) {
    const ShrinkCase& c = GetParam();
    player.Data.Faction = FactionType::Human;
    // Two slots far apart show that the shrinking goes beyond the first unit.
    for (int id : {0, 31})
        SetCount(FactionType::Human, id, c.count);
    // A control value: the same count in another faction has to come through unchanged.
    SetCount(FactionType::Undead, 0, c.count);
    Army::ClearUnits(player, c.percent);
    for (int id : {0, 31})
        EXPECT_EQ(player.GetUnitLevel(FactionType::Human, id), BigNumber::From(c.kept)) << id;
    EXPECT_EQ(player.GetUnitLevel(FactionType::Undead, 0), BigNumber::From(c.count)) << "another faction's";
}

INSTANTIATE_TEST_SUITE_P(Army, ClearUnitsTest,
                         ::testing::Values(ShrinkCase{10, 50, 5}, ShrinkCase{7, 70, 5},
                                           ShrinkCase{100, 90, 90}, ShrinkCase{13, 0, 0},
                                           ShrinkCase{13, 100, 13}, ShrinkCase{13, 250, 13},
                                           ShrinkCase{13, -5, 0}));

} // namespace
