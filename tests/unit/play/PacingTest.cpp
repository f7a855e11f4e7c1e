#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "game/flow/FactionManager.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Strategy.hpp"

namespace {

// The pacing the catalogues promise for the first four hours of a player who taps five times a
// second for the first hour (of each reign) and then only buys what pays back soonest: every
// building bought, the first soul travel within four hours, and never more than ten minutes with
// nothing affordable. The travel's 1 T and the buildings' table are fixed and put the first travel
// at 49 (Human) to 59 minutes, so it cannot be held to two hours. Each faction's floor is nine
// tenths of what the catalogues give today: it catches an upgrade, talent or spell change that
// makes the first hour run away.
constexpr double Hours = 4;
constexpr double LongestWait = 10 * 60;

struct Pacing {
    FactionType faction;
    double firstSoulTravelFrom; // seconds on the clock
};

class PacingTest : public ::testing::TestWithParam<Pacing> {};

TEST_P(PacingTest, EveryBuildingAndTheFirstSoulTravelWithinFourHoursWithNoLongWaits) {
    Play::RunOptions options;
    options.faction = GetParam().faction;
    options.hours = Hours;
    options.tapsPerSecond = 5;
    options.tapMinutes = 60;
    auto greedy = Play::MakeStrategy("greedy");
    std::ostringstream out;
    Play::Driver driver(options, *greedy, out);
    ASSERT_TRUE(driver.Run()) << driver.Error();
    std::string last, line;
    std::istringstream in(out.str());
    // The buy amount is chosen again only after a purchase: never twice in a row without one.
    bool purchasedSinceAmount = true;
    while (std::getline(in, line)) {
        last = line;
        const auto j = nlohmann::json::parse(line);
        if (j["type"] == "purchase") purchasedSinceAmount = true;
        if (j["type"] != "buyAmount") continue;
        EXPECT_TRUE(purchasedSinceAmount) << "the buy amount went to " << j["amount"] << " at " << j["t"]
                                          << " s with no purchase since the last change";
        purchasedSinceAmount = false;
    }
    const auto summary = nlohmann::json::parse(last);
    ASSERT_EQ(summary["type"], "summary");
    const auto& firsts = summary["firstBuilding"];
    ASSERT_EQ(firsts.size(), static_cast<std::size_t>(FactionManager::BuildingsPerFaction));
    for (std::size_t i = 0; i < firsts.size(); ++i)
        EXPECT_FALSE(firsts[i].is_null()) << "building " << i << " was never bought in " << Hours << " h";
    ASSERT_FALSE(summary["firstSoulTravel"].is_null()) << "no soul travel within " << Hours << " h";
    EXPECT_GE(summary["firstSoulTravel"].get<double>(), GetParam().firstSoulTravelFrom)
        << "the first soul travel comes too soon";
    EXPECT_LE(summary["longestWait"].get<double>(), LongestWait)
        << "nothing was affordable from " << summary["longestWaitFrom"] << " s on";
    EXPECT_EQ(summary["logProblems"], 0);
}

// Measured: 2,943 s (Human), 3,523 s (Elf, Undead), 3,396 s (Orc).
INSTANTIATE_TEST_SUITE_P(
    Factions, PacingTest,
    ::testing::Values(Pacing{FactionType::Human, 44 * 60}, Pacing{FactionType::Elf, 52 * 60},
                      Pacing{FactionType::Undead, 52 * 60}, Pacing{FactionType::Orc, 50 * 60}),
    [](const auto& p) { return std::string(FactionManager::GetFactionName(p.param.faction)); });

} // namespace
