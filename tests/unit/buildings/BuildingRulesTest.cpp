/*
 * Checks the rules that set a building's price, level and production against a loaded game world.
 * The price and bonus tests are driven by tables, and the others compare the faction records, the
 * live buildings and the saved levels with fixed numbers. A faction has to be chosen before its
 * buildings are read, because they come from the player's current faction. The batch size and the
 * bonus points are likewise set on the game and the player first, since the building methods are
 * passed only a level.
 */
#include "game/flow/FactionCatalogue.hpp"
#include "game/player/Point.hpp"
#include "tests/unit/flow/GameFixture.hpp"

using namespace Testing;

namespace {

class BuildingRulesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // With no points set, the Orcs add nothing to production, so the plain table numbers can
        // be expected. The Humans would add 10%.
        PlayAs(FactionType::Orc);
    }
    // Uses the id as an index with no range check, so it takes 0 to 9 only. The table test
    // confirms that each building's Id equals its position.
    const Building& At(int id) { return PlayerFaction()->Buildings()[static_cast<std::size_t>(id)]; }
};

struct PriceCase {
    int building;
    int level;
    int buyCount;
    // The price is this number scaled by the postfix: 3.5 with K is 3,500.
    float price;
    BigNumberPostfix postfix;
};
class BuildingPriceTest : public BuildingRulesTest, public ::testing::WithParamInterface<PriceCase> {};

// A batch costs the sum of its single prices MoneyForUpgrade + L * MoneyPerSecond.
TEST_P(BuildingPriceTest, ABatchCostsTheSumOfItsSinglePrices) {
    const PriceCase c = GetParam();
    // The batch size is read from the game rather than passed in, so it has to be set before the
    // price is asked for.
    game().BuyCount = BigNumber::From(c.buyCount);
    EXPECT_EQ(At(c.building).GetBuildingPrice(BigNumber::From(c.level)), BigNumber(c.price, c.postfix));
}

using P = BigNumberPostfix;
// Ten levels of building 0 from level 0 cost 10 + 11 + ... + 19 = 145. Building 4 at level 10
// costs 100,000 + 10 * 600 = 106 K.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingPriceTest,
                         ::testing::Values(PriceCase{0, 0, 1, 10, P::none}, PriceCase{0, 10, 1, 20, P::none},
                                           PriceCase{0, 0, 10, 145, P::none}, PriceCase{1, 0, 1, 70, P::none},
                                           PriceCase{3, 0, 1, 3.5f, P::K}, PriceCase{4, 0, 1, 100, P::K},
                                           PriceCase{4, 10, 1, 106, P::K}, PriceCase{8, 0, 1, 1.25f, P::B},
                                           PriceCase{9, 0, 1, 8, P::B}));

// The price and production tables are the same in every faction's record, and the loaded world's
// buildings carry them.
TEST_F(BuildingRulesTest, EveryWorldHasTheFixedTables) {
    const MoneyProto production[] = {{1, P::none}, {3, P::none}, {10, P::none}, {50, P::none}, {600, P::none},
                                     {7, P::K},    {60, P::K},   {400, P::K},   {5, P::M},     {45, P::M}};
    const MoneyProto cost[] = {{10, P::none}, {70, P::none}, {300, P::none}, {3.5f, P::K},  {100, P::K},
                               {1.5f, P::M},  {10, P::M},    {120, P::M},    {1.25f, P::B}, {8, P::B}};
    ASSERT_EQ(FactionCatalogue::Get().Records().size(), 4u);
    for (const FactionRecord& faction : FactionCatalogue::Get().Records()) {
        ASSERT_EQ(faction.world.buildings.size(), 10u) << faction.name;
        for (std::size_t id = 0; id < 10; ++id) {
            EXPECT_EQ(faction.world.buildings[id].production.GetMoney(), production[id].GetMoney())
                << faction.name << " " << id;
            EXPECT_EQ(faction.world.buildings[id].price.GetMoney(), cost[id].GetMoney())
                << faction.name << " " << id;
        }
    }
    // The records are only the source; this second pass checks that the buildings made from them
    // for the current world kept the same numbers.
    for (int id = 0; id < 10; ++id) {
        const auto i = static_cast<std::size_t>(id);
        EXPECT_EQ(At(id).Id, id);
        EXPECT_EQ(At(id).MoneyPerSecond.GetMoney(), production[i].GetMoney());
        EXPECT_EQ(At(id).MoneyForUpgrade.GetMoney(), cost[i].GetMoney());
    }
}

