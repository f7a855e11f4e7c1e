/*
 * Builds a JSON skill catalogue as text for the skill tests and reads a skill's kind-specific
 * value back through its base type. The text is put together from shared blocks and the fields of
 * each kind, so tests can compare kinds whose level rules are the same. Ids follow the order of
 * the list, and tests pick a kind by its id, so renumbering an entry changes which kind they cast.
 * Both functions are inline because the header may be included by several test sources.
 */
#pragma once
#include <string>

#include "game/skills/BuildingTimeWarpSkill.hpp"
#include "game/skills/OfflineTimeWarpSkill.hpp"
#include "game/skills/PointBasedOnArmyCount.hpp"
#include "game/skills/PointBasedOnBuildingLevel.hpp"
#include "game/skills/PointSkill.hpp"
#include "game/skills/TapProductionByBuildingLevelSkill.hpp"
#include "game/skills/TimeWarpSkill.hpp"

namespace Testing {

// One faction-free skill of every kind, ids 0..9, all with the same level pattern: at most level
// 10; 30 s of active time (+5 a level, at most 50); a 600 s cooldown (-20 a level, at least 300);
// 10 mana (+3 a level); 1 K gold for the first level, 500 more per level owned.
inline std::string KindsCatalogue() {
    // Goes last in every skill and therefore ends without a comma. The line breaks inside the raw
    // string are plain white space between JSON members.
    const std::string common = R"("faction": "None", "maxLevel": 10, "cooldown": 600,
        "cooldownDecreasePerLevel": 20, "minCooldown": 300, "mana": 10, "manaIncreasePerLevel": 3,
        "upgradePrice": {"value": 1, "postfix": "K"}, "upgradeIncreasePrice": {"value": 500})";
    // Ends with a comma because a kind's own fields follow it, so leaving the block out still
    // gives valid JSON. With 30 s at level 1 and 5 more a level, the limit of 50 s is reached at
    // level 5.
    const std::string active = R"("duration": 30, "durationIncreasePerLevel": 5, "maxDuration": 50, )";
    // Joins the fields in the order id, kind, name, icon, active time, own fields, common block.
    // The own fields must not be empty or end with a comma, since one is added after them. The
    // kind also serves as the skill's name.
    auto skill = [&](int id, const std::string& kind, const std::string& own, bool hasActive) {
        return "{\"id\": " + std::to_string(id) + ", \"kind\": \"" + kind + "\", \"name\": \"" + kind +
               "\", \"icon\": \"i\", " + (hasActive ? active : std::string()) + own + ", " + common + "}";
    };
    // Ids 5 to 8 act at once: they pass false, get no duration and name no skillAffect, just a
    // cooldown. Values are in the unit of their kind: 100 for the PointSkill is 10%, while 3600
    // for the TimeWarpSkill is an hour in seconds. At 60 s more a level that hour reaches its
    // limit of 3900 at level 6.
    return R"({"skills": [)" +
           skill(0, "Skill", R"("description": "Plain.", "skillAffect": "HarvestTimeDuration",
                 "cooldownAffect": "HarvestTimeCooldown")",
                 true) +
           "," +
           skill(1, "PointSkill", R"("description": "+{0}%", "skillAffect": "BruteMoneyDuration",
                 "cooldownAffect": "BruteMoneyCooldown", "pointType": "TotalProduction", "value": 100,
                 "valueIncreasePerLevel": 10, "maxValue": 150, "pointIncreaseValue": "CoinReaperPower")",
                 true) +
           "," +
           skill(2, "PointBasedOnBuildingLevel", R"("description": "{0}: +{1}%",
                 "skillAffect": "NightwellEmpowermentDuration", "cooldownAffect": "NightwellEmpowermentCooldown",
                 "pointType": "BuildingProductionTier0", "value": 5, "maxValue": 40, "buildingId": 1)",
                 true) +
           "," +
           skill(3, "PointBasedOnArmyCount",
                 R"("description": "+{0}%", "skillAffect": "ArmySacrificeDuration",
                 "cooldownAffect": "ArmySacrificeCooldown", "pointType": "TotalProduction", "value": 10,
                 "maxValue": 50, "armyCountPerIncrease": {"value": 10})",
                 true) +
           "," +
           skill(4, "TapProductionByBuildingLevelSkill", R"("description": "{0} {1}%",
                 "skillAffect": "TapMeTheMoneyDuration", "cooldownAffect": "TapMeTheMoneyCooldown",
                 "buildingId": 0, "value": 2, "maxValue": 30)",
                 true) +
           "," +
           skill(5, "TimeWarpSkill", R"("description": "{0}", "cooldownAffect": "TimeWarpCooldown",
                 "value": 3600, "valueIncreasePerLevel": 60, "maxValue": 3900)",
                 false) +
           "," +
           skill(6, "BuildingTimeWarpSkill",
                 R"("description": "{0} {1} {2}", "cooldownAffect": "HailToTheKingCooldown",
                 "buildingId": 0, "value": 100, "valueIncreasePerLevel": 10, "maxValue": 150,
                 "pointIncreaseValue": "HailToTheKingPower")",
                 false) +
           "," +
           skill(7, "OfflineTimeWarpSkill",
                 R"("description": "{0} {1}", "cooldownAffect": "TimeToSleepCooldown",
                 "value": 1000, "valueIncreasePerLevel": 100, "maxValue": 1500)",
                 false) +
           "," +
           skill(8, "ResetCooldownSkill",
                 R"("description": "Reset.", "cooldownAffect": "ResetCooldownSkillCooldown")", false) +
           "," +
           skill(9, "ExpeditionSkill", R"("description": "Sure.", "skillAffect": "ExpeditionSkillChance",
                 "cooldownAffect": "ExpeditionSkillChanceCooldown")",
                 true) +
           "]}";
}

// The kind-specific value of a skill (the kinds without one answer -1).
inline int ValueOf(const Skill& skill) {
    // A dynamic_cast on a pointer gives null for another kind, so the first match answers. If one
    // of these kinds came to derive from another, the derived one would have to be asked first.
    if (auto* s = dynamic_cast<const Skills::PointSkill*>(&skill)) return s->GetValue();
    if (auto* s = dynamic_cast<const Skills::PointBasedOnBuildingLevel*>(&skill)) return s->GetValue();
    if (auto* s = dynamic_cast<const Skills::PointBasedOnArmyCount*>(&skill)) return s->GetValue();
    if (auto* s = dynamic_cast<const Skills::TapProductionByBuildingLevelSkill*>(&skill))
        return s->GetValue();
    if (auto* s = dynamic_cast<const Skills::TimeWarpSkill*>(&skill)) return s->GetValue();
    if (auto* s = dynamic_cast<const Skills::BuildingTimeWarpSkill*>(&skill)) return s->GetValue();
    if (auto* s = dynamic_cast<const Skills::OfflineTimeWarpSkill*>(&skill)) return s->GetValue();
    // Reached by the plain Skill, the ResetCooldownSkill and the ExpeditionSkill.
    return -1;
}

} // namespace Testing
