/*
 * Checks how the artefact catalogue is read from JSON and which entries it refuses. One valid text
 * is the base: a case swaps a single piece of it, reads the result and looks for a problem that
 * names the right file, entry and reason. Reading does not stop at a bad entry but collects
 * problems, so the tests search the list instead of expecting exactly one. The last test leaves
 * the sample text and counts the catalogue the game itself loads.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/artefacts/ArtefactCatalogue.hpp"

namespace {

// One valid artefact; each bad case below changes one thing.
constexpr const char* Good = R"({
  "issued": {"1": "ring", "2": "old-crown"},
  "artefacts": [
    {"id": 1, "key": "ring", "name": "Ring", "icon": "diamond-ring", "rarity": "Rare", "faction": "Elf",
     "text": "A ring.", "bonus": [{"point": "MaxMana", "value": 5, "perLevel": 1, "max": 0, "description": "+{0} mana"}]}
  ]
})";

// Changes the first match only. A piece that is not found fails the test and leaves the text as it
// was; without that check a case could go on testing the valid catalogue after an edit to Good.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The name given to the reader is the one problems carry as their file, which the bad cases
// compare.
ArtefactCatalogue ReadText(const std::string& text) {
    Data::Reader reader("artefacts.json", text);
    return ArtefactCatalogue::Read(reader);
}

TEST(ArtefactCatalogue, ReadsAnArtefactWithItsSpriteFactionAndBonus) {
    const ArtefactCatalogue catalogue = ReadText(Good);
    // The message is built only when the check fails, and then there is a problem to take from the
    // front. Stopping here also keeps the index below from reaching into an empty list.
    ASSERT_TRUE(catalogue.Ok()) << catalogue.Problems().front().Text();
    ASSERT_EQ(catalogue.Artefacts().size(), 1u);
    const Artefact& a = catalogue.Artefacts()[0];
    EXPECT_EQ(a.Id, 1);
    // The sprite name is made from the key, "ring", with the prefix in front. The "icon" value in
    // the text, "diamond-ring", does not end up in this field.
    EXPECT_EQ(a.Icon, "artefact-ring");
    EXPECT_EQ(a.Rarity, ArtefactRarity::Rare);
    EXPECT_EQ(a.UsableForFaction, FactionType::Elf);
    ASSERT_EQ(a.Bonus.size(), 1u);
    EXPECT_EQ(a.Bonus[0].pointType, PointType::MaxMana);
    EXPECT_EQ(a.Bonus[0].IncreasePerLevel, 1);
}

struct BadCase {
    const char* what;
    std::string from, to;
    // The entry and a piece of the message the problem must carry.
    const char* entry;
    const char* message;
};
// The test library finds this by the argument's type and prints the case's description instead of
// its raw bytes. It has to stay in the same namespace as BadCase.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

class BadArtefact : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArtefact, IsRefusedWithTheFileAndEntryNamed) {
    const BadCase& c = GetParam();
    const ArtefactCatalogue catalogue = ReadText(Replace(Good, c.from, c.to));
    ASSERT_FALSE(catalogue.Ok()) << c.what;
    bool found = false;
    std::string seen;
    for (const Data::Problem& p : catalogue.Problems()) {
        seen += p.Text() + "\n";
        EXPECT_EQ(p.file, "artefacts.json");
        // The entry must match in full but the message only in part, so wording may change around
        // the quoted piece. Further problems from the same change are allowed, and all are printed
        // if none fits.
        found = found || (p.entry == c.entry && p.message.find(c.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << c.what << "; problems:\n" << seen;
    // A refused artefact is not half-read into the game.
    if (std::string(c.entry).rfind("artefacts[0]", 0) == 0) {
        // The test on the entry is a starts-with check, so it covers "artefacts[0].bonus[0]" too:
        // one bad bonus drops the whole artefact. The two cases reported under "issued" are left
        // out.
        EXPECT_TRUE(catalogue.Artefacts().empty()) << c.what;
    }
}

// These pieces must match Good character for character, spaces included, or Replace finds nothing.
const std::string Bonus = R"("point": "MaxMana")";
const std::string Artefact1 = R"({"id": 1, "key": "ring")";

// Each case breaks one rule, often just past its edge: 32768 is one more than a signed 16-bit id
// can hold, and a cap of 3 lies below the starting value of 5, while the 0 in Good passes and so
// is no cap. Id 3 is absent from "issued", but id 2 is there under another key, hence two
// different messages. The case without a bonus moves the old list to an unused name, which keeps
// the text valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Rules, BadArtefact,
    ::testing::Values(
        BadCase{"id 0", Artefact1, R"({"id": 0, "key": "ring")", "artefacts[0]", "outside 1"},
        BadCase{"id past 16 bits", Artefact1, R"({"id": 32768, "key": "ring")", "artefacts[0]", "outside 1"},
        BadCase{"an id never issued", Artefact1, R"({"id": 3, "key": "ring")", "artefacts[0]",
                "not in \"issued\""},
        BadCase{"renumbered onto another artefact's id", Artefact1, R"({"id": 2, "key": "ring")",
                "artefacts[0]", "was given to \"old-crown\""},
        BadCase{"a second id issued for one artefact", R"("2": "old-crown")", R"("2": "ring")", "issued.2",
                "already has id 1"},
        BadCase{"an issued id out of range", R"("2": "old-crown")", R"("40000": "old-crown")", "issued.40000",
                "not an id"},
        BadCase{"a key that is no sprite name", R"("key": "ring")", R"("key": "Ring!")", "artefacts[0]",
                "lower-case"},
        BadCase{"a soul point", Bonus, R"("point": "SoulTotalProduction")", "artefacts[0].bonus[0]",
                "cannot be raised"},
        BadCase{"None", Bonus, R"("point": "None")", "artefacts[0].bonus[0]", "cannot be raised"},
        BadCase{"Mana", Bonus, R"("point": "Mana")", "artefacts[0].bonus[0]", "cannot be raised"},
        BadCase{"DisenchantRate", Bonus, R"("point": "DisenchantRate")", "artefacts[0].bonus[0]",
                "cannot be raised"},
        BadCase{"Max", Bonus, R"("point": "Max")", "artefacts[0].bonus[0]", "not a point"},
        BadCase{"a description without {0}", R"("+{0} mana")", R"("+5 mana")", "artefacts[0].bonus[0]",
                "no {0}"},
        BadCase{"a cap below the start", R"("max": 0)", R"("max": 3)", "artefacts[0].bonus[0]", "below"},
        BadCase{"a bonus that shrinks", R"("perLevel": 1)", R"("perLevel": -1)", "artefacts[0].bonus[0]",
                "outside 0"},
        BadCase{"a rarity past the last", R"("rarity": "Rare")", R"("rarity": "Max")", "artefacts[0]",
                "not one of"},
        BadCase{"a faction nobody plays", R"("faction": "Elf")", R"("faction": "Dwarf")", "artefacts[0]",
                "neither None"},
        BadCase{"no bonus", R"([{"point")", R"([], "unused": [{"point")", "artefacts[0]", "is empty"},
        BadCase{"no name", R"("name": "Ring", )", "", "artefacts[0]", "missing \"name\""}));

TEST(ArtefactCatalogue, TwoArtefactsCannotShareAnIdOrAKey) {
    const std::string second = R"(,
    {"id": 1, "key": "ring", "name": "Second", "icon": "x", "rarity": "Normal", "faction": "None",
     "text": "t", "bonus": [{"point": "MaxMana", "value": 1, "perLevel": 1, "max": 0, "description": "{0}"}]}
  ])";
    // The piece replaced runs from the end of the first artefact to the bracket closing the list,
    // and the new text brings its own bracket. Id 1 with key "ring" agrees with "issued", so only
    // the repetition is at fault.
    const ArtefactCatalogue catalogue = ReadText(Replace(Good, "}]}\n  ]", "}]}" + second));
    std::string seen;
    for (const Data::Problem& p : catalogue.Problems())
        seen += p.Text() + "\n";
    EXPECT_NE(seen.find("artefacts[1]: duplicate id 1"), std::string::npos) << seen;
    // Both repetitions are reported for the same entry; finding the first does not end the checks.
    EXPECT_NE(seen.find("artefacts[1]: duplicate key ring"), std::string::npos) << seen;
    // The first stays; only the entry at fault is left out.
    EXPECT_EQ(catalogue.Artefacts().size(), 1u);
}

// The catalogue the game ships: the sizes its balance is reasoned on.
TEST(ArtefactCatalogue, TheGamesCatalogueHasItsFortyArtefactsByRarityAndTwoPerFaction) {
    const ArtefactCatalogue& catalogue = ArtefactCatalogue::Get();
    ASSERT_TRUE(catalogue.Ok()) << catalogue.Problems().front().Text();
    std::map<ArtefactRarity, int> byRarity;
    std::map<FactionType, int> byFaction;
    for (const Artefact& a : catalogue.Artefacts()) {
        // A missing map entry starts at zero, so a rarity or faction without artefacts shows as 0
        // in the checks below.
        ++byRarity[a.Rarity];
        ++byFaction[a.UsableForFaction];
        EXPECT_FALSE(a.Text.empty()) << a.Name;
        EXPECT_EQ(a.Icon.rfind(ArtefactCatalogue::SpritePrefix, 0), 0u) << a.Name;
    }
    EXPECT_EQ(catalogue.Artefacts().size(), 40u);
    // The five counts add up to the 40 above, 16 + 10 + 7 + 4 + 3, so adding an artefact means
    // changing the total and one of these lines.
    EXPECT_EQ(byRarity[ArtefactRarity::Normal], 16);
    EXPECT_EQ(byRarity[ArtefactRarity::Uncommon], 10);
    EXPECT_EQ(byRarity[ArtefactRarity::Rare], 7);
    EXPECT_EQ(byRarity[ArtefactRarity::Epic], 4);
    EXPECT_EQ(byRarity[ArtefactRarity::Legendary], 3);
    for (FactionType f : {FactionType::Human, FactionType::Elf, FactionType::Undead, FactionType::Orc})
        EXPECT_EQ(byFaction[f], 2) << static_cast<int>(f);
}

} // namespace
