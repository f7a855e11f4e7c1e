/*
 * Feeds small JSON texts to the upgrade reader and compares the problems it reports, then checks
 * the catalogue the game itself loads. File wraps entries into a document, Replace spoils one
 * piece of it, and Problems reads the result and returns the problem texts. The parameterized
 * cases each expect one exact text, so a reworded message in the reader has to be reworded here
 * too. The final case reads the web shell's icon tables from the source tree, and so needs those
 * files on disk.
 */
#include <gtest/gtest.h>
#include <ostream>

#include <fstream>
#include <sstream>

#include "game/upgrades/FactionUpgrade.hpp"
#include "game/upgrades/PointUpgrade.hpp"
#include "game/upgrades/UpgradeCatalogue.hpp"
#include "tests/support/CatalogueText.hpp"

namespace {

// A small catalogue the cases spoil one rule at a time: a faction-free file with two upgrades and
// two talents, and the ids issued to them.
constexpr const char* GoodUpgrades = R"(
  {"id": 0, "key": "hut", "kind": "ImprovedBuilding", "name": "Sturdy {0}", "description": "{0} +{1}%.",
   "price": {"value": 400}, "buildingId": 0, "tapProductionPercentageIncrease": 1000, "levelRequired": {"value": 10}},
  {"id": 1, "key": "luck", "kind": "PointUpgrade", "name": "Luck", "description": "+{0}%",
   "price": {"value": 1.5, "postfix": "K"}, "pointType": "FactionCoinDrop", "value": 50, "requiredUpgrades": [0]})";
// The second talent requires the first and sits one row below it, which is the order the tree
// cases break.
constexpr const char* GoodTalents = R"(
  {"id": 33, "key": "grace", "kind": "PointUpgrade", "name": "Grace", "description": "+{0}%",
   "price": {"value": 1}, "pointType": "TotalProduction", "value": 50, "tree": {"row": 0, "column": 0}},
  {"id": 38, "key": "four", "kind": "FactionUpgrade", "name": "Four", "description": "All coins.",
   "price": {"value": 5}, "requiredUpgrades": [33], "tree": {"row": 1, "column": 0}})";
// Faction, then slot, then id to key. Upgrades and talents are listed apart, and an entry above
// whose id or key differs from this table is reported, so change them together.
constexpr const char* GoodIds = R"({"None": {"upgrades": {"0": "hut", "1": "luck"},
                                             "talents": {"33": "grace", "38": "four"}}})";

// Takes the entries as comma-separated objects without the surrounding brackets; an empty text
// gives an empty array.
std::string File(const std::string& upgrades, const std::string& talents,
                 const std::string& faction = "None") {
    // The first raw string ends with the quote that opens the faction's name, and the next one
    // begins with the quote that closes it.
    return R"({"faction": ")" + faction + R"(", "upgrades": [)" + upgrades + R"(], "talents": [)" + talents +
           "]}";
}

// Each pair is a path and its text. The path need not exist on disk, but it starts the problem
// texts, so the expected strings must use the same one. The order of the files counts as well: of
// two files for one faction, the later is reported.
std::vector<std::string> Problems(std::vector<std::pair<std::string, std::string>> files,
                                  const std::string& ids = GoodIds) {
    std::vector<Data::Reader> readers;
    for (auto& [path, text] : files)
        readers.emplace_back(path, text);
    return Testing::ProblemTexts(
        UpgradeCatalogue::Read(std::move(readers), Data::Reader("upgrades/ids.json", ids)).Problems());
}

// Changes the first match only, so the searched text must be one that first occurs at the entry
// meant. For example, the PointUpgrade kind in the upgrades hits "luck", because "hut" before it
// is an ImprovedBuilding. A text that is not found fails the check instead of quietly leaving the
// catalogue unspoilt.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(UpgradeCatalogueTest, TheSmallCatalogueReadsWithEveryReferenceLinked) {
    std::vector<Data::Reader> readers;
    readers.emplace_back("upgrades/common.json", File(GoodUpgrades, GoodTalents));
    const UpgradeCatalogue c =
        UpgradeCatalogue::Read(std::move(readers), Data::Reader("upgrades/ids.json", GoodIds));
    // The first problem is read only when the check fails, and then the list has one to show;
    // GoogleTest does not evaluate the message otherwise.
    ASSERT_TRUE(c.Ok()) << c.Problems().front().Text();
    ASSERT_EQ(c.NormalUpgrades(FactionType::None).size(), 2u);
    // The middle argument picks the slot: false looks among the normal upgrades, true among the
    // talents.
    const Upgrades::Upgrade* luck = c.Find(FactionType::None, false, 1);
    ASSERT_NE(luck, nullptr);
    ASSERT_EQ(luck->requiredUpgrades.size(), 1u);
    // Compares addresses: the prerequisite written as the number 0 has become a pointer to the
    // very upgrade that Find returns.
    EXPECT_EQ(luck->requiredUpgrades[0], c.Find(FactionType::None, false, 0));
    EXPECT_EQ(c.Tree(FactionType::None).size(), 2u);
    EXPECT_NE(dynamic_cast<const Upgrades::FactionUpgrade*>(c.Find(FactionType::None, true, 38)), nullptr);
    EXPECT_TRUE(c.Talents(FactionType::None)[0]->IsFactionUpgrade);
}

