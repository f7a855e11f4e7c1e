/*
 * Turns the artefact file into a list of artefacts and a list of the problems found in it. Reading
 * first builds the table of issued ids, then checks each artefact against that table, the faction
 * catalogue and the names of points and rarities. A problem is noted in the reader and reading
 * goes on, so one run can report many mistakes. An artefact enters the list only if its own entry
 * added no problem.
 */
#include "game/artefacts/ArtefactCatalogue.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "game/flow/FactionCatalogue.hpp"
#include "game/player/Point.hpp"

namespace {

// The position of a name is the value of its rarity, so the order must match ArtefactRarity. A
// rarity added before Max without a name here would leave an empty last entry, which the array's
// size does not reveal.
constexpr std::array<std::string_view, static_cast<std::size_t>(ArtefactRarity::Max)> RarityNames = {
    "Normal", "Uncommon", "Rare", "Epic", "Legendary"};

// Points no artefact may raise: the soul points and the mana itself are carried across resets (a
// bonus on them would compound), and None, Max and DisenchantRate have no effect to raise.
bool IsForbidden(PointType point) {
    if (point == PointType::None || point == PointType::Mana || point == PointType::DisenchantRate)
        return true;
    // The list is asked of Point, so a soul point added there is refused here too.
    const auto soul = Point::GetSoulPoints();
    return std::find(soul.begin(), soul.end(), point) != soul.end();
}

// Keys name sprites and CSS-safe files: lower-case letters, digits and single dashes.
bool IsKey(const std::string& key) {
    // The test of the first character also guards the loop: a dash at index 0 would make it read
    // key[i - 1] before the start of the string.
    if (key.empty() || key.front() == '-' || key.back() == '-') return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        // A dash passes only after something other than a dash: "iron-ring" is a key, "iron--ring"
        // fails at its second dash.
        if (!plain && !(c == '-' && key[i - 1] != '-')) return false;
    }
    return true;
}

// At most five digits means at most 99999, so the sum cannot overflow an int before the range
// test; "32768" gets that far and is refused there. A leading zero is refused so that "7" and "07"
// cannot both stand for id 7.
std::optional<int> ParseId(const std::string& text) {
    if (text.empty() || text.size() > 5 || text.front() == '0') return std::nullopt;
    int id = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    if (id < 1 || id > ArtefactCatalogue::MaxId) return std::nullopt;
    return id;
}

// The match is exact, letter case included. Callers cast the index to an enum, so the names must
// be in the order of that enum.
template <std::size_t N>
std::optional<std::size_t> FindName(const std::array<std::string_view, N>& names, const std::string& text) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

// Goes through all fields even after one has failed, so that a bonus with several mistakes reports
// them together. The ok flag gathers the failures, and a bonus is returned only if none occurred.
std::optional<ArtefactBonus> ReadBonus(Data::Reader& r, const Data::Json& item, const std::string& entry) {
    ArtefactBonus bonus;
    bool ok = true;
    const std::string point = r.String(item, "point", entry);
    if (!point.empty()) {
        const auto index = FindName(PointTypeNames, point);
        if (!index) {
            r.Fail(entry, "\"point\" is \"" + point + "\", not a point");
            ok = false;
        } else {
            bonus.pointType = static_cast<PointType>(*index);
            if (IsForbidden(bonus.pointType)) {
                r.Fail(entry, "\"point\" " + point +
                                  " cannot be raised by an artefact (soul points, None, Mana, Max and "
                                  "DisenchantRate are not allowed)");
                ok = false;
            }
        }
    } else {
        ok = false;
    }
    const auto value = r.Int(item, "value", entry, 0, 1'000'000);
    const auto perLevel = r.Int(item, "perLevel", entry, 0, 1'000'000);
    const auto max = r.Int(item, "max", entry, 0, 1'000'000'000);
    if (!value || !perLevel || !max) ok = false;
    // A max of 0 means no cap and so skips the comparison: value 10 with max 0 is accepted, value
    // 10 with max 5 is refused.
    if (value && max && *max > 0 && *max < *value) {
        r.Fail(entry, "\"max\" " + std::to_string(*max) + " is below \"value\" " + std::to_string(*value) +
                          " (0 means no cap)");
        ok = false;
    }
    // The bounds given to Int fit in 32 bits, so the casts lose nothing. The fallback 0 stands in
    // only for a number that was not read, and ok is already false then.
    bonus.Value = static_cast<std::int32_t>(value.value_or(0));
    bonus.IncreasePerLevel = static_cast<std::int32_t>(perLevel.value_or(0));
    bonus.MaxValue = static_cast<std::int32_t>(max.value_or(0));
    bonus.Description = r.String(item, "description", entry);
    // An empty description also lacks {0}; it fails the bonus but gets no second message about the
    // placeholder.
    if (bonus.Description.find("{0}") == std::string::npos) {
        if (!bonus.Description.empty()) r.Fail(entry, "\"description\" has no {0} for the value");
        ok = false;
    }
    if (!ok) return std::nullopt;
    return bonus;
}

} // namespace

// The static local is filled on the first call, and later calls return the same object. Problems
// are kept in it, so a caller must ask Ok() and cannot rely on a failure here.
const ArtefactCatalogue& ArtefactCatalogue::Get() {
    static const ArtefactCatalogue catalogue = [] {
        Data::Reader reader(File);
        return Read(reader);
    }();
    return catalogue;
}

