/*
 * Checks the unit files in two ways: that broken ones are reported with exact messages, and that
 * the shipped ones keep their ids, prices and balance. The failure cases start from one valid unit
 * text, change a single piece of it and read the result together with the other shipped files, so
 * that just the intended problems appear. The remaining tests read the shared catalogue through
 * UnitCatalogue::Get and UnitManager::For. They also hold the cost reductions below 100 % and look
 * up each unit's icon in the web build's script.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/army/UnitManager.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "tests/support/CatalogueText.hpp"

namespace {

// A faction's unit file with one unit, whose fields the cases change.
std::string OneUnit(std::string_view faction, std::string_view unitFields) {
    // The fields are pasted in as they are, between the unit's braces, so they must come without
    // braces of their own.
    return std::string(R"({"faction": ")") + std::string(faction) + R"(", "units": [{)" +
           std::string(unitFields) + "}]}";
}

// The cases find pieces of this text by their exact spelling, spaces included, so a change of
// layout here has to be repeated in their search strings.
constexpr const char* GoodUnit =
    R"("id": 0, "name": "Grunt", "icon": "unit-grunt", "text": "Hits first.",
       "stats": {"strength": 2, "rapidity": -1, "greediness": 3},
       "price": {"value": 10}, "priceStep": {"value": 1})";

// The problems of reading the shipped files, with one of them replaced.
std::vector<std::string> ProblemsWith(const std::string& path, const std::string& text) {
    // The replacement is added last, after the shipped files. When two files claim one faction,
    // the shipped one therefore has it first and the message names the replacement. A path that is
    // not among the shipped files replaces nothing and is simply one file more.
    std::vector<Data::Reader> files;
    for (const std::string& file : Data::Files(UnitCatalogue::Folder))
        if (file != path) files.emplace_back(file);
    files.emplace_back(path, text);
    return Testing::ProblemTexts(UnitCatalogue::Read(std::move(files)).Problems());
}

// One broken file and the complete list of messages it must give, in order; what also becomes the
// test's name.
struct BadFile {
    const char* what;
    std::string path;
    std::string text;
    std::vector<std::string> problems;
};

class BadUnitFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadUnitFileTest, NamesTheFileAndTheEntry) {
    const BadFile& c = GetParam();
    // The whole lists are compared, so an additional, missing or reordered message fails too.
    EXPECT_EQ(ProblemsWith(c.path, c.text), c.problems);
}

// Changes the first occurrence only, and from must occur: otherwise find returns npos and replace
// throws std::out_of_range, so a case cannot quietly run on unchanged text. The search is
// case-sensitive: replacing Grunt leaves the icon unit-grunt alone.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The range cases sit one step past the limit: id 32 after 31, and -1000000 below -999999. A file
// with the wrong faction gives several messages, since it fails to supply its own faction as well.
// The dwarf file gives one, because all the shipped files are still there beside it.
INSTANTIATE_TEST_SUITE_P(
    Units, BadUnitFileTest,
    ::testing::Values(
        BadFile{"id outside the record's slots",
                "units/orc.json",
                OneUnit("Orc", Replace(GoodUnit, "\"id\": 0", "\"id\": 32")),
                {"units/orc.json: units[0]: \"id\" is 32, outside 0..31"}},
        BadFile{"id twice",
                "units/orc.json",
                R"({"faction": "Orc", "units": [{)" + std::string(GoodUnit) + "}, {" +
                    Replace(GoodUnit, "Grunt", "Raider") + "}]}",
                {"units/orc.json: units[1]: duplicate id 0"}},
        BadFile{"a stat with a fraction",
                "units/orc.json",
                OneUnit("Orc", Replace(GoodUnit, "\"strength\": 2", "\"strength\": 2.5")),
                {"units/orc.json: units[0].stats: \"strength\" must be a whole number"}},
        BadFile{"a stat of a million",
                "units/orc.json",
                OneUnit("Orc", Replace(GoodUnit, "\"greediness\": 3", "\"greediness\": -1000000")),
                {"units/orc.json: units[0].stats: \"greediness\" is -1000000, outside -999999..999999"}},
        BadFile{"a free unit",
                "units/orc.json",
                OneUnit("Orc", Replace(GoodUnit, "\"price\": {\"value\": 10}", "\"price\": {\"value\": 0}")),
                {"units/orc.json: units[0].price: \"value\" is 0, outside the allowed range"}},
        BadFile{"no price",
                "units/orc.json",
                OneUnit("Orc", Replace(GoodUnit, "\"price\": {\"value\": 10}, ", "")),
                {"units/orc.json: units[0]: missing \"price\""}},
        BadFile{"another faction's units",
                "units/orc.json",
                OneUnit("Elf", GoodUnit),
                {"units/orc.json: \"faction\" is \"Elf\", but the file is units/orc.json; a faction's units "
                 "are in "
                 "units/elf.json",
                 // The Elves' own file claims them first, and the Orcs have none left.
                 "units/orc.json: the units of Elf are already in units/elf.json",
                 "units/orc.json: no unit catalogue for Orc"}},
        BadFile{"a faction that does not exist",
                "units/dwarf.json",
                OneUnit("Dwarf", GoodUnit),
                {"units/dwarf.json: \"faction\" is \"Dwarf\", which no faction of data/factions is"}}),
    [](const auto& c) {
        std::string name = c.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "no price"
        // becomes "no_price". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(UnitCatalogueTest, EveryFactionNeedsItsFileOnce) {
    std::vector<Data::Reader> files;
    for (const std::string& file : Data::Files(UnitCatalogue::Folder))
        if (file != "units/elf.json") files.emplace_back(file);
    // The Orc units now come twice and the Elf units not at all. The copy is read last, so
    // orc.json keeps the faction; the missing faction is reported after the problems of the files
    // that were read.
    files.emplace_back("units/orc-copy.json", OneUnit("Orc", GoodUnit));
    EXPECT_EQ(Testing::ProblemTexts(UnitCatalogue::Read(std::move(files)).Problems()),
              (std::vector<std::string>{
                  "units/orc-copy.json: \"faction\" is \"Orc\", but the file is units/orc-copy.json; a "
                  "faction's units are in units/orc.json",
                  "units/orc-copy.json: the units of Orc are already in units/orc.json",
                  "units/elf.json: no unit catalogue for Elf",
              }));
}

TEST(UnitCatalogueTest, ReachableCostReductionsMustStayBelowAHundredPercent) {
    // The inner lambda copies most, so the source can still be asked after this call has returned.
    auto source = [](const char* name, long long most) {
        return UnitCostReduceSource{name, [most] { return most; }};
    };
    EXPECT_TRUE(UnitCatalogue::CheckCostReduce({}).empty());
    // The unit is a tenth of a percent: 600 + 399 = 999 is 99.9 % and passes, while one more makes
    // 1000, the full price.
    EXPECT_TRUE(UnitCatalogue::CheckCostReduce({source("talents", 600), source("boosts", 399)}).empty());
    const auto problems = UnitCatalogue::CheckCostReduce({source("talents", 600), source("boosts", 400)});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text(),
              "units/: UnitCostReduce: the reachable reductions total 1000 tenths of a percent "
              "(talents 600, boosts 400); at 1000 or more every unit is free");
}

// Ids are places in the save: a shipped unit keeps its id for good.
TEST(UnitCatalogueTest, TheShippedUnitsKeepTheirIds) {
    // The position of a name in its list is the id it must keep. New units go at the end; moving a
    // name here would hide a changed id.
    const std::map<FactionType, std::vector<std::string>> byId = {
        {FactionType::Human, {"Militia", "Footman", "Crossbowman", "Paladin", "Knight", "Griffin Rider"}},
        {FactionType::Elf, {"Scout", "Archer", "Wisp", "Ranger", "Druid", "Eagle Rider"}},
        {FactionType::Undead, {"Skeleton", "Ghoul", "Zombie Horde", "Wraith", "Lich", "Bone Dragon"}},
        {FactionType::Orc, {"Grunt", "Wolf Raider", "Axe Thrower", "Troll", "Warchief", "Wyvern Rider"}},
    };
    ASSERT_TRUE(UnitCatalogue::Get().Ok());
    for (const auto& [faction, names] : byId) {
        const auto& units = UnitManager::For(faction).UnitList;
        // The sizes must agree first: with unique ids below the size, each name is then matched by
        // exactly one unit.
        ASSERT_EQ(units.size(), names.size());
        for (const Unit& unit : units) {
            // Guards the index in the next line; a negative id turns into a huge number in the
            // cast and fails here too.
            ASSERT_LT(static_cast<std::size_t>(unit.Id), names.size());
            EXPECT_EQ(unit.Name, names[static_cast<std::size_t>(unit.Id)]);
            EXPECT_EQ(unit.Faction, faction);
        }
    }
    // Asking for no faction gives an empty list, not an error.
    EXPECT_TRUE(UnitManager::For(FactionType::None).UnitList.empty());
}

// Each faction's character: one weak statistic, negative for exactly one unit; prices by tier.
TEST(UnitCatalogueTest, EachFactionHasOneWeakStatisticAndTheTiersPrices) {
    // The prices by position in the unit list, cheapest first. Unlike the ids, the order of the
    // list matters here.
    const float prices[] = {10, 500, 5e3f, 1e5f, 2e6f, 5e7f};
    for (const FactionRecord& faction : FactionCatalogue::Get().Records()) {
        const auto& units = UnitManager::For(faction.type).UnitList;
        // Six is also the length of prices, so the loop below cannot read past its end.
        ASSERT_EQ(units.size(), 6u) << faction.name;
        std::array<int, UnitStatCount> negatives{};
        for (std::size_t tier = 0; tier < units.size(); ++tier) {
            const Unit& unit = units[tier];
            // The price of the first unit, at level 0 and without any cost reduction.
            const BigNumber price = unit.GetUnitPrice(BigNumber::zero, BigNumber::one, 0);
            EXPECT_EQ(price, BigNumber::GetMoneyFromAmount(prices[tier])) << unit.Name;
            // The step is a tenth of the price.
            EXPECT_EQ(unit.GetUnitPrice(BigNumber{10}, BigNumber::one, 0), price + price) << unit.Name;
            // Counts, for each statistic, the units in which it is negative.
            for (UnitStats s : AllUnitStats)
                if (unit.DefaultStatistics[static_cast<std::size_t>(s)] < 0)
                    ++negatives[static_cast<std::size_t>(s)];
        }
        // The sum covers all units and all three statistics, so a second negative value fails
        // whether it is in the same unit or another.
        EXPECT_EQ(negatives[0] + negatives[1] + negatives[2], 1) << faction.name;
    }
}

TEST(UnitCatalogueTest, EveryUnitIconHasAPictureInTheWebBuild) {
    std::ifstream file(std::string(THORNVALE_SOURCE_DIR) + "/platform/web/shell/scripts/icons.mjs");
    // Stops here if the script cannot be opened; otherwise every icon would be reported as
    // missing.
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    // The script is searched as plain text, not run. An entry must be written exactly as
    // "unit-grunt": [ with double quotes and one space, or it is not found.
    for (const UnitManager& manager : UnitCatalogue::Get().Managers())
        for (const Unit& unit : manager.UnitList)
            EXPECT_NE(text.str().find("\"" + unit.Icon + "\": ["), std::string::npos) << unit.Icon;
}

} // namespace
