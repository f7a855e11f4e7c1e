/*
 * Loads the achievement catalogue from JSON, checks it against the flag table and the issued ids,
 * and answers which goals can be collected now. Load reads the issued ids first, then each entry,
 * reporting faults to the reader and going on, so a catalogue with problems still comes back
 * filled. Get and Problems share one static that holds both results, and the first call to either
 * does the parsing. The collect queries go through IsCollectable, which reads live progress and
 * keeps nothing here.
 */
#include "game/achievements/AchievementData.hpp"

#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <string>

namespace Achievements {

namespace {

// The ledger's achievement flags; the on-off ones are set to 1 once and so have a single tier.
struct Flag {
    std::string_view name;
    bool onOff;
};
constexpr std::array<Flag, 16> Flags = {{
    {"tapCount", false},
    {"earnedMoney", false},
    {"goddessCoinCount", false},
    {"totalProduction", false},
    {"armyTotalCount", false},
    {"expeditionSuccessCount", false},
    {"weakButBrave", true},
    {"artifactCount", false},
    {"artifactMaxLevelCount", false},
    {"maxSkill", true},
    {"soulTravel", false},
    {"soulAbandon", false},
    {"humanPlayCount", false},
    {"elfPlayCount", false},
    {"undeadPlayCount", false},
    {"orcPlayCount", false},
}};

// Returns null for a name that is not in the table. The pointer goes into the constant table, so
// it stays valid and may be kept.
const Flag* FindFlag(std::string_view name) {
    for (const Flag& f : Flags)
        if (f.name == name) return &f;
    return nullptr;
}

// The list and the problems of the same read, kept together so that they cannot come from
// different parses.
struct Catalogue {
    AchievementData data;
    std::vector<Data::Problem> problems;
};

// The static is built on the first call and once only, even if several threads arrive together.
// The problems are copied after Load, since Load is what reports them.
const Catalogue& Embedded() {
    static const Catalogue catalogue = [] {
        Catalogue c;
        Data::Reader reader(AchievementData::File);
        c.data = AchievementData::Load(reader);
        c.problems = reader.Problems();
        return c;
    }();
    return catalogue;
}

// The ids ever handed out, with the flag each one counts: a stored tier count belongs to its id for
// good, so an id is never renumbered or given to another flag.
std::map<int, std::string> ReadIssued(Data::Reader& r) {
    std::map<int, std::string> issued;
    const Data::Json& list = r.Object(r.Root(), "issued", "issued");
    // The reverse of the result, flag to id, kept only to catch a flag listed under two ids.
    std::map<std::string, int> byFlag;
    for (const auto& [idText, flag] : list.items()) {
        const std::string where = "issued." + idText;
        int id = -1;
        const char* end = idText.data() + idText.size();
        // The whole key must be the number: "12a" parses as 12 but stops before the end. Such keys
        // become -1, so the range check below reports them along with real negatives.
        if (auto [at, error] = std::from_chars(idText.data(), end, id); error != std::errc() || at != end)
            id = -1;
        if (id < 0 || id >= Achievement::MaxCount) {
            r.Fail(where,
                   "an id must be a whole number from 0 to " + std::to_string(Achievement::MaxCount - 1));
            continue;
        }
        if (!flag.is_string()) {
            r.Fail(where, "must name the flag the id counts");
            continue;
        }
        const std::string name = flag.get<std::string>();
        // The first id read keeps the flag. The second is left out of the result, so an entry
        // using that second id is also reported by Load as not issued.
        if (auto at = byFlag.find(name); at != byFlag.end()) {
            r.Fail(where, "flag \"" + name + "\" is issued twice, to ids " + std::to_string(at->second) +
                              " and " + idText);
            continue;
        }
        byFlag[name] = id;
        issued[id] = name;
    }
    return issued;
}

} // namespace

// The order matters: CanObtain still compares with the last tier once all are collected, so
// IsCompleted has to rule that out first. Goals without tiers are not collectable, whatever their
// own CanObtain says.
bool IsCollectable(const Achievement& achievement) {
    if (const auto* progress = dynamic_cast<const ProgressAchievement*>(&achievement))
        return !progress->IsCompleted() && progress->CanObtain();
    return false;
}

// The reference is valid even when nothing matches, because the placeholder is static. Its Id of
// -1 lies outside the range Load accepts, so callers can test the sign.
const ProgressAchievement& AchievementData::GetProgressAchievementByFlag(std::string_view flag) const {
    for (const auto& a : achievementList)
        if (const auto* progress = dynamic_cast<const ProgressAchievement*>(a.get()))
            if (progress->ProgressFlagName == flag) return *progress;
    static const ProgressAchievement placeholder = [] {
        ProgressAchievement p;
        p.Id = -1;
        p.Name = "NULL";
        return p;
    }();
    return placeholder;
}

// The Id test comes first so that the placeholder, which has no place in the player's table, never
// reaches IsCollectable.
bool AchievementData::IsAchievementProgressDone(std::string_view flag) const {
    const ProgressAchievement& a = GetProgressAchievementByFlag(flag);
    return a.Id >= 0 && IsCollectable(a);
}

bool AchievementData::AnyCollectable() const {
    for (const auto& a : achievementList)
        if (IsCollectable(*a)) return true;
    return false;
}

// Starts again from zero, so it can be repeated after the list changes; until then the total keeps
// its old value.
void AchievementData::Count() {
    AllAchievementCount = 0;
    for (const auto& a : achievementList)
        AllAchievementCount += a->StarCount();
}

// Each entry ends up in the list even when some of its checks fail, so one pass can report the
// faults of the whole catalogue. The caller has to look at the reader's problems to know whether
// the data is good.
AchievementData AchievementData::Load(Data::Reader& r) {
    AchievementData data;
    const std::map<int, std::string> issued = ReadIssued(r);
    const Data::Json& list = r.Array(r.Root(), "achievements", "");
    std::vector<std::string> ids, flags;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = "achievements[" + std::to_string(i) + "]";
        const Data::Json& item = list[i];
        auto a = std::make_unique<ProgressAchievement>();
        const auto id = r.Int(item, "id", entry, 0, Achievement::MaxCount - 1);
        a->Name = r.String(item, "name", entry);
        a->Description = r.String(item, "description", entry);
        a->Icon = r.OptionalString(item, "icon", "");
        a->ProgressFlagName = r.String(item, "flag", entry);
        const Flag* flag = FindFlag(a->ProgressFlagName);
        if (!a->ProgressFlagName.empty()) {
            if (!flag) r.Fail(entry, "\"" + a->ProgressFlagName + "\" is not an achievement flag");
            r.Unique(flags, a->ProgressFlagName, entry, "flag");
        }
        // Without a valid id the entry keeps Id 0, and the checks for a duplicate or unissued id
        // are skipped, as they would only speak about that default.
        if (id) {
            a->Id = static_cast<int>(*id);
            r.Unique(ids, std::to_string(*id), entry, "id");
            auto it = issued.find(a->Id);
            if (it == issued.end())
                r.Fail(entry, "id " + std::to_string(*id) + " is not issued: add \"" + std::to_string(*id) +
                                  "\": \"" + a->ProgressFlagName + "\" to \"issued\"");
            else if (it->second != a->ProgressFlagName)
                r.Fail(entry, "id " + std::to_string(*id) + " was issued to \"" + it->second +
                                  "\": ids are never renumbered");
        }
        const Data::Json& tiers = r.Array(item, "tiers", entry);
        // The requirement of the tier before, which the next one must exceed.
        BigNumber previous;
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            const std::string tier = entry + ".tiers[" + std::to_string(t) + "]";
            const auto required = r.Money(r.Object(tiers[t], "required", tier), tier + ".required", 0, 999);
            const auto reward = r.Money(r.Object(tiers[t], "reward", tier), tier + ".reward", 0, 999);
            if (required) {
                const BigNumber need = required->GetMoney();
                if (need <= previous)
                    r.Fail(tier, need == BigNumber::zero ? "a requirement must be above 0"
                                                         : "requirements must increase from tier to tier");
                // Moves on even after a failure, so each tier is judged against its direct
                // neighbour: 10, 5, 7 reports only the 5, because 7 is above 5.
                previous = need;
                a->RequiredProgress.push_back(*required);
            }
            if (reward) {
                if (reward->GetMoney() == BigNumber::zero) r.Fail(tier, "a reward must be above 0 gems");
                a->ObtainProgressReward.push_back(*reward);
            }
        }
        // Speaks only of a list that is there but empty; an entry without the key does not get
        // this message.
        if (tiers.empty() && item.is_object() && item.contains("tiers")) r.Fail(entry, "no tiers");
        // An on-off flag never goes past 1, so a higher requirement could not be reached. The size
        // is tested before the first tier is read, which keeps an empty list from being indexed.
        if (flag && flag->onOff &&
            (a->RequiredProgress.size() != 1 || a->RequiredProgress[0].GetMoney() != BigNumber::one))
            r.Fail(entry, "\"" + std::string(flag->name) + "\" is on or off: one tier that needs 1");
        data.achievementList.push_back(std::move(a));
    }
    // The check in the other direction: a flag added to the table without an achievement in the
    // catalogue is reported here.
    for (const Flag& f : Flags) {
        bool found = false;
        for (const std::string& name : flags)
            found = found || name == f.name;
        if (!found) r.Fail("achievements", "no achievement counts \"" + std::string(f.name) + "\"");
    }
    data.Count();
    return data;
}

const AchievementData& AchievementData::Get() {
    return Embedded().data;
}

const std::vector<Data::Problem>& AchievementData::Problems() {
    return Embedded().problems;
}

} // namespace Achievements
