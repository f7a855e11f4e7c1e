#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "game/flow/FactionManager.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Strategy.hpp"

namespace {

// The pacing the catalogues promise for the first four hours of a player who taps five times a
// second for the first hour (of each reign) and then only buys: every building bought, never more
// than ten minutes with nothing affordable, and the first soul travel within four hours. The
// travel's 1 T and the buildings' table are fixed, so the earliest travel is what they give
// (56-61 min with today's bot); the lower bound catches a catalogue that makes it come far sooner.
constexpr double Hours = 4;
constexpr double LongestWait = 10 * 60;
constexpr double FirstSoulTravelFrom = 45 * 60;
constexpr double FirstSoulTravelBy = 4 * 3600;

class PacingTest : public ::testing::TestWithParam<FactionType> {};

TEST_P(PacingTest, EveryBuildingInFourHoursAndNoLongWaits) {
    Play::RunOptions options;
    options.faction = GetParam();
    options.hours = Hours;
    options.tapsPerSecond = 5;
    options.tapMinutes = 60;
    auto greedy = Play::MakeStrategy("greedy");
    std::ostringstream out;
    Play::Driver driver(options, *greedy, out);
    ASSERT_TRUE(driver.Run()) << driver.Error();
    std::string last, line;
    std::istringstream in(out.str());
    while (std::getline(in, line))
        last = line;
    const auto summary = nlohmann::json::parse(last);
    ASSERT_EQ(summary["type"], "summary");
    const auto& firsts = summary["firstBuilding"];
    ASSERT_EQ(firsts.size(), static_cast<std::size_t>(FactionManager::BuildingsPerFaction));
    for (std::size_t i = 0; i < firsts.size(); ++i)
        EXPECT_FALSE(firsts[i].is_null()) << "building " << i << " was never bought in " << Hours << " h";
    EXPECT_LE(summary["longestWait"].get<double>(), LongestWait)
        << "nothing was affordable from " << summary["longestWaitFrom"] << " s on";
    ASSERT_FALSE(summary["firstSoulTravel"].is_null()) << "no soul travel in " << Hours << " h";
    EXPECT_GE(summary["firstSoulTravel"].get<double>(), FirstSoulTravelFrom);
    EXPECT_LE(summary["firstSoulTravel"].get<double>(), FirstSoulTravelBy);
    EXPECT_EQ(summary["logProblems"], 0);
}

INSTANTIATE_TEST_SUITE_P(Factions, PacingTest,
                         ::testing::Values(FactionType::Human, FactionType::Elf, FactionType::Undead,
                                           FactionType::Orc),
                         [](const auto& p) { return std::string(FactionManager::GetFactionName(p.param)); });

} // namespace
