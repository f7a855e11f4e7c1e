/*
 * Turns the JSON list of skills into one table of Skill objects per faction and collects a message
 * for each broken rule. Read takes the retired ids first, then finds each item's Kind, whose
 * reader creates the object and fills its own fields, while Read fills the common ones. An item
 * enters its table only if it added no problem. Once the tables are filled, the skills a player
 * can hold together are checked for their total cooldown reduction. Get does this once for the
 * embedded file, and Skills and Count answer from the finished tables.
 */
#include "game/skills/SkillCatalogue.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Point.hpp"
#include "game/skills/BuildingTimeWarpSkill.hpp"
#include "game/skills/ExpeditionSkill.hpp"
#include "game/skills/OfflineTimeWarpSkill.hpp"
#include "game/skills/PointBasedOnArmyCount.hpp"
#include "game/skills/PointBasedOnBuildingLevel.hpp"
#include "game/skills/PointSkill.hpp"
#include "game/skills/ResetCooldownSkill.hpp"
#include "game/skills/TapProductionByBuildingLevelSkill.hpp"
#include "game/skills/TimeWarpSkill.hpp"

namespace {

using Data::Json;
using Data::Reader;

// The top of the range for fields stored as int, so the narrowing in ReadInt loses nothing.
constexpr std::int64_t Int32Max = 2'147'483'647;
// A year: longer durations and cooldowns are slips of a digit.
constexpr std::int64_t LongestTime = 365LL * 24 * 3600;
// Also keeps CooldownReduceReach inside 64 bits: the largest step times 9,999 further levels is
// about 2.1e13.
constexpr std::int64_t HighestLevel = 10'000;
constexpr int BuildingCount = PlayerData::BuildingCount;
// SkillCooldownReduce counts tenths of a percent: 1000 would take every cooldown to 0.
constexpr std::int64_t WholeCooldown = 1000;

// The affects a skill may use, as its (active time, cooldown) pair.
struct AffectPair {
    // None for a skill whose cast acts at once.
    AffectType active;
    AffectType cooldown;
};
// Each cooldown stands here once, so it alone identifies a pair; ReadAffects relies on that to
// find affects used twice. A new cooldown also has to go into ResetCooldownSkill::Cooldowns if
// that skill is to end it.
constexpr AffectPair Pairs[] = {
    {AffectType::TapMeTheMoneyDuration, AffectType::TapMeTheMoneyCooldown},
    {AffectType::BruteMoneyDuration, AffectType::BruteMoneyCooldown},
    {AffectType::ExpeditionSkillChance, AffectType::ExpeditionSkillChanceCooldown},
    {AffectType::ExpeditionSkillFactionReward, AffectType::ExpeditionSkillFactionRewardCooldown},
    {AffectType::ExpeditionSkillRapidity, AffectType::ExpeditionSkillRapidityCooldown},
    {AffectType::NightwellEmpowermentDuration, AffectType::NightwellEmpowermentCooldown},
    {AffectType::HarvestTimeDuration, AffectType::HarvestTimeCooldown},
    {AffectType::CoinReaperDuration, AffectType::CoinReaperCooldown},
    {AffectType::ArmySacrificeDuration, AffectType::ArmySacrificeCooldown},
    {AffectType::None, AffectType::TimeWarpCooldown},
    {AffectType::None, AffectType::ResetCooldownSkillCooldown},
    {AffectType::None, AffectType::HailToTheKingCooldown},
    {AffectType::None, AffectType::TimeToSleepCooldown},
    {AffectType::None, AffectType::OverheatingCooldown},
};

// Knows the active-time affects only; the matching cooldowns give false.
bool IsExpeditionAffect(AffectType type) {
    return type == AffectType::ExpeditionSkillChance || type == AffectType::ExpeditionSkillFactionReward ||
           type == AffectType::ExpeditionSkillRapidity;
}

std::string Name(AffectType type) {
    // The names must stand in the order of the enum, as ReadAffect turns a position back into a
    // value.
    return std::string(AffectTypeNames[static_cast<std::size_t>(type)]);
}

// Keys every kind reads, and those of kinds with an active time.
constexpr std::string_view CommonKeys[] = {
    "id",
    "faction",
    "kind",
    "name",
    "icon",
    "description",
    "maxLevel",
    "cooldown",
    "cooldownDecreasePerLevel",
    "minCooldown",
    "mana",
    "manaIncreasePerLevel",
    "cooldownAffect",
    "upgradePrice",
    "upgradeIncreasePrice",
};
// CheckKeys accepts these only for kinds with activeTime, so a "duration" on a TimeWarpSkill is
// reported.
constexpr std::string_view ActiveTimeKeys[] = {"duration", "durationIncreasePerLevel", "maxDuration",
                                               "skillAffect"};

// One kind of skill as the catalogue writes it: its object, its own keys, whether a cast starts an
// active time, and how many {n} its description fills.
struct Kind {
    // Compared exactly with the item's "kind".
    std::string_view name;
    bool activeTime;
    // A count, not the highest number: 2 allows {0} and {1}.
    int descriptionArgs;
    // Must list every key that read asks for beyond the common ones, or CheckKeys reports a
    // correct entry.
    std::vector<std::string_view> keys;
    // Creates the object and fills the kind's own fields; Read sets the common fields afterwards.
    std::function<std::unique_ptr<Skill>(Reader&, const Json&, const std::string&)> read;
};

// ---- the typed fields -----------------------------------------------------------------------------

int ReadInt(Reader& r, const Json& item, std::string_view key, const std::string& entry, std::int64_t min,
            std::int64_t max) {
    // A value that cannot be had becomes min, so reading goes on and one pass can report several
    // problems.
    return static_cast<int>(r.Int(item, key, entry, min, max).value_or(min));
}

std::optional<PointType> ReadPoint(Reader& r, const Json& item, std::string_view key,
                                   const std::string& entry, bool noneAllowed) {
    // An optional point that is left out means None and is no problem.
    if (noneAllowed && (!item.is_object() || !item.contains(key))) return PointType::None;
    const std::string text = r.String(item, key, entry);
    // An empty text ends here without a further message from this method.
    if (text.empty()) return std::nullopt;
    const auto found = std::find(PointTypeNames.begin(), PointTypeNames.end(), text);
    if (found == PointTypeNames.end()) {
        r.Fail(entry, "\"" + std::string(key) + "\" is \"" + text + "\", not a point");
        return std::nullopt;
    }
    // The position in the list is the enum value, so PointTypeNames must keep the enum's order.
    const auto point = static_cast<PointType>(found - PointTypeNames.begin());
    // A written "None" counts like a missing key where that is allowed; for a required point it is
    // refused below.
    if (point == PointType::None && noneAllowed) return point;
    const auto soul = Point::GetSoulPoints();
    if (point == PointType::None || point == PointType::Mana ||
        std::find(soul.begin(), soul.end(), point) != soul.end()) {
        // Soul points survive resets (a bonus on them would compound); Mana is spent, not raised.
        r.Fail(entry, "\"" + std::string(key) + "\" is " + text + ", which no skill may raise");
        return std::nullopt;
    }
    return point;
}

std::optional<AffectType> ReadAffect(Reader& r, const Json& item, std::string_view key,
                                     const std::string& entry) {
    const std::string text = r.String(item, key, entry);
    if (text.empty()) return std::nullopt;
    const auto found = std::find(AffectTypeNames.begin(), AffectTypeNames.end(), text);
    if (found == AffectTypeNames.end()) {
        r.Fail(entry, "\"" + std::string(key) + "\" is \"" + text + "\", not an affect");
        return std::nullopt;
    }
    return static_cast<AffectType>(found - AffectTypeNames.begin());
}

MoneyProto ReadMoney(Reader& r, const Json& item, std::string_view key, const std::string& entry, float min) {
    if (!item.is_object() || !item.contains(key)) {
        r.Fail(entry, "missing \"" + std::string(key) + "\"");
        return {};
    }
    // The name passed on is a path such as skills[3].upgradePrice, so that a message can point to
    // the field.
    return r.Money(item[std::string(key)], entry + "." + std::string(key), min, 999.999f)
        .value_or(MoneyProto{});
}

// value and maxValue of the kinds whose value is capped; a value above its cap is a slip.
void ReadValueAndMax(Reader& r, const Json& item, const std::string& entry, int& value, int& maxValue) {
    // Both start at 1, so a skill with a value of 0 is out of range.
    value = ReadInt(r, item, "value", entry, 1, Int32Max);
    maxValue = ReadInt(r, item, "maxValue", entry, 1, Int32Max);
    // Equal numbers pass: value 50 with maxValue 50 is a skill that starts at its cap, while 50
    // with 40 is reported.
    if (maxValue < value)
        r.Fail(entry,
               "\"maxValue\" " + std::to_string(maxValue) + " is below \"value\" " + std::to_string(value));
}

// Serves the kinds whose value grows with the skill's level; T needs Value, MaxValue and
// ValueIncreasePerLevel. It returns the base pointer, so a kind with more fields casts back to T
// to fill them.
template <class T> std::unique_ptr<Skill> ReadStepped(Reader& r, const Json& item, const std::string& entry) {
    auto skill = std::make_unique<T>();
    ReadValueAndMax(r, item, entry, skill->Value, skill->MaxValue);
    skill->ValueIncreasePerLevel = ReadInt(r, item, "valueIncreasePerLevel", entry, 0, Int32Max);
    return skill;
}

const std::vector<Kind>& Kinds() {
    // Built at the first call and kept, so the iterator Read holds into this list stays valid.
    // Kinds are found by name, so their order does not matter.
    static const std::vector<Kind> kinds = {
        {"Skill",
         true,
         0,
         {},
         [](Reader&, const Json&, const std::string&) { return std::make_unique<Skill>(); }},
        {"PointSkill",
         true,
         1,
         {"pointType", "value", "valueIncreasePerLevel", "maxValue", "pointIncreaseValue"},
         [](Reader& r, const Json& item, const std::string& entry) -> std::unique_ptr<Skill> {
             auto skill = ReadStepped<Skills::PointSkill>(r, item, entry);
             // The cast holds because ReadStepped has just created exactly this type.
             auto& s = static_cast<Skills::PointSkill&>(*skill);
             // When ReadPoint refuses a name it has already reported it, so the None set here does
             // not get into a table.
             s.pointType = ReadPoint(r, item, "pointType", entry, false).value_or(PointType::None);
             // None is a valid result here: the value then grows with the level only.
             s.PointIncreaseValue =
                 ReadPoint(r, item, "pointIncreaseValue", entry, true).value_or(PointType::None);
             return skill;
         }},
        {"PointBasedOnBuildingLevel",
         true,
         2,
         {"pointType", "value", "maxValue", "buildingId"},
         [](Reader& r, const Json& item, const std::string& entry) -> std::unique_ptr<Skill> {
             auto skill = std::make_unique<Skills::PointBasedOnBuildingLevel>();
             skill->pointType = ReadPoint(r, item, "pointType", entry, false).value_or(PointType::None);
             ReadValueAndMax(r, item, entry, skill->Value, skill->MaxValue);
             // The id is an index from 0, so the last one allowed is BuildingCount - 1.
             skill->BuildingId = ReadInt(r, item, "buildingId", entry, 0, BuildingCount - 1);
             return skill;
         }},
        {"PointBasedOnArmyCount",
         true,
         1,
         {"pointType", "value", "maxValue", "armyCountPerIncrease"},
         [](Reader& r, const Json& item, const std::string& entry) -> std::unique_ptr<Skill> {
             auto skill = std::make_unique<Skills::PointBasedOnArmyCount>();
             skill->pointType = ReadPoint(r, item, "pointType", entry, false).value_or(PointType::None);
             ReadValueAndMax(r, item, entry, skill->Value, skill->MaxValue);
             // At least one unit: the army's size is divided by it.
             skill->ArmyCountPerIncrease = ReadMoney(r, item, "armyCountPerIncrease", entry, 1);
             return skill;
         }},
        {"TapProductionByBuildingLevelSkill",
         true,
         2,
         {"buildingId", "value", "maxValue"},
         [](Reader& r, const Json& item, const std::string& entry) -> std::unique_ptr<Skill> {
             auto skill = std::make_unique<Skills::TapProductionByBuildingLevelSkill>();
             // This kind reads no "pointType"; CheckKeys reports one if it is written.
             skill->BuildingId = ReadInt(r, item, "buildingId", entry, 0, BuildingCount - 1);
             ReadValueAndMax(r, item, entry, skill->Value, skill->MaxValue);
             return skill;
         }},
        {"TimeWarpSkill",
         false,
         1,
         {"value", "valueIncreasePerLevel", "maxValue"},
         [](Reader& r, const Json& item, const std::string& entry) {
             return ReadStepped<Skills::TimeWarpSkill>(r, item, entry);
         }},
        {"BuildingTimeWarpSkill",
         false,
         3,
         {"buildingId", "value", "valueIncreasePerLevel", "maxValue", "pointIncreaseValue"},
         [](Reader& r, const Json& item, const std::string& entry) -> std::unique_ptr<Skill> {
             auto skill = ReadStepped<Skills::BuildingTimeWarpSkill>(r, item, entry);
             auto& s = static_cast<Skills::BuildingTimeWarpSkill&>(*skill);
             s.BuildingId = ReadInt(r, item, "buildingId", entry, 0, BuildingCount - 1);
             s.PointIncreaseValue =
                 ReadPoint(r, item, "pointIncreaseValue", entry, true).value_or(PointType::None);
             return skill;
         }},
        {"OfflineTimeWarpSkill",
         false,
         2,
         {"value", "valueIncreasePerLevel", "maxValue"},
         [](Reader& r, const Json& item, const std::string& entry) {
             return ReadStepped<Skills::OfflineTimeWarpSkill>(r, item, entry);
         }},
        {"ResetCooldownSkill",
         false,
         0,
         {},
         [](Reader&, const Json&, const std::string&) {
             return std::make_unique<Skills::ResetCooldownSkill>();
         }},
        {"ExpeditionSkill",
         true,
         0,
         {},
         [](Reader&, const Json&, const std::string&) {
             return std::make_unique<Skills::ExpeditionSkill>();
         }},
    };
    return kinds;
}

// None, or the name of a faction record ("Elf").
std::optional<FactionType> FactionByName(std::string_view text) {
    // None has to be accepted by name, since it selects the table of the faction-free skills.
    if (text == "None") return FactionType::None;
    for (const FactionRecord& record : FactionCatalogue::Get().Records())
        if (record.name == text) return record.type;
    return std::nullopt;
}

std::optional<FactionType> ReadFaction(Reader& r, const Json& item, const std::string& entry) {
    const std::string text = r.String(item, "faction", entry);
    // Without a faction the entry has no table to go to, so Read leaves it out.
    if (text.empty()) return std::nullopt;
    const auto faction = FactionByName(text);
    if (!faction) r.Fail(entry, "\"faction\" is \"" + text + "\", not None or a faction of data/factions");
    return faction;
}

// Reports keys that nobody reads. Without this a slip such as "maxvalue" beside the right key
// would go unnoticed.
void CheckKeys(Reader& r, const Json& item, const Kind& kind, const std::string& entry) {
    if (!item.is_object()) return;
    for (const auto& field : item.items()) {
        const std::string& key = field.key();
        auto in = [&](auto&& list) {
            return std::find(std::begin(list), std::end(list), key) != std::end(list);
        };
        // A key passes if it is common, the kind's own, or an active-time key of a kind that has
        // such a time.
        if (in(CommonKeys) || in(kind.keys) || (kind.activeTime && in(ActiveTimeKeys))) continue;
        r.Fail(entry, "\"" + key + "\" is not read for a " + std::string(kind.name));
    }
}

// The highest {n} a text names, or -1.
int HighestPlaceholder(std::string_view text) {
    int highest = -1;
    // Looks for the same {n} pattern as Skill::Format, so "{0} gives {2}" yields 2. Adding to i
    // instead of subtracting from the size keeps texts shorter than three characters from wrapping
    // round.
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && text[i + 2] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9')
            highest = std::max(highest, text[i + 1] - '0');
    return highest;
}

void ReadTimes(Reader& r, const Json& item, const Kind& kind, const std::string& entry, Skill& skill) {
    // Kinds that act at once keep the zeros of Skill for all three duration fields.
    if (kind.activeTime) {
        skill.Duration = ReadInt(r, item, "duration", entry, 1, LongestTime);
        skill.DurationIncreasePerLevel = ReadInt(r, item, "durationIncreasePerLevel", entry, 0, LongestTime);
        skill.MaxDuration = ReadInt(r, item, "maxDuration", entry, 1, LongestTime);
        if (skill.MaxDuration < skill.Duration)
            r.Fail(entry, "\"maxDuration\" " + std::to_string(skill.MaxDuration) + " is below \"duration\" " +
                              std::to_string(skill.Duration));
    }
    skill.Cooldown = ReadInt(r, item, "cooldown", entry, 0, LongestTime);
    skill.CooldownDecreasePerLevel = ReadInt(r, item, "cooldownDecreasePerLevel", entry, 0, LongestTime);
    skill.MinCooldown = ReadInt(r, item, "minCooldown", entry, 0, LongestTime);
    // Equal numbers are allowed, and both may be 0. A floor above the start would make the skill's
    // cooldown longer than the one written.
    if (skill.MinCooldown > skill.Cooldown)
        r.Fail(entry, "\"minCooldown\" " + std::to_string(skill.MinCooldown) + " is above \"cooldown\" " +
                          std::to_string(skill.Cooldown));
}

void ReadAffects(Reader& r, const Json& item, const Kind& kind, const std::string& entry, Skill& skill,
                 std::vector<std::pair<AffectType, std::string>>& used) {
    // Kinds that act at once do not read "skillAffect"; None stands in for it, so the search below
    // finds only their pairs.
    std::optional<AffectType> active = AffectType::None;
    if (kind.activeTime) active = ReadAffect(r, item, "skillAffect", entry);
    const std::optional<AffectType> cooldown = ReadAffect(r, item, "cooldownAffect", entry);
    if (!active || !cooldown) return;
    // Both halves have to match, so the active time of one skill cannot be joined with the
    // cooldown of another.
    const auto pair = std::find_if(std::begin(Pairs), std::end(Pairs), [&](const AffectPair& p) {
        return p.cooldown == *cooldown && p.active == *active;
    });
    if (pair == std::end(Pairs)) {
        if (!kind.activeTime)
            r.Fail(entry, "\"cooldownAffect\" " + Name(*cooldown) +
                              " is not the cooldown of a skill that acts at once");
        else
            r.Fail(entry, "\"skillAffect\" " + Name(*active) + " and \"cooldownAffect\" " + Name(*cooldown) +
                              " are not the two affects of one skill");
        return;
    }
    // A written "None" with TimeWarpCooldown is a listed pair and passes the search, but a kind
    // with an active time needs an affect to mark it.
    if (kind.activeTime && pair->active == AffectType::None) {
        r.Fail(entry, "a " + std::string(kind.name) +
                          " has an active time: \"skillAffect\" must be a duration affect");
        return;
    }
    const bool expedition = IsExpeditionAffect(pair->active);
    // Comparing the two booleans covers both mistakes: another kind using an expedition affect,
    // and an ExpeditionSkill using some other one.
    if (expedition != (kind.name == "ExpeditionSkill"))
        r.Fail(entry, expedition ? "the expedition affects are for an ExpeditionSkill only"
                                 : "an ExpeditionSkill marks one of the expedition affects");
    const bool reset = pair->cooldown == AffectType::ResetCooldownSkillCooldown;
    // Works both ways too. The reset skill's cooldown is the one its cast does not remove, so no
    // other kind may have it.
    if (reset != (kind.name == "ResetCooldownSkill"))
        r.Fail(entry, reset ? "ResetCooldownSkillCooldown is the ResetCooldownSkill's own cooldown"
                            : "a ResetCooldownSkill cools down with ResetCooldownSkillCooldown");
    // The list runs across all factions. Two skills sharing a cooldown would block each other,
    // since CanUse looks only at the affect.
    for (const auto& [affect, by] : used)
        if (affect == pair->cooldown) {
            r.Fail(entry, "the affects of " + Name(pair->cooldown) + " are already used by " + by);
            return;
        }
    // Noted even if the entry has other problems, so a second user of the pair is still reported
    // in the same pass.
    used.emplace_back(pair->cooldown, entry);
    skill.SkillAffect = pair->active;
    skill.CooldownAffect = pair->cooldown;
}

// How far a skill can raise SkillCooldownReduce at its highest level; nullopt when it has no bound.
std::optional<std::int64_t> CooldownReduceReach(const Skill& skill) {
    if (const auto* s = dynamic_cast<const Skills::PointSkill*>(&skill)) {
        // Zero means that the skill does not touch the reduction, while nullopt means that no
        // limit can be given.
        if (s->pointType != PointType::SkillCooldownReduce) return 0;
        // The second point is added after the cap in PointSkill::GetValue, so MaxValue gives no
        // limit here.
        if (s->PointIncreaseValue != PointType::None) return std::nullopt;
        // With value 10, a step of 5, maxLevel 5 and maxValue 25 this is 10 + 4 * 5 = 30, cut to
        // 25.
        return std::min<std::int64_t>(
            std::int64_t{s->Value} + std::int64_t{s->ValueIncreasePerLevel} * (s->MaxLevel - 1), s->MaxValue);
    }
    // Building levels and army size have no limit in the catalogue, so the cap itself counts as
    // the reach.
    if (const auto* s = dynamic_cast<const Skills::PointBasedOnBuildingLevel*>(&skill))
        return s->pointType == PointType::SkillCooldownReduce ? s->MaxValue : 0;
    if (const auto* s = dynamic_cast<const Skills::PointBasedOnArmyCount*>(&skill))
        return s->pointType == PointType::SkillCooldownReduce ? s->MaxValue : 0;
    return 0;
}

} // namespace

