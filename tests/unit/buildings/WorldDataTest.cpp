#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/flow/FactionWorld.hpp"

namespace {

constexpr FactionType Playable[] = {FactionType::Human, FactionType::Elf, FactionType::Undead,
                                    FactionType::Orc};

TEST(WorldDataTest, EveryFactionHasItsWorldOfTenBuildingsAndEveryPictureIsInTheWebBuild) {
    std::ifstream file(std::string(THORNVALE_SOURCE_DIR) + "/platform/web/shell/scripts/icons.mjs");
    ASSERT_TRUE(file) << "the icon table is missing";
    std::stringstream table;
    table << file.rdbuf();
    auto listed = [&](const std::string& sprite) {
        return table.str().find("\"" + sprite + "\": [") != std::string::npos;
    };

    std::set<std::string> scenes;
    for (FactionType faction : Playable) {
        Data::Reader reader(Game::FactionWorldFile(faction));
        auto world = Game::ReadFactionWorld(reader, faction);
        for (const auto& problem : reader.Problems())
            ADD_FAILURE() << problem.Text();
        ASSERT_TRUE(world);
        EXPECT_TRUE(scenes.insert(world->sceneName).second) << "two worlds share " << world->sceneName;
        ASSERT_EQ(world->buildings.size(), 10u);
        std::vector<std::string> sprites{world->placeholder.sprite};
        for (const auto& b : world->buildings)
            sprites.push_back(b.sprite);
        for (const auto& s : world->scenery)
            sprites.push_back(s.sprite);
        for (const auto& s : sprites)
            EXPECT_TRUE(listed(s)) << Game::FactionWorldFile(faction) << ": no picture for sprite '" << s
                                   << "'";
    }
    EXPECT_EQ(Game::LoadFactionWorlds().size(), 4u);
}

// A designer's mistakes, each reported with the file and the entry.
TEST(WorldDataTest, MistakesInAWorldAreReportedWithTheirEntry) {
    auto text = Data::File("factions/orc.json");
    ASSERT_TRUE(text);
    struct Case {
        const char* find;
        const char* replace;
        const char* problem;
    } cases[] = {
        {R"("faction": "Orc")", R"("faction": "Elf")",
         R"(factions/orc.json: "faction" is "Elf", but this is the file of the Orc world)"},
        {R"("id": 3,)", R"("id": 4,)",
         R"(factions/orc.json: buildings[3]: "id" is 4 but the building is at position 3; a building's id is its position)"},
        {R"("tint": "#ffc89a")", R"("tint": "orange")",
         R"(factions/orc.json: "tint" is "orange", not a colour like #a1b2c3)"},
        {R"("building": 2)", R"("building": 12)",
         R"(factions/orc.json: helpCircles[2]: "building" is 12, outside 0..9)"},
        {R"("name": "Battle Totem")", R"("name": "Orcish Den")",
         "factions/orc.json: buildings[9]: duplicate name Orcish Den"},
        {"[740, 1400]", "[740, 2400]",
         R"(factions/orc.json: buildings[9]: "position" lies outside the 1080 x 1920 screen)"},
    };
    for (const Case& c : cases) {
        std::string changed(*text);
        const auto at = changed.find(c.find);
        ASSERT_NE(at, std::string::npos) << c.find;
        changed.replace(at, std::string_view(c.find).size(), c.replace);
        Data::Reader reader("factions/orc.json", changed);
        EXPECT_FALSE(Game::ReadFactionWorld(reader, FactionType::Orc)) << c.replace;
        std::vector<std::string> problems;
        for (const auto& p : reader.Problems())
            problems.push_back(p.Text());
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.replace << " gave: " << ::testing::PrintToString(problems);
    }

    // A world short of a building says how many it has.
    std::string nine(*text);
    const auto last = nine.rfind(",\n    {\n      \"id\": 9");
    ASSERT_NE(last, std::string::npos);
    nine.erase(last, nine.find("}", last) + 1 - last);
    Data::Reader reader("factions/orc.json", nine);
    EXPECT_FALSE(Game::ReadFactionWorld(reader, FactionType::Orc));
    ASSERT_FALSE(reader.Problems().empty());
    EXPECT_EQ(reader.Problems().back().Text(),
              "factions/orc.json: buildings: a world has exactly 10 buildings, this one 9");
}

} // namespace
