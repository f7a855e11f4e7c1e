/*
 * Checks the arithmetic behind artefacts without starting a game: how a bonus grows with level and
 * is worded, what rarity decides, and which bonuses count as production. The bonus and rarity
 * tests run from tables, with each row holding the inputs and the expected results. Bonuses and
 * artefacts are built in place with just the fields the rule needs, so no catalogue or player
 * record is involved.
 */
#include <gtest/gtest.h>

#include "game/player/Artefact.hpp"

namespace {

struct BonusCase {
    int value, perLevel, max, level, expected;
};
// GoogleTest finds this overload by the argument's type and uses it to describe a failing case;
// without it the report would show raw bytes.
void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << c.value << " + " << c.perLevel << "/level, max " << c.max << ", level " << c.level;
}

class BonusValue : public ::testing::TestWithParam<BonusCase> {};

TEST_P(BonusValue, GrowsWithTheLevelUpToItsCap) {
    const BonusCase c = GetParam();
    const ArtefactBonus bonus{PointType::TotalProduction, c.value, c.perLevel, c.max, "{0}"};
    EXPECT_EQ(bonus.GetValue(BigNumber::From(c.level)), c.expected);
}

// The value is value + perLevel * level, cut at max: level 17 gives 10 + 85 = 95, and level 18
// lands exactly on 100. A max of 0 means no cap, so level 50 gives 10 + 250 = 260.
INSTANTIATE_TEST_SUITE_P(Levels, BonusValue,
                         ::testing::Values(BonusCase{10, 5, 100, 0, 10}, BonusCase{10, 5, 100, 10, 60},
                                           BonusCase{10, 5, 100, 17, 95}, BonusCase{10, 5, 100, 18, 100},
                                           BonusCase{10, 5, 100, 50, 100}, BonusCase{10, 5, 0, 50, 260},
                                           // A level far past any enchant (an edited save) saturates
                                           // instead of wrapping.
                                           BonusCase{10, 5, 0, 2'000'000'000, 2'147'483'647}));

TEST(ArtefactBonus, TheDescriptionShowsTheValueAsItsPointDoes) {
    const ArtefactBonus tenths{PointType::TotalProduction, 125, 5, 0, "+{0}% production"};
    // TotalProduction is held in tenths of a percent, so 125 reads 12.5. At level 15 it is 125 +
    // 75 = 200, shown as 20 with no trailing ".0".
    EXPECT_EQ(tenths.GetDescription(BigNumber::zero), "+12.5% production");
    EXPECT_EQ(tenths.GetDescription(BigNumber::From(15)), "+20% production");
    // MaxMana is a whole number and is not divided by ten. Both placeholders must be filled, not
    // just the first.
    const ArtefactBonus whole{PointType::MaxMana, 125, 0, 0, "{0} mana, {0} again"};
    EXPECT_EQ(whole.GetDescription(BigNumber::zero), "125 mana, 125 again");
}

// Price of one enchant from level L, and the whole way from 0 to 50: the totals the balance page
// quotes.
struct RarityCase {
    ArtefactRarity rarity;
    int weight;
    int firstEnchant;
    int level;
    int priceAtLevel;
    int toMaxLevel;
};
void PrintTo(const RarityCase& c, std::ostream* os) {
    *os << "rarity " << static_cast<int>(c.rarity);
}

class RarityRules : public ::testing::TestWithParam<RarityCase> {};

TEST_P(RarityRules, WeightAndEnchantPrices) {
    const RarityCase c = GetParam();
    Artefact a;
    a.Rarity = c.rarity;
    EXPECT_EQ(a.GetDropPool(), c.weight);
    EXPECT_EQ(a.GetEnchantValueByRarity(BigNumber::zero), BigNumber::From(c.firstEnchant));
    EXPECT_EQ(a.GetEnchantValueByRarity(BigNumber::From(c.level)), BigNumber::From(c.priceAtLevel));
    BigNumber total;
    // An enchant is priced from the level it starts at, so the last one paid for is at MaxLevel -
    // 1. For Normal the prices run 2, 3, ... 51, which add up to 1325.
    for (int level = 0; level < Artefact::MaxLevel; ++level)
        total = total + a.GetEnchantValueByRarity(BigNumber::From(level));
    EXPECT_EQ(total, BigNumber::From(c.toMaxLevel));
}

INSTANTIATE_TEST_SUITE_P(Rarities, RarityRules,
                         ::testing::Values(RarityCase{ArtefactRarity::Normal, 60, 2, 10, 12, 1325},
                                           RarityCase{ArtefactRarity::Uncommon, 30, 6, 10, 26, 2750},
                                           RarityCase{ArtefactRarity::Rare, 15, 16, 10, 76, 8150},
                                           RarityCase{ArtefactRarity::Epic, 5, 32, 10, 192, 21200},
                                           RarityCase{ArtefactRarity::Legendary, 1, 80, 49, 1648, 43200},
                                           // Anything outside the four takes Normal's row.
                                           RarityCase{ArtefactRarity::Max, 60, 2, 10, 12, 1325}));

TEST(Artefact, OnlyProductionPointsAskForProductionToBeRecomputed) {
    Artefact a;
    a.Bonus = {{PointType::MaxMana, 5, 1, 0, "{0}"}, {PointType::ExpeditionReward, 5, 1, 0, "{0}"}};
    EXPECT_FALSE(a.HasEfficiencyPoint());
    // One production point among others is enough, and a single building's tier counts as well as
    // the total.
    a.Bonus.push_back({PointType::BuildingProductionTier9, 5, 1, 0, "{0}"});
    EXPECT_TRUE(a.HasEfficiencyPoint());
}

} // namespace
