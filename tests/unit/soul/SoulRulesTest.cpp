/*
 * Checks the soul arithmetic and the catalogue behind it without running the game. The first two
 * tests feed levels to the price, prize and bonus formulas on objects built in the test, and the
 * third inspects the shipped catalogue through SoulData::Get. The parameterized suite works on
 * broken input: each BadCatalogue carries JSON with one mistake, SoulData::Load reads it through a
 * Data::Reader, and the reader must end up holding the matching problem. Bonuses builds that JSON
 * for all but the last case, so the order of ShownSoulPoints decides the entry numbers the cases
 * expect.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/soul/SoulData.hpp"
#include "game/soul/SoulPoints.hpp"
#include "tests/unit/numbers/NumberPrinting.hpp"

namespace {

// The prices and the prize at a soul level, with the shipped formulas' constants (1 T and 250 B).
struct PriceRow {
    int level;
    BigNumber travelCost;
    BigNumber travelReward;
    BigNumber abandonCost;
};

TEST(SoulRules, ThePricesAndThePrizeFollowTheLevel) {
    const SoulData data; // 1 T + L x 250 B
    // The rows agree with whole-number steps: the prize is (L + 1) x (1 + L / 10) and the abandon
    // price 1 + (1 + L / 5)^2 x L, with the divisions rounded down. Level 5 gives 6 x 1 = 6 and 1
    // + 2 x 2 x 5 = 21; level 10 gives 11 x 2 = 22 and 1 + 3 x 3 x 10 = 91. Levels 4 and 5 sit on
    // either side of the first jump in the abandon price.
    const std::vector<PriceRow> rows = {
        {0, BigNumber(1, BigNumberPostfix::T), BigNumber{1}, BigNumber{1}},
        {4, BigNumber(2, BigNumberPostfix::T), BigNumber{5}, BigNumber{5}},
        {5, BigNumber(2.25f, BigNumberPostfix::T), BigNumber{6}, BigNumber{21}},
        {10, BigNumber(3.5f, BigNumberPostfix::T), BigNumber{22}, BigNumber{91}},
        // Large levels stay exact as long as 64 bits hold them, and never wrap.
        {1000, BigNumber(251, BigNumberPostfix::T), BigNumber::From(1001 * 101),
         BigNumber::From(1 + 201 * 201 * 1000)},
    };
    for (const PriceRow& r : rows) {
        SCOPED_TRACE(r.level);
        const BigNumber level = BigNumber::From(r.level);
        EXPECT_EQ(data.GetTravelCost(level), r.travelCost);
        EXPECT_EQ(data.GetTravelReward(level), r.travelReward);
        EXPECT_EQ(data.GetAbandonCost(level), r.abandonCost);
    }
    // At this size the test asks for a lower bound, not an exact value: a product that wrapped
    // would come out far too small or negative and fail the comparison.
    const BigNumber huge = BigNumber(2, BigNumberPostfix::B);
    EXPECT_GT(data.GetAbandonCost(huge), BigNumber(1, BigNumberPostfix::S))
        << "2e9^3 / 25 is far past 64 bits";
    EXPECT_GT(data.GetTravelReward(huge), BigNumber(1, BigNumberPostfix::Q));
}

TEST(SoulRules, ABonusStartsAtItsLevelGrowsByItsValueAndStopsAtItsCap) {
    SoulBonusData bonus;
    bonus.Point = PointType::SoulTotalProduction;
    bonus.Value = 50;
    bonus.MinLevel = MoneyProto(3, BigNumberPostfix::none);
    // Each pair is a level and its expected value; -1 marks a level below MinLevel, where CanAdd
    // must refuse and GetValue is not asked. From MinLevel on the value is Value x (level -
    // MinLevel + 1), so level 3 gives 50 and level 5 gives 50 x 3 = 150.
    const std::vector<std::pair<int, int>> uncapped = {{0, -1}, {2, -1}, {3, 50}, {5, 150}};
    for (auto [level, value] : uncapped) {
        SCOPED_TRACE(level);
        EXPECT_EQ(bonus.CanAdd(BigNumber::From(level)), value >= 0);
        if (value >= 0) {
            EXPECT_EQ(bonus.GetValue(BigNumber::From(level)), value);
        }
    }
    // The cap cuts the 150 of level 5 down to 100 and leaves the 50 of level 3 alone.
    bonus.MaxValue = 100;
    EXPECT_EQ(bonus.GetValue(BigNumber{5}), 100);
    EXPECT_EQ(bonus.GetValue(BigNumber{3}), 50);
    // A MaxValue of 0 means no cap. Level 9 is the seventh step, so the plain product would be
    // 14,000,000,000, and the result must stop at the largest 32-bit int.
    bonus.MaxValue = 0;
    bonus.Value = 2'000'000'000;
    EXPECT_EQ(bonus.GetValue(BigNumber{9}), 2'147'483'647) << "held within 32 bits, not wrapped";
}

TEST(SoulCatalogue, TheShippedBonusesStaggerAcrossTheLevels) {
    const SoulData& data = SoulData::Get();
    // The streamed front() runs only when the assertion fails, that is when there is a problem to
    // print, so an empty list is never read.
    ASSERT_TRUE(SoulData::Problems().empty()) << SoulData::Problems().front().Text();
    ASSERT_EQ(data.soulBonusReward.size(), ShownSoulPoints.size());
    // The -1 for a point without a bonus lies outside every range checked below, so a missing
    // entry fails the test instead of passing unnoticed.
    auto minLevel = [&data](PointType p) {
        for (const SoulBonusData& b : data.soulBonusReward)
            if (b.Point == p) return BigNumber::GetInt(b.MinLevel.GetMoney());
        return -1;
    };
    auto cap = [&data](PointType p) {
        for (const SoulBonusData& b : data.soulBonusReward)
            if (b.Point == p) return b.MaxValue;
        return -1;
    };
    for (PointType p : {PointType::SoulTotalProduction, PointType::SoulTapProduction})
        EXPECT_EQ(minLevel(p), 0);
    // The later bonuses are held to a band of two levels, not to one number: a threshold may move
    // within its band, but leaving it breaks the staggering.
    for (PointType p :
         {PointType::SoulOfflineProduction, PointType::SoulMana, PointType::SoulFactionCoinDrop}) {
        EXPECT_GE(minLevel(p), 1);
        EXPECT_LE(minLevel(p), 2);
    }
    for (PointType p : {PointType::SoulExpeditionRewardQuality, PointType::SoulAncientCoinDrop}) {
        EXPECT_GE(minLevel(p), 3);
        EXPECT_LE(minLevel(p), 4);
    }
    for (PointType p : {PointType::SoulManaRegen, PointType::SoulAutoTapPerSecond}) {
        EXPECT_GE(minLevel(p), 5);
        EXPECT_LE(minLevel(p), 6);
        EXPECT_GT(cap(p), 0) << "regeneration and automatic taps are capped";
    }
}

// A catalogue with one thing wrong, and the entry and words its problem must name.
struct BadCatalogue {
    // Serves both as the printed parameter and, stripped to letters and digits, as the test's
    // name, so two cases must still differ after stripping.
    std::string what;
    std::string json;
    std::string entry;
    // Matched as a part of the message, while entry must match in full.
    std::string says;
};

// Puts first in slot 0 and a valid bonus for every shown point but the first after it, so the
// travel prices and the other entries raise no problem of their own. A first entry that repeats a
// later point therefore makes two mistakes: SoulMana clashes with its own entry at index 7, and
// SoulTotalProduction is left without a bonus. Two cases use the same JSON to check one of these
// each.
std::string Bonuses(const std::string& first) {
    std::string list = first;
    for (std::size_t i = 1; i < ShownSoulPoints.size(); ++i)
        list += std::string(R"(, {"point": ")") + std::string(ShownSoulPoints[i].name) +
                R"(", "value": 1, "minLevel": 0, "description": "+{0}"})";
    return R"({"travel": {"cost": {"value": 1, "postfix": "T"}, "costPerLevel": {"value": 250, "postfix": "B"}}, "bonuses": [)" +
           list + "]}";
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of BadCatalogue.
void PrintTo(const BadCatalogue& bad, std::ostream* os) {
    *os << bad.what;
}

class SoulCatalogueProblems : public ::testing::TestWithParam<BadCatalogue> {};

TEST_P(SoulCatalogueProblems, NameTheFileTheEntryAndWhatIsWrong) {
    const BadCatalogue& bad = GetParam();
    Data::Reader reader("soul.json", bad.json);
    SoulData::Load(reader);
    ASSERT_FALSE(reader.Ok());
    // One mistake can raise several problems, so it is enough that any of them fits; the order in
    // which they are reported does not matter.
    bool found = false;
    for (const Data::Problem& p : reader.Problems())
        found = found || (p.file == "soul.json" && p.entry == bad.entry &&
                          p.message.find(bad.says) != std::string::npos);
    EXPECT_TRUE(found) << reader.Problems().front().Text();
}

INSTANTIATE_TEST_SUITE_P(
    Soul, SoulCatalogueProblems,
    ::testing::Values(
        BadCatalogue{
            "a point that is no soul point",
            Bonuses(R"({"point": "TotalProduction", "value": 1, "minLevel": 0, "description": "{0}"})"),
            "bonuses[0]", "not a soul point"},
        BadCatalogue{
            "the disenchant rate, which has no line",
            Bonuses(R"({"point": "SoulDisenchantRate", "value": 1, "minLevel": 0, "description": "{0}"})"),
            "bonuses[0]", "not a soul point"},
        BadCatalogue{"a point twice",
                     Bonuses(R"({"point": "SoulMana", "value": 1, "minLevel": 0, "description": "{0}"})"),
                     "bonuses[7]", "duplicate point"},
        BadCatalogue{
            "a value of 0",
            Bonuses(R"({"point": "SoulTotalProduction", "value": 0, "minLevel": 0, "description": "{0}"})"),
            "bonuses[0]", "value"},
        BadCatalogue{
            "a cap below the value",
            Bonuses(
                R"({"point": "SoulTotalProduction", "value": 50, "maxValue": 10, "minLevel": 0, "description": "{0}"})"),
            "bonuses[0]", "maxValue is below value"},
        BadCatalogue{
            "a description without its value",
            Bonuses(R"({"point": "SoulTotalProduction", "value": 1, "minLevel": 0, "description": "more"})"),
            "bonuses[0]", "no {0}"},
        BadCatalogue{
            "a negative level",
            Bonuses(R"({"point": "SoulTotalProduction", "value": 1, "minLevel": -1, "description": "{0}"})"),
            "bonuses[0]", "minLevel"},
        BadCatalogue{"a shown point without a bonus",
                     Bonuses(R"({"point": "SoulMana", "value": 1, "minLevel": 0, "description": "{0}"})"),
                     "bonuses", "no bonus for SoulTotalProduction"},
        BadCatalogue{"a travel that costs nothing",
                     R"({"travel": {"cost": {"value": 0}, "costPerLevel": {"value": 1}}, "bonuses": []})",
                     "travel.cost", "outside"}),
    [](const auto& param) {
        // GoogleTest accepts only letters, digits and underscores in a parameterized name: "a
        // value of 0" becomes "avalueof0".
        std::string name;
        for (char c : param.param.what)
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

} // namespace