// Each case spoils the small catalogue in one place; the reader names the file, the entry and what
// is wrong, and the game would not start.
struct Spoilt {
    const char* what;
    std::string upgrades;
    std::string talents;
    std::string ids;
    // The whole text, starting with the file's path, since it is compared for equality and not
    // searched for a part.
    std::string problem;
};
// GoogleTest finds this through the argument's namespace, so it must stay beside Spoilt; a failing
// case is then shown by its name and not as raw bytes.
void PrintTo(const Spoilt& c, std::ostream* os) {
    *os << c.what;
}

// The number in brackets is the entry's place in its array, not its id: talent 38 is talents[1]. A
// row expects one problem even where two rules could apply, which fixes which one wins. Id 256 was
// never issued, yet only its range is reported; "luck" with id 0 is a duplicate, not a wrong owner
// of the id; and "luck" with id 7 counts as renumbered, because its key is found under id 1.
std::vector<Spoilt> SpoiltCases() {
    const std::string u = GoodUpgrades, t = GoodTalents, ids = GoodIds;
    // Must match the path that the parameterized test below gives to its only file.
    const std::string f = "upgrades/common.json: ";
    return {
        {"a normal id past the record's 256 places", Replace(u, R"("id": 1,)", R"("id": 256,)"), t, ids,
         f + "upgrades[1]: \"id\" is 256, outside 0..255"},
        {"a talent id past the record's 128 places", u, Replace(t, R"("id": 38,)", R"("id": 128,)"), ids,
         f + "talents[1]: \"id\" is 128, outside 0..127"},
        {"two upgrades of one slot with one id", Replace(u, R"("id": 1,)", R"("id": 0,)"), t, ids,
         f + "upgrades[1]: duplicate id 0"},
        {"an id that was never issued", u, t, Replace(ids, R"(, "1": "luck")", ""),
         f + "upgrades[1]: id 1 is not issued: add \"1\": \"luck\" to None.upgrades in upgrades/ids.json"},
        {"an issued id given to another upgrade", Replace(u, R"("key": "luck")", R"("key": "fortune")"), t,
         ids,
         f + "upgrades[1]: id 1 was issued to \"luck\": an id keeps its upgrade for good (save data); give "
             "this one "
             "a new id"},
        {"an upgrade renumbered", Replace(u, R"("id": 1,)", R"("id": 7,)"), t, ids,
         f + "upgrades[1]: \"luck\" was issued id 1 in upgrades/ids.json: ids are save data and never "
             "renumbered"},
        {"a prerequisite no catalogue has",
         Replace(u, R"("requiredUpgrades": [0])", R"("requiredUpgrades": [9])"), t, ids,
         f + "upgrades[1]: requires None upgrade 9, which no catalogue has"},
        {"prerequisites in a circle",
         Replace(u, R"("levelRequired": {"value": 10}})",
                 R"("levelRequired": {"value": 10}, "requiredUpgrades": [1]})"),
         t, ids, f + "upgrades[0]: its prerequisites lead back to itself"},
        {"a building the world does not have", Replace(u, R"("buildingId": 0)", R"("buildingId": 10)"), t,
         ids, f + "upgrades[0]: \"buildingId\" is 10, outside 0..9"},
        {"a free upgrade", Replace(u, R"("price": {"value": 400})", R"("price": {"value": 0})"), t, ids,
         f + "upgrades[0].price: must be at least 1 "},
        {"a building upgrade for level 0",
         Replace(u, R"("levelRequired": {"value": 10})", R"("levelRequired": {"value": 0})"), t, ids,
         f + "upgrades[0].levelRequired: must be at least 1 "},
        {"a soul point, kept across resets", Replace(u, R"("FactionCoinDrop")", R"("SoulTotalProduction")"),
         t, ids,
         f + "upgrades[1]: \"pointType\" SoulTotalProduction cannot be raised by an upgrade: soul points are "
             "kept "
             "across resets and None and Mana are no bonus"},
        {"the current mana", u, Replace(t, R"("TotalProduction")", R"("Mana")"), ids,
         f + "talents[0]: \"pointType\" Mana cannot be raised by an upgrade: soul points are kept across "
             "resets and "
             "None and Mana are no bonus"},
        {"no point at all", Replace(u, R"("FactionCoinDrop")", R"("None")"), t, ids,
         f + "upgrades[1]: \"pointType\" None cannot be raised by an upgrade: soul points are kept across "
             "resets and "
             "None and Mana are no bonus"},
        {"the count marker", Replace(u, R"("FactionCoinDrop")", R"("Max")"), t, ids,
         f + "upgrades[1]: \"pointType\" Max is not a point"},
        {"a talent of a kind that would not come back", u,
         Replace(t, R"("kind": "FactionUpgrade")", R"("kind": "ExpeditionKeyUpgrade")"), ids,
         f + "talents[1]: a talent is a PointUpgrade or a FactionUpgrade, not a ExpeditionKeyUpgrade: only "
             "those "
             "come back after a soul reset"},
        {"a normal upgrade without an effect",
         Replace(u, R"("kind": "PointUpgrade")", R"("kind": "FactionUpgrade")"), t, ids,
         f + "upgrades[1]: a FactionUpgrade has no effect of its own: only a talent may be one"},
        {"two talents in one place", u,
         Replace(t, R"("requiredUpgrades": [33], "tree": {"row": 1, "column": 0})",
                 R"("tree": {"row": 0, "column": 0})"),
         ids, f + "talents[1]: its tree place (row 0, column 0) is already talents[0]'s"},
        {"a talent waiting for one below it", u,
         Replace(t, R"("row": 1, "column": 0)", R"("row": 0, "column": 1)"), ids,
         f + "talents[1]: requires None talent 33, which is not above it in the tree (row 0)"},
        {"a talent waiting for a normal upgrade", u,
         Replace(t, R"("requiredUpgrades": [33])", R"("requiredUpgrades": [{"talent": false, "id": 0}])"),
         ids, f + "talents[1]: requires None upgrade 0: a talent waits only for talents"},
        {"an unknown kind", Replace(u, R"("kind": "PointUpgrade")", R"("kind": "Bonus")"), t, ids,
         f + "upgrades[1]: \"kind\" Bonus is not a kind of upgrade (PointUpgrade, ExpeditionKeyUpgrade, "
             "ImprovedBuilding, ImprovedBuildingTiers, TapProduction, FactionUpgrade)"},
    };
}

