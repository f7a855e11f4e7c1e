/*
 * Feeds small skill lists through the catalogue reader and compares the problems it reports, text
 * for text, with the expected ones. The lists are built in memory: a valid entry is patched,
 * wrapped as a file and read under the name skills.json. Two more tests read the shared catalogue
 * of SkillCatalogue::Get() instead: one pins the names behind the ids, the other checks counts,
 * affect pairs, top-level mana costs and icons.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/player/PlayerData.hpp"
#include "game/skills/SkillCatalogue.hpp"
#include "tests/support/CatalogueText.hpp"

namespace {

using Data::Json;

// A valid PointSkill of the Humans; each case below changes it or adds a second skill.
Json BaseSkill() {
    // The growth stays inside the limits: after the nine steps to level 10 the value is 190 of
    // 200, the duration 39 of 40 and the cooldown 510, above its floor of 300.
    return Json::parse(R"({"id": 0, "faction": "Human", "kind": "PointSkill", "name": "Greed", "icon": "i",
        "description": "+{0}%", "maxLevel": 10, "duration": 30, "durationIncreasePerLevel": 1,
        "maxDuration": 40, "cooldown": 600, "cooldownDecreasePerLevel": 10, "minCooldown": 300, "mana": 10,
        "manaIncreasePerLevel": 1, "skillAffect": "BruteMoneyDuration", "cooldownAffect": "BruteMoneyCooldown",
        "upgradePrice": {"value": 1, "postfix": "K"}, "upgradeIncreasePrice": {"value": 500},
        "pointType": "TotalProduction", "value": 100, "valueIncreasePerLevel": 10, "maxValue": 200})");
}

// The skill is taken by value, so the caller's entry stays as it was and can be patched again. A
// merge patch overwrites the keys it names, adds new ones and deletes those set to null: {"mana":
// null} yields an entry with no mana key at all, not one of 0.
Json With(Json skill, const char* patch) {
    skill.merge_patch(Json::parse(patch));
    return skill;
}

// No file is opened: the name given to the reader is just the one that opens its problem texts. An
// empty result means the list was accepted.
std::vector<std::string> Problems(const Json& file) {
    Data::Reader reader("skills.json", file.dump());
    return Testing::ProblemTexts(SkillCatalogue::Read(reader).Problems());
}

// The extra keys, such as retiredIds, are parsed first and the skills are set last, so a skills
// key in extra would be overwritten. The order of the vector decides the index in a problem text.
Json File(std::vector<Json> skills, const char* extra = "{}") {
    Json file = Json::parse(extra);
    file["skills"] = skills;
    return file;
}

TEST(SkillCatalogue, EachRuleIsRefusedWithTheFileAndEntryNamed) {
    const Json base = BaseSkill();
    const Json warp = Json::parse(R"({"id": 1, "faction": "Human", "kind": "TimeWarpSkill", "name": "Warp",
        "icon": "i", "description": "{0}", "maxLevel": 5, "cooldown": 60, "cooldownDecreasePerLevel": 0,
        "minCooldown": 0, "mana": 1, "manaIncreasePerLevel": 0, "cooldownAffect": "TimeWarpCooldown",
        "upgradePrice": {"value": 1}, "upgradeIncreasePrice": {"value": 0}, "value": 60,
        "valueIncreasePerLevel": 0, "maxValue": 60})");
    // The problems are the whole list, in order, so a patch must break no second rule by accident.
    // A change of skillAffect, for example, has to bring the matching cooldownAffect along, or the
    // pair rule would report as well.
    struct Case {
        const char* what;
        Json file;
        std::vector<std::string> problems;
    };
    // The number is the place in the skills array, counted from 0, and not the id of the skill.
    const std::string first = "skills.json: skills[0]: ";
    const std::string second = "skills.json: skills[1]: ";
    // The last two cases add up what one player can own. A Human has the skills of Human and of
    // None: 600 + 400 = 1000, which is already refused, while None on its own stops at 400. The
    // first skill counts with its maxValue of 600, although nine steps of 10 would carry it to
    // 690. A pointIncreaseValue adds a further point on top, so no maximum can be given.
    const Case cases[] = {
        {"valid", File({base, warp}), {}},
        {"the same id in two tables",
         File(
             {base,
              With(
                  base,
                  R"({"faction": "None", "skillAffect": "HarvestTimeDuration", "cooldownAffect": "HarvestTimeCooldown"})")}),
         {}},
        {"id out of range", File({With(base, R"({"id": 64})")}), {first + "\"id\" is 64, outside 0..63"}},
        {"id twice in one table",
         File({base, With(warp, R"({"id": 0})")}),
         {second + "duplicate id in the table of Human: 0"}},
        {"a retired id",
         File({base}, R"({"retiredIds": {"Human": [0]}})"),
         {first + "\"id\" 0 of Human is retired: saves may still hold the level of the skill it was"}},
        {"an unknown kind",
         File({With(base, R"({"kind": "MegaSkill"})")}),
         {first + "\"kind\" is \"MegaSkill\", not a kind of skill"}},
        {"an unknown faction",
         File({With(base, R"({"faction": "Dwarf"})")}),
         {first + "\"faction\" is \"Dwarf\", not None or a faction of data/factions"}},
        {"a key the kind does not read",
         File({With(base, R"({"buildingId": 2})")}),
         {first + "\"buildingId\" is not read for a PointSkill"}},
        {"a soul point",
         File({With(base, R"({"pointType": "SoulTotalProduction"})")}),
         {first + "\"pointType\" is SoulTotalProduction, which no skill may raise"}},
        {"Mana",
         File({With(base, R"({"pointType": "Mana"})")}),
         {first + "\"pointType\" is Mana, which no skill may raise"}},
        {"None",
         File({With(base, R"({"pointType": "None"})")}),
         {first + "\"pointType\" is None, which no skill may raise"}},
        {"Max",
         File({With(base, R"({"pointType": "Max"})")}),
         {first + "\"pointType\" is \"Max\", not a point"}},
        {"a soul point as the increase",
         File({With(base, R"({"pointIncreaseValue": "SoulMana"})")}),
         {first + "\"pointIncreaseValue\" is SoulMana, which no skill may raise"}},
        {"affects of two skills",
         File({With(base, R"({"cooldownAffect": "HarvestTimeCooldown"})")}),
         {first + "\"skillAffect\" BruteMoneyDuration and \"cooldownAffect\" HarvestTimeCooldown are not the "
                  "two affects of one skill"}},
        {"an active time without a duration affect",
         File({With(base, R"({"skillAffect": "None", "cooldownAffect": "TimeWarpCooldown"})")}),
         {first + "a PointSkill has an active time: \"skillAffect\" must be a duration affect"}},
        {"an instant kind with a duration pair's cooldown",
         File({With(warp, R"({"cooldownAffect": "BruteMoneyCooldown"})")}),
         {first + "\"cooldownAffect\" BruteMoneyCooldown is not the cooldown of a skill that acts at once"}},
        {"an instant kind with an active time",
         File({With(warp, R"({"duration": 5})")}),
         {first + "\"duration\" is not read for a TimeWarpSkill"}},
        {"an expedition affect on another kind",
         File({With(
             base,
             R"({"skillAffect": "ExpeditionSkillChance", "cooldownAffect": "ExpeditionSkillChanceCooldown"})")}),
         {first + "the expedition affects are for an ExpeditionSkill only"}},
        {"the reset's cooldown on a time warp",
         File({With(warp, R"({"cooldownAffect": "ResetCooldownSkillCooldown"})")}),
         {first + "ResetCooldownSkillCooldown is the ResetCooldownSkill's own cooldown"}},
        {"a pair used twice",
         File({base, With(base, R"({"id": 1, "faction": "Elf"})")}),
         {second + "the affects of BruteMoneyCooldown are already used by skills[0]"}},
        {"an army step of 0",
         File({With(
             base,
             R"({"kind": "PointBasedOnArmyCount", "valueIncreasePerLevel": null, "armyCountPerIncrease": {"value": 0}})")}),
         {"skills.json: skills[0].armyCountPerIncrease: \"value\" is 0, outside the allowed range"}},
        {"a description naming what its kind does not fill",
         File({With(base, R"({"description": "+{0}% for {1}"})")}),
         {first + "\"description\" names {1}, but a PointSkill fills {0} to {0}"}},
        {"a value above its cap",
         File({With(base, R"({"maxValue": 50})")}),
         {first + "\"maxValue\" 50 is below \"value\" 100"}},
        {"a cooldown below its floor",
         File({With(base, R"({"minCooldown": 700})")}),
         {first + "\"minCooldown\" 700 is above \"cooldown\" 600"}},
        {"no mana cost", File({With(base, R"({"mana": null})")}), {first + "missing \"mana\""}},
        {"cooldowns reduced to nothing",
         File(
             {With(base, R"({"pointType": "SkillCooldownReduce", "value": 600, "maxValue": 600})"),
              With(
                  base,
                  R"({"id": 1, "faction": "None", "skillAffect": "HarvestTimeDuration", "cooldownAffect": "HarvestTimeCooldown", "pointType": "SkillCooldownReduce", "value": 400, "valueIncreasePerLevel": 0, "maxValue": 400})")}),
         {"skills.json: skills: the skills of Human can raise SkillCooldownReduce to 1000; it must stay "
          "below 1000 (every cooldown would be 0)"}},
        {"cooldowns reduced without a bound",
         File({With(base,
                    R"({"pointType": "SkillCooldownReduce", "pointIncreaseValue": "CoinReaperPower"})")}),
         {"skills.json: skills: the skills of Human can raise SkillCooldownReduce without a bound; it must "
          "stay below 1000 (every cooldown would be 0)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Problems(c.file), c.problems) << c.what;
}

// The ids of the first catalogue are in saves now: a skill keeps its id for good.
TEST(SkillCatalogue, TheShippedSkillsKeepTheirIds) {
    // An id is unique only within its faction, so a shipped skill is found by the pair: id 0
    // occurs once for each of the five factions here.
    struct Shipped {
        FactionType faction;
        int id;
        const char* name;
    };
    const Shipped shipped[] = {
        {FactionType::None, 0, "Time Warp"},         {FactionType::None, 1, "Golden Touch"},
        {FactionType::Human, 0, "Market Day"},       {FactionType::Human, 1, "King's Tribute"},
        {FactionType::Human, 2, "Scout's Blessing"}, {FactionType::Elf, 0, "Moonwell Blessing"},
        {FactionType::Elf, 1, "Swift Wind"},         {FactionType::Elf, 2, "Harvest Song"},
        {FactionType::Undead, 0, "Bone Tithe"},      {FactionType::Undead, 1, "Eternal Slumber"},
        {FactionType::Undead, 2, "Coin Reaper"},     {FactionType::Orc, 0, "Forge Overheat"},
        {FactionType::Orc, 1, "War Spoils"},         {FactionType::Orc, 2, "Bloodrage"},
    };
    const SkillCatalogue& catalogue = SkillCatalogue::Get();
    ASSERT_TRUE(catalogue.Ok());
    for (const Shipped& s : shipped) {
        // Searched by id and not by position, so the entries may be reordered in the data. If no
        // skill has the id this stays null, and the assertion stops the test before the pointer is
        // read.
        const Skill* found = nullptr;
        for (const auto& skill : catalogue.Skills(s.faction))
            if (skill->Id == s.id) found = skill.get();
        ASSERT_NE(found, nullptr) << s.name;
        EXPECT_EQ(found->Name, s.name) << "id " << s.id << " of faction " << static_cast<int>(s.faction);
    }
}

TEST(SkillCatalogue, TheFirstCatalogueUsesEveryAffectPairOnceAndStaysCastableToTheTop) {
    const SkillCatalogue& catalogue = SkillCatalogue::Get();
    // Two general skills and three for each of the four factions: 2 + 3 * 4 = 14. A new skill has
    // to raise this number and the affect count at the end.
    ASSERT_EQ(catalogue.Count(), 14u);
    const auto& general = catalogue.Skills(FactionType::None);
    ASSERT_EQ(general.size(), 2u);
    // Order counts here: the window lists the general skills first, and its tests address the time
    // warp as row 0 and the tap skill as row 1.
    EXPECT_EQ(general[0]->Kind(), "TimeWarpSkill");
    EXPECT_EQ(general[1]->Kind(), "TapProductionByBuildingLevelSkill");
    // Sets drop duplicates, so their sizes at the end tell how many different values were met. The
    // kinds are views and copy nothing: the text Kind() returns has to outlive the loop.
    std::set<AffectType> cooldowns;
    std::set<std::string_view> kinds;
    // If the script can't be opened the table stays empty, and the icon check below then fails for
    // each skill instead of passing unnoticed.
    std::ifstream icons(std::string(THORNVALE_SOURCE_DIR) + "/platform/web/shell/scripts/icons.mjs");
    std::stringstream table;
    table << icons.rdbuf();
    for (int f = 0; f < PlayerData::FactionCount; ++f) {
        const auto faction = static_cast<FactionType>(f);
        if (faction != FactionType::None) {
            EXPECT_EQ(catalogue.Skills(faction).size(), 3u) << f;
        }
        // A new record has 100 mana, an Elf 110: every level must be castable with a full bar, or
        // the top level (and "maxSkill") could never be reached.
        const int maxMana = faction == FactionType::Elf ? 110 : 100;
        for (const auto& skill : catalogue.Skills(faction)) {
            cooldowns.insert(skill->CooldownAffect);
            kinds.insert(skill->Kind());
            EXPECT_LE(skill->GetManaAtLevel(skill->MaxLevel), maxMana) << skill->Name;
            // The search is for the exact spelling of a table key, with its quotes, colon, space
            // and bracket, so reformatting the script can fail this check with the pictures still
            // there.
            EXPECT_NE(table.str().find("\"" + skill->Icon + "\": ["), std::string::npos)
                << "no picture for " << skill->Name << "'s icon " << skill->Icon;
        }
    }
    EXPECT_EQ(cooldowns.size(), 14u) << "one skill per affect pair";
    EXPECT_EQ(kinds.size(), 9u) << "every kind but the plain one";
}

} // namespace