// A reader that already failed skips all the checks and yields an empty catalogue that still
// carries the reader's problems.
ArtefactCatalogue ArtefactCatalogue::Read(Data::Reader& r) {
    ArtefactCatalogue catalogue;
    if (r.Ok()) {
        const Data::Json& root = r.Root();
        // id -> key of every id ever given out.
        std::map<int, std::string> issued;
        // The reverse of issued, needed only to notice a key listed under two ids.
        std::map<std::string, int> issuedTo;
        const Data::Json& table = r.Object(root, "issued", "");
        for (auto it = table.begin(); it != table.end(); ++it) {
            const std::string entry = "issued." + it.key();
            const auto id = ParseId(it.key());
            if (!id) {
                r.Fail(entry, "\"" + it.key() + "\" is not an id in 1.." + std::to_string(MaxId));
                continue;
            }
            if (!it.value().is_string() || !IsKey(it.value().get<std::string>())) {
                r.Fail(entry, "must be the key of the artefact the id was given to");
                continue;
            }
            const std::string key = it.value().get<std::string>();
            // emplace changes nothing when the key is there, and at then points to the earlier
            // entry. If "ring" was read under 3 and comes again under 8, the entry for 8 is
            // refused and left out of issued, so an artefact that carries id 8 fails as well.
            auto [at, fresh] = issuedTo.emplace(key, *id);
            if (!fresh) {
                r.Fail(entry, "\"" + key + "\" already has id " + std::to_string(at->second) +
                                  "; an artefact keeps the id it was given");
                continue;
            }
            issued.emplace(*id, key);
        }

        std::vector<std::string> ids, keys, names;
        const FactionCatalogue& factions = FactionCatalogue::Get();
        int i = 0;
        for (const auto& item : r.Array(root, "artefacts", "")) {
            const std::string entry = "artefacts[" + std::to_string(i++) + "]";
            // The count before this entry, compared at the end of the loop to tell its own
            // problems from those of earlier entries.
            const std::size_t problems = r.Problems().size();
            Artefact artefact;
            // The range starts at 1 because ArtefactManager treats id 0 as no artefact.
            const auto id = r.Int(item, "id", entry, 1, MaxId);
            const std::string key = r.String(item, "key", entry);
            if (!key.empty() && !IsKey(key))
                r.Fail(entry, "\"key\" \"" + key + "\" must be lower-case letters, digits and single dashes");
            if (!key.empty()) r.Unique(keys, key, entry, "key");
            if (id) {
                artefact.Id = static_cast<std::int16_t>(*id);
                r.Unique(ids, std::to_string(*id), entry, "id");
                const auto given = issued.find(static_cast<int>(*id));
                if (given == issued.end())
                    r.Fail(entry, "id " + std::to_string(*id) +
                                      " is not in \"issued\": add it there with the artefact's key");
                else if (!key.empty() && given->second != key)
                    r.Fail(entry, "id " + std::to_string(*id) + " was given to \"" + given->second +
                                      "\"; saves hold it, so it never names another artefact");
            }
            artefact.Name = r.String(item, "name", entry);
            if (!artefact.Name.empty()) r.Unique(names, artefact.Name, entry, "name");
            // The file's "icon" only has to be non-empty; the sprite name comes from the key, so
            // "iron-ring" gives "artefact-iron-ring".
            if (!r.String(item, "icon", entry).empty() && !key.empty()) artefact.Icon = SpritePrefix + key;
            artefact.Text = r.String(item, "text", entry);

            const std::string rarity = r.String(item, "rarity", entry);
            if (auto index = FindName(RarityNames, rarity))
                artefact.Rarity = static_cast<ArtefactRarity>(*index);
            else if (!rarity.empty())
                r.Fail(entry, "\"rarity\" is \"" + rarity +
                                  "\", not one of Normal, Uncommon, Rare, Epic, Legendary");

            const std::string faction = r.String(item, "faction", entry);
            // "None" leaves UsableForFaction at its default; another name must equal that of a
            // faction record exactly.
            if (faction != "None" && !faction.empty()) {
                const auto& records = factions.Records();
                const auto found = std::find_if(records.begin(), records.end(),
                                                [&](const FactionRecord& f) { return f.name == faction; });
                if (found == records.end())
                    r.Fail(entry, "\"faction\" is \"" + faction + "\", neither None nor a faction's name");
                else
                    artefact.UsableForFaction = found->type;
            }

            const Data::Json& bonuses = r.Array(item, "bonus", entry);
            if (bonuses.is_array() && bonuses.empty())
                r.Fail(entry, "\"bonus\" is empty: an artefact raises a point");
            int j = 0;
            for (const auto& b : bonuses) {
                const std::string bonusEntry = entry + ".bonus[" + std::to_string(j++) + "]";
                if (auto bonus = ReadBonus(r, b, bonusEntry)) artefact.Bonus.push_back(std::move(*bonus));
            }
            // Two problems before and two after keeps the artefact; a third drops it. Its id, key
            // and name stay in the lists of used ones, so a later duplicate is still reported.
            if (r.Problems().size() == problems) catalogue._artefacts.push_back(std::move(artefact));
        }
        // i counts the entries met, not those kept. The message is added only when nothing else
        // was reported, as an earlier problem may already explain the empty list.
        if (i == 0 && r.Ok()) r.Fail("artefacts", "the catalogue has no artefacts");
    }
    catalogue._problems = r.Problems();
    return catalogue;
}