class SpoiltCatalogueTest : public ::testing::TestWithParam<Spoilt> {};

TEST_P(SpoiltCatalogueTest, TheReaderNamesFileEntryAndRule) {
    const Spoilt& c = GetParam();
    const auto problems = Problems({{"upgrades/common.json", File(c.upgrades, c.talents)}}, c.ids);
    // Comparing the complete list means that a second, follow-on problem fails the case just as a
    // missing one does.
    EXPECT_EQ(problems, std::vector<std::string>{c.problem});
}

// ValuesIn copies the rows, so the temporary vector may go away. The tests are numbered by row,
// and a row put in the middle shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Rules, SpoiltCatalogueTest, ::testing::ValuesIn(SpoiltCases()));

TEST(UpgradeCatalogueTest, SlotsAreNamedOnceAndAFactionFreeUpgradeNeverWaitsForAFactionsOwn) {
    // This id 0 does not clash with the "hut" of the faction-free file, because ids are counted
    // per faction and slot.
    const std::string human = File(
        R"({"id": 0, "key": "charter", "kind": "PointUpgrade", "name": "Charter", "description": "+{0}%",
            "price": {"value": 1}, "pointType": "TotalProduction", "value": 100})",
        "", "Human");
    // The usual ids with a Human part added, so that "charter" counts as issued and only the
    // forbidden prerequisite is left to report.
    const std::string ids =
        R"({"None": {"upgrades": {"0": "hut", "1": "luck"}, "talents": {"33": "grace", "38": "four"}},
                                "Human": {"upgrades": {"0": "charter"}}})";
    // A bare number in the list means the entry's own faction and slot: 0 here is a normal upgrade
    // of None, and 33 in the talents is a talent. Reaching into another faction takes the object
    // form.
    const std::string waits = Replace(GoodUpgrades, R"("requiredUpgrades": [0])",
                                      R"("requiredUpgrades": [{"faction": "Human", "id": 0}])");
    EXPECT_EQ(
        Problems({{"upgrades/common.json", File(waits, GoodTalents)}, {"upgrades/human.json", human}}, ids),
        std::vector<std::string>{
            "upgrades/common.json: upgrades[1]: requires Human upgrade 0, which is never "
            "offered while another faction is played"});
    // The two extra files hold no entries, so both problems come from the faction line alone. The
    // first file raises none, because it is the first to claim None.
    EXPECT_EQ(Problems({{"upgrades/common.json", File(GoodUpgrades, GoodTalents)},
                        {"upgrades/more.json", File("", "", "None")},
                        {"upgrades/elves.json", File("", "", "Elves")}}),
              (std::vector<std::string>{
                  "upgrades/more.json: another file already holds the upgrades of None",
                  "upgrades/elves.json: \"faction\" is \"Elves\": None or the name of a faction "
                  "record"}));
}

