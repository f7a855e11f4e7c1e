/*
 * Checks how catalogue JSON is read and how faults in it are reported. A Reader takes a file name,
 * alone or with the JSON text, and gathers problems while its typed getters run, so a test reads
 * the fields first and compares the collected texts afterwards. The last two tests go through
 * Game::CheckCatalogues, once over the game's own catalogues and once over a hand-made list of
 * entries and file names.
 */
#include <gtest/gtest.h>

#include "game/data/Catalogue.hpp"
#include "game/scene/Catalogues.hpp"

using Data::Reader;

TEST(Catalogue, ProblemsNameTheFileTheEntryAndWhatIsWrong) {
    Reader r("buildings.json", R"({"items": [
        {"id": 0, "name": "Den", "cost": 10.5},
        {"id": 12, "name": 7, "cost": "cheap"},
        {"id": 0, "name": "Den"}
    ]})");
    ASSERT_TRUE(r.Ok());
    std::vector<std::string> ids;
    int i = 0;
    for (const auto& item : r.Array(r.Root(), "items", "")) {
        std::string entry = "items[" + std::to_string(i++) + "]";
        // Only an id that passed its range check reaches Unique. The 12 is reported as outside
        // 0..9 and goes no further, while the third item's 0 meets the 0 that the first item left
        // in ids.
        if (auto id = r.Int(item, "id", entry, 0, 9)) r.Unique(ids, std::to_string(*id), entry, "id");
        r.String(item, "name", entry);
        r.Float(item, "cost", entry, 0, 1e9f);
    }
    std::vector<std::string> texts;
    for (const auto& p : r.Problems())
        texts.push_back(p.Text());
    // Problems keep the order of the getter calls: item by item, and id, name, cost within an
    // item.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "buildings.json: items[1]: \"id\" is 12, outside 0..9",
                         "buildings.json: items[1]: \"name\" must be text",
                         "buildings.json: items[1]: \"cost\" must be a number",
                         "buildings.json: items[2]: duplicate id 0",
                         "buildings.json: items[2]: missing \"cost\"",
                     }));
}

TEST(Catalogue, BadJsonAndMissingFilesAreProblemsNotCrashes) {
    Reader bad("x.json", "{\"items\": [1, 2");
    EXPECT_FALSE(bad.Ok());
    EXPECT_EQ(bad.Problems().front().Text(), "x.json: not valid JSON");
    // A file that failed to parse gives an empty array, so a loop like the one above just does not
    // run.
    EXPECT_TRUE(bad.Array(bad.Root(), "items", "").empty());

    Reader missing("no/such/file.json");
    EXPECT_EQ(missing.Problems().front().Text(), "no/such/file.json: no such catalogue file");
}

// Every catalogue compiled into the game must at least be valid JSON.
TEST(Catalogue, EveryEmbeddedFileParses) {
    for (const auto& name : Data::Files()) {
        Reader r(name);
        for (const auto& p : r.Problems())
            ADD_FAILURE() << p.Text();
    }
}

// Every catalogue of the game loads through its own reader with its references resolved, and every
// embedded file is read by one of them: what the game checks before it starts.
TEST(Catalogue, EveryCatalogueLoadsThroughItsReaderWithoutAProblem) {
    ASSERT_FALSE(Game::Catalogues().empty());
    for (const auto& p : Game::CheckCatalogues())
        ADD_FAILURE() << p.Text();
}

TEST(Catalogue, TheCheckRefusesAnEmptyCatalogueAFileNobodyReadsAndAReadersProblem) {
    // Here "artefacts/" is met by artefacts/chest.json, "units/" by no name in the list, and
    // stray.json belongs to no entry.
    const std::vector<Game::CatalogueEntry> entries = {
        {"units/", [] { return std::vector<Data::Problem>{}; }},
        {"skills.json",
         [] {
             return std::vector<Data::Problem>{{"skills.json", "skills[2]", "duplicate id 4"}};
         }},
        {"artefacts/", [] { return std::vector<Data::Problem>{}; }},
    };
    std::vector<std::string> texts;
    for (const auto& p :
         Game::CheckCatalogues(entries, {"artefacts/chest.json", "skills.json", "stray.json"}))
        texts.push_back(p.Text());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"units/: no catalogue file", "skills.json: skills[2]: duplicate id 4",
                                        "stray.json: no catalogue reads this file"}));
}
