/*
 * Checks how the player's points are stored, summed and limited, and how they are shown as text. A
 * point is a 32-bit number in Data.Points, indexed by its PointType. GetPoint may add a matching
 * soul part on read, while SetPoint and AddPoint keep the stored number between zero and the
 * 32-bit maximum. Changing a mana limit can also lower the current mana, and changing an auto-tap
 * point calls a hook. The last two tests need no player, as they cover the plain functions of
 * Point.
 */
#include "tests/unit/player/PlayerFixture.hpp"

#include "game/player/Point.hpp"

#include <limits>

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Turns a point into its index in Data.Points, and into a number that failure messages can print.
int P(PointType p) {
    return static_cast<int>(p);
}

TEST_F(PlayerTest, SoulPartsAddOnlyToTheirOwnPoint) {
    Player& player = MakePlayer();
    EXPECT_EQ(player.GetPoint(PointType::MaxMana), 100);
    // The soul part of total production is not added on read: with 40 and 10 set, GetPoint gives
    // 10, not 50. Mana, offline and tap production do get theirs, as in 100 + 30 = 130 for
    // MaxMana.
    player.SetPoint(PointType::SoulTotalProduction, 40);
    player.SetPoint(PointType::TotalProduction, 10);
    EXPECT_EQ(player.GetPoint(PointType::TotalProduction), 10);
    player.SetPoint(PointType::SoulMana, 30);
    EXPECT_EQ(player.GetPoint(PointType::MaxMana), 130);
    player.SetPoint(PointType::SoulOfflineProduction, 7);
    EXPECT_EQ(player.GetPoint(PointType::OfflineProduction), 7);
    // Sums are made in 64 bits and kept within the record's 32.
    player.SetPoint(PointType::TapProduction, Int32Max);
    player.SetPoint(PointType::SoulTapProduction, Int32Max);
    EXPECT_EQ(player.GetPoint(PointType::TapProduction), Int32Max);
    // AddPoint stops at the limit too. The plain sum of the two would be 4294967294, which wraps
    // to -2 in 32 bits.
    player.AddPoint(PointType::TapProduction, Int32Max);
    EXPECT_EQ(player.GetExactPointValue(PointType::TapProduction), Int32Max);
}

TEST_F(PlayerTest, PointsNeverGoBelowZero) {
    PlayerData d;
    d.Points[P(PointType::ExpeditionChance)] = -50; // a stored debt reads as nothing
    // The record has to be in the store before MakePlayer(), because the player loads as it is
    // created.
    Store(d);
    Player& player = MakePlayer();
    EXPECT_EQ(player.GetExactPointValue(PointType::ExpeditionChance), 0);
    // The old debt is dropped and not paid off first: the result is 5, not -45. Taking 20 from
    // that 5 then stops at 0.
    player.AddPoint(PointType::ExpeditionChance, 5);
    EXPECT_EQ(player.GetExactPointValue(PointType::ExpeditionChance), 5);
    player.AddPoint(PointType::ExpeditionChance, -20);
    EXPECT_EQ(player.Data.Points[P(PointType::ExpeditionChance)], 0);
    player.SetPoint(PointType::Mana, -std::int64_t{1} << 40);
    EXPECT_EQ(player.Data.Points[P(PointType::Mana)], 0);
}

TEST_F(PlayerTest, ManaNeverExceedsItsMaximum) {
    struct Case {
        int mana, maxMana, soulMana;
        PointType changed;
        int to;
        int manaAfter;
    };
    // In the first row the limit falls to 80 and pulls mana down with it; in the third, 50 is
    // already below 80 and stays. The fourth row counts both parts, 60 + 30 = 90, so 100 becomes
    // 90.
    const Case cases[] = {
        {100, 100, 0, PointType::MaxMana, 80, 80},
        {100, 100, 0, PointType::SoulMana, 20, 20}, // SoulMana alone is the limit, not the total
        {50, 100, 0, PointType::MaxMana, 80, 50},
        {100, 60, 30, PointType::MaxMana, 60, 90},
        {100, 100, 0, PointType::ManaRegen, 1, 100},
    };
    for (const Case& c : cases) {
        // make_unique runs before the assignment, so without this reset the old and the new host
        // would exist at the same time.
        host.reset();
        host = std::make_unique<Testing::HeadlessHost>(Fast());
        Player& player = MakePlayer();
        // Written straight into the record, because SetPoint would already apply the limit while
        // the starting values are being laid out.
        player.Data.Points[P(PointType::Mana)] = c.mana;
        player.Data.Points[P(PointType::MaxMana)] = c.maxMana;
        player.Data.Points[P(PointType::SoulMana)] = c.soulMana;
        player.SetPoint(c.changed, c.to);
        EXPECT_EQ(player.GetExactPointValue(PointType::Mana), c.manaAfter) << P(c.changed) << " to " << c.to;
    }
}

TEST_F(PlayerTest, AutoTapPointsTellTheAutoTapper) {
    Player& player = MakePlayer();
    int calls = 0;
    player.hooks.setAutoTapper = [&] { ++calls; };
    // Both the plain and the soul auto-tap point call the hook, through SetPoint and AddPoint
    // alike; tap production does not, which leaves two calls.
    player.SetPoint(PointType::AutoTapPerSecond, 3);
    player.AddPoint(PointType::SoulAutoTapPerSecond, 1);
    player.SetPoint(PointType::TapProduction, 3);
    EXPECT_EQ(calls, 2);
}

TEST(Point, Helpers) {
    EXPECT_EQ(Point::GetBuildingPoint(0), PointType::BuildingProductionTier0);
    EXPECT_EQ(Point::GetBuildingPoint(9), PointType::BuildingProductionTier9);
    // There are ten tiers, 0 to 9. An index on either side gives None, so a caller has to expect
    // that value.
    EXPECT_EQ(Point::GetBuildingPoint(10), PointType::None);
    EXPECT_EQ(Point::GetBuildingPoint(-1), PointType::None);
    const auto soul = Point::GetSoulPoints();
    EXPECT_EQ(soul.front(), PointType::SoulTotalProduction);
    EXPECT_EQ(soul[1], PointType::SoulOfflineProduction);
    EXPECT_EQ(soul.back(), PointType::SoulManaRegen);
    std::vector<int> efficiency;
    // Walks every point value and not just the expected ones, so a point that wrongly joins the
    // group fails the test as surely as one that drops out.
    for (int p = 0; p < Point::Count; ++p)
        if (Point::IsBuildingEfficiencyIncreasePoint(static_cast<PointType>(p))) efficiency.push_back(p);
    EXPECT_EQ(efficiency, (std::vector<int>{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}));
}

TEST(Point, ValueStrings) {
    struct Case {
        PointType point;
        std::int32_t value;
        const char* text;
    };
    // Production points are held in tenths: 125 reads "12.5", and 100 reads "10" with no ".0".
    // Mana, chance, None and Max are shown as whole numbers. The sign survives, so -15 becomes
    // "-1.5".
    const Case cases[] = {
        {PointType::TotalProduction, 125, "12.5"},
        {PointType::Mana, 125, "125"},
        {PointType::TotalProduction, 100, "10"},
        {PointType::TotalProduction, 1, "0.1"},
        {PointType::TotalProduction, 30, "3"},
        {PointType::BuildingProductionTier4, 333, "33.3"},
        {PointType::OfflineProduction, -15, "-1.5"},
        {PointType::ExpeditionChance, 15, "15"},
        {PointType::None, 125, "125"},
        {PointType::Max, 125, "125"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point::GetPointValueString(c.point, c.value), c.text) << P(c.point);
}

} // namespace