SkillCatalogue SkillCatalogue::Read(Reader& r) {
    SkillCatalogue catalogue;
    // If the document could not be read, the result has empty tables and only the reader's
    // problems.
    if (!r.Ok()) {
        catalogue._problems = r.Problems();
        return catalogue;
    }
    const Json& root = r.Root();

    // Ids taken out of use, per faction: never given to another skill.
    std::array<std::vector<int>, PlayerData::FactionCount> retired;
    // The retired ids have to be complete before the first skill is read, as each id is checked
    // against them. The key may be left out.
    if (root.is_object() && root.contains("retiredIds")) {
        const Json& lists = r.Object(root, "retiredIds", "");
        for (const auto& [factionName, ids] : lists.items()) {
            const std::string entry = "retiredIds." + factionName;
            const auto faction = FactionByName(factionName);
            if (!faction) {
                r.Fail(entry, "\"" + factionName + "\" is not None or a faction of data/factions");
                // Only this list is skipped; the others are still checked.
                continue;
            }
            if (!ids.is_array()) {
                r.Fail(entry, "must be a list of ids");
                continue;
            }
            // The type is tested before get, and the range in 64 bits before the value is narrowed
            // to int.
            for (const Json& id : ids)
                if (id.is_number_integer() && id.get<std::int64_t>() >= 0 &&
                    id.get<std::int64_t>() < Skill::MaxSkills)
                    retired[static_cast<std::size_t>(*faction)].push_back(id.get<int>());
                else
                    r.Fail(entry, id.dump() + " is not an id 0.." + std::to_string(Skill::MaxSkills - 1));
        }
    }

    // Ids are unique per faction only: id 3 may stand in the None table and in a faction's table.
    std::array<std::vector<std::string>, PlayerData::FactionCount> ids;
    std::vector<std::pair<AffectType, std::string>> usedAffects;
    int i = 0;
    for (const Json& item : r.Array(root, "skills", "")) {
        // Counts skipped items too, so the number in a message is the item's position in the file.
        const std::string entry = "skills[" + std::to_string(i++) + "]";
        // Compared at the end of the loop to see whether this item added a problem.
        const std::size_t before = r.Problems().size();
        const std::string kindName = r.String(item, "kind", entry);
        const auto kind =
            std::find_if(Kinds().begin(), Kinds().end(), [&](const Kind& k) { return k.name == kindName; });
        if (kind == Kinds().end()) {
            if (!kindName.empty()) r.Fail(entry, "\"kind\" is \"" + kindName + "\", not a kind of skill");
            // Without a kind there is no reader to create the object, so the item's other fields
            // are not checked.
            continue;
        }
        CheckKeys(r, item, *kind, entry);
        std::unique_ptr<Skill> skill = kind->read(r, item, entry);
        const auto faction = ReadFaction(r, item, entry);
        if (faction) skill->Faction = *faction;
        // Both are needed: the retired and used ids are kept per faction, and the faction is the
        // index into them.
        if (auto id = r.Int(item, "id", entry, 0, Skill::MaxSkills - 1); id && faction) {
            skill->Id = static_cast<int>(*id);
            auto& gone = retired[static_cast<std::size_t>(*faction)];
            if (std::find(gone.begin(), gone.end(), skill->Id) != gone.end())
                r.Fail(entry, "\"id\" " + std::to_string(*id) + " of " +
                                  std::string(FactionManager::GetFactionName(*faction)) +
                                  " is retired: saves may still hold the level of the skill it was");
            r.Unique(ids[static_cast<std::size_t>(*faction)], std::to_string(*id), entry,
                     "id in the table of " + std::string(FactionManager::GetFactionName(*faction)) + ":");
        }
        skill->Name = r.String(item, "name", entry);
        skill->Icon = r.String(item, "icon", entry);
        skill->Description = r.String(item, "description", entry);
        // A text without placeholders gives -1 and passes. For a kind that fills 2, {1} passes,
        // but {2} would stay in the shown text as written.
        if (HighestPlaceholder(skill->Description) >= kind->descriptionArgs)
            r.Fail(entry, "\"description\" names {" + std::to_string(HighestPlaceholder(skill->Description)) +
                              "}, but a " + std::string(kind->name) + " fills " +
                              (kind->descriptionArgs == 0
                                   ? std::string("none")
                                   : "{0} to {" + std::to_string(kind->descriptionArgs - 1) + "}"));
        skill->MaxLevel = ReadInt(r, item, "maxLevel", entry, 1, HighestLevel);
        ReadTimes(r, item, *kind, entry, *skill);
        skill->Mana = ReadInt(r, item, "mana", entry, 0, Int32Max);
        skill->ManaIncreasePerLevel = ReadInt(r, item, "manaIncreasePerLevel", entry, 0, Int32Max);
        ReadAffects(r, item, *kind, entry, *skill, usedAffects);
        // The first level must cost something, while the increase may be 0 for a price that stays
        // the same.
        skill->UpgradePrice = ReadMoney(r, item, "upgradePrice", entry, 0.001f);
        skill->UpgradeIncreasePrice = ReadMoney(r, item, "upgradeIncreasePrice", entry, 0);
        // Comparing the counts catches problems from every reader called above without passing
        // results around. The object moves into the table, so skill is empty afterwards.
        if (r.Problems().size() == before && faction)
            catalogue._tables[static_cast<std::size_t>(*faction)].push_back(std::move(skill));
    }

    // What a player can have at once: the faction-free skills and those of one faction.
    auto reach = [&](FactionType faction, std::optional<std::int64_t>& sum) {
        for (const auto& skill : catalogue._tables[static_cast<std::size_t>(faction)]) {
            const auto reached = CooldownReduceReach(*skill);
            // Once one skill has no bound the sum stays nullopt, whatever follows.
            sum = (sum && reached) ? std::optional<std::int64_t>(*sum + *reached) : std::nullopt;
        }
    };
    // Starts after None, whose skills are added to each faction's sum instead of being checked
    // alone.
    for (int f = 1; f < PlayerData::FactionCount; ++f) {
        std::optional<std::int64_t> sum = 0;
        reach(FactionType::None, sum);
        reach(static_cast<FactionType>(f), sum);
        // Reaches of 600 from the faction-free skills and 400 from the faction make 1000 and are
        // refused; 600 and 399 pass.
        if (!sum || *sum >= WholeCooldown)
            r.Fail("skills", "the skills of " +
                                 std::string(FactionManager::GetFactionName(static_cast<FactionType>(f))) +
                                 " can raise SkillCooldownReduce " +
                                 (sum ? "to " + std::to_string(*sum) : std::string("without a bound")) +
                                 "; it must stay below 1000 (every cooldown would be 0)");
    }
    // Taken after the sums, so their messages are included. Such a message removes no skill from
    // the tables, so filled tables do not mean that there were no problems.
    catalogue._problems = r.Problems();
    return catalogue;
}

const SkillCatalogue& SkillCatalogue::Get() {
    // A static local is set up once, at the first call, and later calls return the same object.
    static const SkillCatalogue embedded = [] {
        Reader reader(File);
        return Read(reader);
    }();
    return embedded;
}

const SkillCatalogue::Table& SkillCatalogue::Skills(FactionType faction) const {
    // Static because a reference to it is returned; a faction value outside the tables gets this
    // empty table.
    static const Table none;
    const auto f = static_cast<std::size_t>(faction);
    return f < _tables.size() ? _tables[f] : none;
}

// Counts the accepted skills only, as refused entries never reach a table.
std::size_t SkillCatalogue::Count() const {
    std::size_t n = 0;
    for (const Table& table : _tables)
        n += table.size();
    return n;
}