// The game's own catalogue: the numbers of a first catalogue, the talents the rules read by id, and
// a picture for every icon.
TEST(UpgradeCatalogueTest, TheGamesCatalogueHasWhatTheGameReadsAndEveryIconHasAPicture) {
    const UpgradeCatalogue& c = UpgradeCatalogue::Get();
    ASSERT_TRUE(c.Ok()) << c.Problems().front().Text();
    // A lower bound, so more faction-free upgrades can be added without touching this test; the
    // other sizes are exact and have to be changed along with the catalogue.
    EXPECT_GE(c.NormalUpgrades(FactionType::None).size(), 40u);
    EXPECT_EQ(c.Talents(FactionType::None).size(), 6u);
    for (FactionType f : {FactionType::Human, FactionType::Elf, FactionType::Undead, FactionType::Orc}) {
        EXPECT_EQ(c.NormalUpgrades(f).size(), 8u);
        EXPECT_EQ(c.Talents(f).size(), 8u);
    }
    // The tap and the time away pay every faction's coins with this talent.
    EXPECT_NE(dynamic_cast<const Upgrades::FactionUpgrade*>(c.Find(FactionType::None, true, 38)), nullptr);
    // One match is enough, whichever id it has, but the point type and the value must belong to
    // the same talent. The cast passes over talents of other kinds, which carry no point.
    bool keys = false;
    for (const auto* t : c.Talents(FactionType::None))
        if (auto* p = dynamic_cast<const Upgrades::PointUpgrade*>(t))
            keys = keys || (p->pointType == PointType::ExpeditionKeyBaseValue && p->Value == 5);
    EXPECT_TRUE(keys) << "a goddess talent gives +5 expedition keys";
    // Without an early coin drop upgrade no faction coin would ever drop.
    bool drop = false;
    // The same search among the normal upgrades: a value other than 50 does not count, even on the
    // right point type.
    for (const auto* u : c.NormalUpgrades(FactionType::None))
        if (auto* p = dynamic_cast<const Upgrades::PointUpgrade*>(u))
            drop = drop || (p->pointType == PointType::FactionCoinDrop && p->Value == 50);
    EXPECT_TRUE(drop);

    // Both tables are joined into one text, so an icon may have its picture in either of them.
    std::string tables;
    for (const char* file : {"icons.mjs", "upgradeIcons.mjs"}) {
        std::ifstream in(std::string(THORNVALE_SOURCE_DIR) + "/platform/web/shell/scripts/" + file);
        // Stops the test at once, since without the file its icons would each be reported as
        // lacking a picture.
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        tables += text.str();
    }
    // The bound is a plain number: a faction whose enum value is 5 or more is not looked at until
    // it is raised.
    for (int f = 0; f < 5; ++f)
        for (const auto& list :
             {c.NormalUpgrades(static_cast<FactionType>(f)), c.Talents(static_cast<FactionType>(f))})
            for (const auto* u : list) {
                EXPECT_FALSE(u->Icon.empty()) << u->Name;
                // Only the quoted form of a key counts here, so an icon listed under a bare key is
                // reported as having no picture.
                EXPECT_NE(tables.find("\"" + u->Icon + "\": ["), std::string::npos)
                    << "no picture for " << u->Icon;
            }
}

} // namespace