TEST_F(BuildingRulesTest, LevelsAddAcrossDigitGroupsAndOutOfRangeIndexesChangeNothing) {
    SetLevel(0, BigNumber{995});
    PlayerBuildings::UpgradeBuilding(0, BigNumber{10});
    // 995 + 10 = 1005, held in groups of three digits with the lowest first: 5, then 1 for the
    // thousand.
    EXPECT_EQ(PlayerBuildings::GetBuildingLevel(0), (BigNumber{5, 1}));
    EXPECT_EQ(player().Data.BuildingsCount[0].data, (BigNumber{5, 1}));

    // A copy, so that the comparison below is with the levels as they were before the calls.
    const std::vector<LevelWrapper> before = player().Data.BuildingsCount;
    // -1 and 10 are the nearest indexes outside the ten buildings.
    PlayerBuildings::UpgradeBuilding(-1, BigNumber::one);
    PlayerBuildings::UpgradeBuilding(10, BigNumber::one);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(player().Data.BuildingsCount[i].data, before[i].data);
    // Capturing starts after the two upgrades, so the one error counted comes from reading level
    // 10's building alone.
    Engine::CaptureLog log;
    EXPECT_EQ(PlayerBuildings::GetBuildingLevel(10), BigNumber::zero);
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 1);
}

TEST_F(BuildingRulesTest, AnUnbuiltBuildingShowsItsFirstLevelButProducesNothing) {
    // GetEfficiency gives level 0 the output of one level so that the player sees what a first
    // purchase brings. GetEfficiencyOnLevel multiplies by the real level, and the faction total
    // agrees with it.
    EXPECT_EQ(At(2).GetEfficiency(BigNumber::zero), BigNumber{10});
    EXPECT_EQ(At(2).GetEfficiencyOnLevel(BigNumber::zero), BigNumber::zero);
    EXPECT_EQ(PlayerFaction()->GetTotalBuildingEfficiency(), BigNumber::zero);
    SetLevel(2, BigNumber{3});
    SetLevel(1, BigNumber{2});
    // Three levels at 10 plus two levels at 3.
    EXPECT_EQ(PlayerFaction()->GetTotalBuildingEfficiency(), BigNumber{36});
}

// Production bonuses count tenths of a percent: the building's own tier point, TotalProduction,
// SoulTotalProduction, and 100 for the Human faction.
struct BonusCase {
    FactionType faction;
    int tierPoint, total, soulTotal;
    int expected; // building 4 (600 a level) at level 10
};
// Built on GameTest directly because each case picks its own faction.
class BuildingBonusTest : public GameTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BuildingBonusTest, ProductionCarriesEveryBonus) {
    const BonusCase c = GetParam();
    PlayAs(c.faction);
    player().SetPoint(PointType::BuildingProductionTier4, c.tierPoint);
    player().SetPoint(PointType::BuildingProductionTier3, 900); // another building's point: no effect
    player().SetPoint(PointType::TotalProduction, c.total);
    player().SetPoint(PointType::SoulTotalProduction, c.soulTotal);
    const Building& b = PlayerFaction()->Buildings()[4];
    EXPECT_EQ(b.GetEfficiencyOnLevel(BigNumber{10}), BigNumber::From(c.expected));
}

// The bonuses are added together before they are applied once. The Elf case has 200 + 100 + 100 =
// 400 tenths, so 6000 becomes 8400; the Human case adds another 100 and reaches 9000. Compounding
// them would give more.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingBonusTest,
                         ::testing::Values(BonusCase{FactionType::Orc, 0, 0, 0, 6000},
                                           BonusCase{FactionType::Human, 0, 0, 0, 6600},
                                           BonusCase{FactionType::Elf, 200, 100, 100, 8400},
                                           BonusCase{FactionType::Human, 200, 100, 100, 9000}));

// Ids on either side of 0 to 9 give None, not the nearest tier.
TEST(BuildingPointTest, EachBuildingHasItsTierPointAndOtherIdsNone) {
    EXPECT_EQ(Point::GetBuildingPoint(0), PointType::BuildingProductionTier0);
    EXPECT_EQ(Point::GetBuildingPoint(9), PointType::BuildingProductionTier9);
    EXPECT_EQ(Point::GetBuildingPoint(10), PointType::None);
    EXPECT_EQ(Point::GetBuildingPoint(-1), PointType::None);
}

} // namespace
