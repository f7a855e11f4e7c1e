/*
 * Holds the shipped faction data to its rules and pins the exact wording of the problems reported
 * when a rule is broken. The first test walks the loaded catalogue and looks up each sprite name
 * in the web build's icon table. The other two feed altered texts to ReadFactionRecord and
 * FactionCatalogue::Read, then compare the problem texts. Those texts are made by replacing
 * strings in the real faction files, so a change to the layout or values of orc.json can break a
 * case here with no change in the code.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/flow/FactionCatalogue.hpp"
#include "tests/support/CatalogueText.hpp"

namespace {

using Testing::ChangedFile;
using Testing::ProblemTexts;

TEST(WorldDataTest, EveryFactionHasItsWorldOfTenBuildingsAndEveryPictureIsInTheWebBuild) {
    std::ifstream file(std::string(THORNVALE_SOURCE_DIR) + "/platform/web/shell/scripts/icons.mjs");
    // Stops here, because with an empty table each sprite would be reported as having no picture.
    ASSERT_TRUE(file) << "the icon table is missing";
    std::stringstream table;
    table << file.rdbuf();
    // A plain text search, not a parse of the script: the name must stand in double quotes,
    // directly followed by a colon, one space and an opening bracket. The opening quote keeps a
    // short name from matching the tail of a longer one.
    auto listed = [&](const std::string& sprite) {
        return table.str().find("\"" + sprite + "\": [") != std::string::npos;
    };

    const FactionCatalogue& catalogue = FactionCatalogue::Get();
    // Each problem becomes a failure of its own without ending the test, so the whole list is
    // printed before the count below can stop it.
    for (const auto& problem : catalogue.Problems())
        ADD_FAILURE() << problem.Text();
    ASSERT_EQ(catalogue.Records().size(), 4u);
    std::set<std::string> scenes;
    for (const FactionRecord& faction : catalogue.Records()) {
        const FactionWorldData& world = faction.world;
        // insert gives false in second when the name is already in the set, which is how a shared
        // scene shows up.
        EXPECT_TRUE(scenes.insert(world.sceneName).second) << "two worlds share " << world.sceneName;
        ASSERT_EQ(world.buildings.size(), 10u);
        std::vector<std::string> sprites{world.placeholder.sprite, faction.coinIcon, faction.buildingsIcon,
                                         faction.unitsIcon};
        for (const auto& b : world.buildings)
            sprites.push_back(b.sprite);
        for (const auto& s : world.scenery)
            sprites.push_back(s.sprite);
        for (const auto& s : sprites)
            EXPECT_TRUE(listed(s)) << faction.name << ": no picture for sprite '" << s << "'";
    }
}

// A designer's mistakes, each reported with the file and the entry.
TEST(WorldDataTest, MistakesInARecordAreReportedWithTheirEntry) {
    // One edit to orc.json: the text to find, what takes its place, and the full problem text that
    // must result, with path and entry.
    struct Case {
        const char* find;
        const char* replace;
        const char* problem;
    } cases[] = {
        {R"("faction": "Orc")", R"("faction": "Elf")",
         R"(factions/orc.json: "faction" is "Elf", but the file is factions/orc.json; a faction's file is named after it (factions/elf.json))"},
        {"{\n  \"id\": 4,", "{\n  \"id\": 5,", R"(factions/orc.json: "id" is 5, outside 1..4)"},
        {R"("coin": "OrcCoin")", R"("coin": "Gem")",
         R"(factions/orc.json: "coin" is Gem, a currency of its own and no faction's coin)"},
        {R"("coin": "OrcCoin")", R"("coin": "Orcish Coins")",
         R"(factions/orc.json: "coin" is "Orcish Coins", not a currency)"},
        {R"("id": 3,)", R"("id": 4,)",
         R"(factions/orc.json: buildings[3]: "id" is 4 but the building is at position 3; a building's id is its position)"},
        {R"("tint": "#ffc89a")", R"("tint": "orange")",
         R"(factions/orc.json: "tint" is "orange", not a colour like #a1b2c3)"},
        {R"("building": 0)", R"("building": 12)",
         R"(factions/orc.json: helpCircles[0]: "building" is 12, outside 0..9)"},
        {R"("name": "Battle Totem")", R"("name": "Orcish Den")",
         "factions/orc.json: buildings[9]: duplicate name Orcish Den"},
        {"[740, 1400]", "[740, 2400]",
         R"(factions/orc.json: buildings[9]: "position" lies outside the 1080 x 1920 screen)"},
        {R"("price": { "value": 10, "postfix": "none" },)", "",
         R"(factions/orc.json: buildings[0]: missing "price")"},
        {R"({ "value": 8, "postfix": "B" })", R"({ "value": 8, "postfix": "Z" })",
         R"(factions/orc.json: buildings[9].price: "postfix" Z is not a group name (none, K .. E))"},
        {R"({ "value": 1, "postfix": "none" })", R"({ "value": 0, "postfix": "none" })",
         R"(factions/orc.json: buildings[0].production: "value" is 0, outside the allowed range)"},
        {R"("playCountFlag": "orcPlayCount",)", "", R"(factions/orc.json: missing "playCountFlag")"},
    };
    for (const Case& c : cases) {
        // The altered text is read under the real path, because the path begins each message and
        // is also what the "faction" value is compared with.
        Data::Reader reader("factions/orc.json", ChangedFile("factions/orc.json", c.find, c.replace));
        EXPECT_FALSE(ReadFactionRecord(reader)) << c.replace;
        const auto problems = ProblemTexts(reader.Problems());
        // The expected text may stand anywhere in the list, so a case still passes when its edit
        // causes further problems.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.replace << " gave: " << ::testing::PrintToString(problems);
    }

    // A world short of a building says how many it has.
    std::string nine(*Data::File("factions/orc.json"));
    // The match starts at the comma before the last building, so erasing from there leaves no
    // trailing comma in the list.
    const auto last = nine.rfind(",\n    {\n      \"id\": 9");
    ASSERT_NE(last, std::string::npos);
    // The searched ending is 7 characters long: two braces, a line break and four spaces. With
    // last at 100 and the ending found at 300, 207 characters go, through the building's closing
    // brace.
    nine.erase(last, nine.find("}\n    }", last) + 7 - last);
    Data::Reader reader("factions/orc.json", nine);
    EXPECT_FALSE(ReadFactionRecord(reader));
    // back() on an empty vector is undefined, so the test has to stop here if nothing was
    // reported.
    ASSERT_FALSE(reader.Problems().empty());
    EXPECT_EQ(reader.Problems().back().Text(),
              "factions/orc.json: buildings: a world has exactly 10 buildings, this one 9");
}

// The files are checked together: what identifies a faction is its own, and there is one at least.
TEST(WorldDataTest, TheCatalogueRefusesTwoFactionsWithOneIdentityAndAnEmptyList) {
    EXPECT_EQ(ProblemTexts(FactionCatalogue::Read({}).Problems()),
              std::vector<std::string>{"factions/: no faction files"});

    std::string copy = ChangedFile("factions/orc.json", "{\n  \"id\": 4,", "{\n  \"id\": 1,");
    // ChangedFile starts from a path, not from a text, so the second edit is made by hand on the
    // copy that already has the first.
    const auto coin = copy.find(R"("coin": "OrcCoin")");
    ASSERT_NE(coin, std::string::npos);
    copy.replace(coin, std::string_view(R"("coin": "OrcCoin")").size(), R"("coin": "HumanCoin")");
    std::vector<Data::Reader> files;
    // Order matters: Human is read first and holds id 1 and HumanCoin, so the Orc copy is the one
    // refused.
    files.emplace_back("factions/human.json");
    files.emplace_back("factions/orc.json", copy);
    const FactionCatalogue catalogue = FactionCatalogue::Read(std::move(files));
    // The whole list is compared: both clashes are reported, the id before the coin, and nothing
    // else.
    EXPECT_EQ(ProblemTexts(catalogue.Problems()),
              (std::vector<std::string>{
                  R"(factions/orc.json: "id" 1 is already that of factions/human.json)",
                  R"(factions/orc.json: "coin" HumanCoin is already that of factions/human.json)"}));
    ASSERT_EQ(catalogue.Records().size(), 1u) << "the second claim is left out";
    EXPECT_EQ(catalogue.Records()[0].name, "Human");
    // Addresses are compared, so the lookup has to return the element inside Records() and not a
    // copy of it.
    EXPECT_EQ(catalogue.FindByCoin(CurrencyType::HumanCoin), &catalogue.Records()[0]);
    EXPECT_EQ(catalogue.Find(FactionType::Orc), nullptr);
}

} // namespace
