#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "game/flow/FactionManager.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Strategy.hpp"

namespace {

// The pacing the catalogues promise for the first four hours of a player who taps five times a
// second for the first hour (of each reign) and then only buys what pays back soonest: every
// building bought, the first soul travel within four hours, and never more than ten minutes with
// nothing affordable. The travel's 1 T and the buildings' table are fixed and put the first travel
// at 55 (Human) to 59 minutes, so it cannot be held to two hours. Each faction's floor is nine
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
    std::vector<nlohmann::json> lines;
    std::string line;
    std::istringstream in(out.str());
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_FALSE(lines.empty());
    // The buy amount is chosen again only after a purchase: never twice in a row without one. A new
    // building's first level is bought on its own, so a single level taken for the very next line's
    // first level belongs to that purchase.
    bool purchasedSinceAmount = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& j = lines[i];
        if (j["type"] == "purchase") purchasedSinceAmount = true;
        if (j["type"] != "buyAmount") continue;
        const bool forFirstLevel = j["amount"] == 1.0 && i + 1 < lines.size() &&
                                   lines[i + 1]["type"] == "purchase" && lines[i + 1]["kind"] == "building" &&
                                   lines[i + 1]["level"] == 1;
        if (forFirstLevel) continue;
        EXPECT_TRUE(purchasedSinceAmount) << "the buy amount went to " << j["amount"] << " at " << j["t"]
                                          << " s with no purchase since the last change";
        purchasedSinceAmount = false;
    }
    const auto& summary = lines.back();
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

// Measured: 3,291 s (Human), 3,549 s (Elf, Undead, Orc): the talents' tabs show with the soul
// lesson, after the last building, so the factions differ little before it.
INSTANTIATE_TEST_SUITE_P(
    Factions, PacingTest,
    ::testing::Values(Pacing{FactionType::Human, 49 * 60}, Pacing{FactionType::Elf, 53 * 60},
                      Pacing{FactionType::Undead, 53 * 60}, Pacing{FactionType::Orc, 53 * 60}),
    [](const auto& p) { return std::string(FactionManager::GetFactionName(p.param.faction)); });

// A player who tends the army, and spends the deeds' gems in the shop, opens the first ancient chest
// within two hours, though every reign starts its army again: measured 1 h 17 to 1 h 33. With
// difficulty 0's old ancient-coin step (2 K Greediness) no faction gets there in four hours; with the
// shop's production boosts bought before the army's speed, the reigns are shorter and Orc and Undead
// miss it (2 h 04, none in four hours). No purchase the bot tries is refused.
constexpr double FirstArtefactBy = 2 * 3600;

class ActivePacingTest : public ::testing::TestWithParam<FactionType> {};

TEST_P(ActivePacingTest, TheFirstArtefactWithinTwoHours) {
    Play::RunOptions options;
    options.faction = GetParam();
    options.hours = FirstArtefactBy / 3600;
    auto active = Play::MakeStrategy("active");
    std::ostringstream out;
    Play::Driver driver(options, *active, out);
    ::testing::internal::CaptureStderr();
    const bool ran = driver.Run();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ran) << driver.Error();
    EXPECT_EQ(errors.find("did not go through"), std::string::npos) << errors;
    const std::string text = out.str();
    const auto last = text.rfind('\n', text.size() - 2);
    const auto summary = nlohmann::json::parse(text.substr(last == std::string::npos ? 0 : last + 1));
    ASSERT_EQ(summary["type"], "summary");
    EXPECT_FALSE(summary["firstArtefact"].is_null())
        << "no artefact within 2 h: " << summary["expeditions"].dump();
    EXPECT_EQ(summary["logProblems"], 0);
}

INSTANTIATE_TEST_SUITE_P(Factions, ActivePacingTest,
                         ::testing::Values(FactionType::Human, FactionType::Elf, FactionType::Undead,
                                           FactionType::Orc),
                         [](const auto& p) { return std::string(FactionManager::GetFactionName(p.param)); });

} // namespace
