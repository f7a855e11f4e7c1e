/*
 * Turns the upgrade files into one checked catalogue with lists per faction slot. The issued ids
 * are read first, then every file's entries, and only then are prerequisites linked, because an
 * entry may point into a file read later. Problems are collected rather than thrown, and an entry
 * with a problem of its own stays out of the lists while the rest remain usable. The catalogue
 * owns the upgrade objects; lists, trees and prerequisite links hold plain pointers to them.
 */
#include "game/upgrades/UpgradeCatalogue.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "game/flow/FactionCatalogue.hpp"
#include "game/player/Point.hpp"
#include "game/upgrades/ExpeditionKeyUpgrade.hpp"
#include "game/upgrades/FactionUpgrade.hpp"
#include "game/upgrades/ImprovedBuilding.hpp"
#include "game/upgrades/ImprovedBuildingTiers.hpp"
#include "game/upgrades/PointUpgrade.hpp"
#include "game/upgrades/TapProduction.hpp"

using namespace Upgrades;

namespace {

constexpr int BuildingCount = PlayerData::BuildingCount;
// Big enough for any sensible bonus, far from the 32 bits of a point.
constexpr std::int64_t MaxEffect = 1'000'000;

// The inverse of SlotByName for None and for factions with a record; a slot without a record shows
// its number, which serves messages only.
std::string SlotName(FactionType slot) {
    if (slot == FactionType::None) return "None";
    const FactionRecord* record = FactionCatalogue::Get().Find(slot);
    return record ? record->name : std::to_string(static_cast<int>(slot));
}

// Names match exactly, including case. An empty result means neither None nor a record's name, and
// the caller reports it.
std::optional<FactionType> SlotByName(const std::string& name) {
    if (name == "None") return FactionType::None;
    for (const FactionRecord& record : FactionCatalogue::Get().Records())
        if (record.name == name) return record.type;
    return std::nullopt;
}

const char* KindList(bool talent) {
    return talent ? "talents" : "upgrades";
}

// Where a prerequisite points: a slot, a kind and an id.
struct Ref {
    FactionType slot = FactionType::None;
    bool talent = false;
    int id = 0;
    // Orders by slot, then upgrades before talents, then id. The maps keyed by Ref are walked in
    // this order, so it also decides which of two clashing entries is reported.
    friend bool operator<(const Ref& a, const Ref& b) {
        return std::tie(a.slot, a.talent, a.id) < std::tie(b.slot, b.talent, b.id);
    }
};

std::string RefText(const Ref& r) {
    return SlotName(r.slot) + " " + (r.talent ? "talent " : "upgrade ") + std::to_string(r.id);
}

// An entry read, waiting for its prerequisites to be resolved once every file is read.
struct Pending {
    // Borrowed: the object belongs to the catalogue's list of owned upgrades, which outlives this
    // record.
    Upgrade* upgrade = nullptr;
    // Index of the reader the entry came from, so that problems found while linking are reported
    // against the right file.
    std::size_t file = 0;
    // The place in the file, such as "upgrades[3]". EntryIndex reads the number back out of it, so
    // the form with brackets must stay.
    std::string entry;
    std::vector<Ref> required;
    // Row and column are set for talents only; a normal upgrade keeps 0 and 0, and nothing
    // compares them.
    int row = 0;
    int column = 0;
    // Read with a problem: others may still point at it (one mistake, one message), but it is
    // left out of the lists.
    bool bad = false;
};

// The soul points are kept across a soul reset and None, Mana and Max are no bonus: an upgrade on
// one of them would grow with every run or mean nothing.
bool IsUpgradablePoint(PointType point) {
    if (point == PointType::None || point == PointType::Mana || !Point::IsValid(point)) return false;
    const auto soul = Point::GetSoulPoints();
    return std::find(soul.begin(), soul.end(), point) == soul.end();
}

} // namespace

// Reads the files into one catalogue; a class of its own so the steps share the readers.
class UpgradeCatalogueReader {
public:
    UpgradeCatalogueReader(std::vector<Data::Reader>& files, Data::Reader& ids, UpgradeCatalogue& out)
        : _files(files), _ids(ids), _out(out) {}

    // The order matters. Issued ids must be known before an entry is checked against them, and all
    // entries must be read before any link is resolved. Problems are copied last, because
    // resolving still adds to the file readers.
    void Run() {
        ReadIssuedIds();
        std::set<FactionType> slots;
        for (std::size_t f = 0; f < _files.size(); ++f)
            ReadFile(f, slots);
        Resolve();
        for (auto& reader : _files)
            for (const Data::Problem& p : reader.Problems())
                _out._problems.push_back(p);
        for (const Data::Problem& p : _ids.Problems())
            _out._problems.push_back(p);
    }

private:
    std::vector<Data::Reader>& _files;
    Data::Reader& _ids;
    UpgradeCatalogue& _out;
    // (slot, talent, id) -> key, as issued.
    std::map<Ref, std::string> _issued;
    // Every entry kept so far, the faulty ones included, by its full identity. Prerequisites are
    // looked up here and not in the finished lists.
    std::map<Ref, Pending> _read;

    void ReadIssuedIds() {
        if (!_ids.Ok()) return;
        const Data::Json& root = _ids.Root();
        if (!root.is_object()) {
            _ids.Fail("", "must be an object of faction slots");
            return;
        }
        for (const auto& [slotName, lists] : root.items()) {
            // The key "about" is not a slot, and whatever it holds is skipped.
            if (slotName == "about") continue;
            const auto slot = SlotByName(slotName);
            if (!slot) {
                _ids.Fail(slotName, "no faction slot \"" + slotName + "\" (None or a faction's name)");
                continue;
            }
            for (bool talent : {false, true}) {
                const std::string where = slotName + "." + KindList(talent);
                // A slot may lack either list; that is no problem until an entry uses an id from
                // it.
                if (!lists.is_object() || !lists.contains(KindList(talent))) continue;
                const Data::Json& issued = lists[KindList(talent)];
                if (!issued.is_object()) {
                    _ids.Fail(where, "must map ids to keys");
                    continue;
                }
                // Starts empty for each slot and kind, so the same key may appear under two
                // factions, or once as an upgrade and once as a talent.
                std::map<std::string, std::string> keyToId;
                for (const auto& [idText, key] : issued.items()) {
                    char* end = nullptr;
                    const long id = std::strtol(idText.c_str(), &end, 10);
                    const int limit = talent ? FactionUpgrade::MaxFactionUpgrades : Upgrade::MaxUpgrades;
                    // strtol stops at the first character that is no digit, so "12x" leaves end at
                    // the x and is refused. An empty text would leave end at the terminator and
                    // pass as 0, hence its own test.
                    if (idText.empty() || *end != '\0' || id < 0 || id >= limit || !key.is_string()) {
                        _ids.Fail(where, "\"" + idText + "\" must be an id 0.." + std::to_string(limit - 1) +
                                             " mapped to its key");
                        continue;
                    }
                    const std::string k = key.get<std::string>();
                    auto [at, fresh] = keyToId.emplace(k, idText);
                    if (!fresh)
                        _ids.Fail(where, "key \"" + k + "\" is issued twice, to ids " + at->second + " and " +
                                             idText + "; an upgrade keeps its one id");
                    // A repeated key has been reported by now but is stored too, so both ids count
                    // as issued.
                    _issued[{*slot, talent, static_cast<int>(id)}] = k;
                }
            }
        }
    }

    void ReadFile(std::size_t f, std::set<FactionType>& slots) {
        Data::Reader& r = _files[f];
        if (!r.Ok()) return;
        const Data::Json& root = r.Root();
        const std::string slotName = r.String(root, "faction", "");
        std::optional<FactionType> slot;
        if (!slotName.empty()) {
            slot = SlotByName(slotName);
            if (!slot)
                r.Fail("", "\"faction\" is \"" + slotName + "\": None or the name of a faction record");
            else if (!slots.insert(*slot).second)
                r.Fail("", "another file already holds the upgrades of " + slotName);
        }
        for (bool talent : {false, true}) {
            int i = 0;
            // Ids and keys are unique within one kind: an upgrade 3 and a talent 3 of the same
            // faction can both exist.
            std::set<int> ids;
            std::set<std::string> keys;
            for (const Data::Json& item : r.Array(root, KindList(talent), "")) {
                // The counter advances before the entry is judged, so a refused entry still takes
                // its number and later ones keep their true place in the file.
                const std::string entry = std::string(KindList(talent)) + "[" + std::to_string(i++) + "]";
                if (!item.is_object()) {
                    r.Fail(entry, "must be an object");
                    continue;
                }
                // Without a slot an entry has no identity, so it is not read further.
                if (!slot) continue;
                ReadEntry(f, *slot, talent, item, entry, ids, keys);
            }
        }
    }

    // Reads on after most problems, so one run reports as many mistakes of an entry as it can.
    // Whether the entry is usable is decided at the end, by comparing the number of problems with
    // the number at the start.
    void ReadEntry(std::size_t f, FactionType slot, bool talent, const Data::Json& item,
                   const std::string& entry, std::set<int>& ids, std::set<std::string>& keys) {
        Data::Reader& r = _files[f];
        const std::size_t before = r.Problems().size();
        const int limit = talent ? FactionUpgrade::MaxFactionUpgrades : Upgrade::MaxUpgrades;
        const auto id = r.Int(item, "id", entry, 0, limit - 1);
        const std::string key = r.String(item, "key", entry);
        // True only for an id that was read and is new in this list. Both the check against issued
        // ids and the storing depend on it.
        const bool fresh = id && ids.insert(static_cast<int>(*id)).second;
        if (id && !fresh) r.Fail(entry, "duplicate id " + std::to_string(*id));
        if (!key.empty() && !keys.insert(key).second) r.Fail(entry, "duplicate key \"" + key + "\"");
        if (fresh && !key.empty()) CheckIssued(r, entry, {slot, talent, static_cast<int>(*id)}, key);

        const std::string kind = r.String(item, "kind", entry);
        std::unique_ptr<Upgrade> upgrade = ReadKind(r, item, entry, kind, talent);
        // Without a known kind there is no object to fill, so name, price and prerequisites are
        // not looked at.
        if (!upgrade) return;
        // The 0 is a mere filler: an entry without a readable id is not fresh and is dropped
        // below.
        upgrade->Id = id ? static_cast<int>(*id) : 0;
        upgrade->Faction = slot;
        upgrade->IsFactionUpgrade = talent;
        upgrade->Name = r.String(item, "name", entry);
        // Speaks only of a name that is present and empty, so a missing or mistyped one does not
        // get this message as well.
        if (item.contains("name") && item["name"].is_string() && upgrade->Name.empty())
            r.Fail(entry, "\"name\" is empty");
        upgrade->Description = r.String(item, "description", entry);
        upgrade->Icon = r.OptionalString(item, "icon", "");
        // The lowest price is one, so nothing is free.
        upgrade->Price = ReadAmount(r, item, "price", entry, BigNumber::one);
        const std::string requirement = r.OptionalString(item, "requireType", "None");
        if (requirement == "ArmyCount") {
            upgrade->requireType = RequirementTypes::ArmyCount;
            upgrade->requireValue = ReadAmount(r, item, "requireValue", entry, BigNumber::one);
        } else if (requirement != "None") {
            r.Fail(entry, "\"requireType\" is \"" + requirement + "\": None or ArmyCount");
        }

        Pending pending;
        pending.file = f;
        pending.entry = entry;
        if (item.contains("requiredUpgrades")) {
            int j = 0;
            for (const Data::Json& ref : r.Array(item, "requiredUpgrades", entry)) {
                const std::string at = entry + ".requiredUpgrades[" + std::to_string(j++) + "]";
                // A reference that cannot be read is left out here; the problem it recorded marks
                // the whole entry as bad.
                if (auto resolved = ReadRef(r, ref, at, slot, talent)) pending.required.push_back(*resolved);
            }
        }
        if (talent) {
            const Data::Json& tree = r.Object(item, "tree", entry);
            // A place that cannot be read counts as 0, which keeps the numbers within the tree.
            pending.row = static_cast<int>(
                r.Int(tree, "row", entry + ".tree", 0, UpgradeCatalogue::TreeRows - 1).value_or(0));
            pending.column = static_cast<int>(
                r.Int(tree, "column", entry + ".tree", 0, UpgradeCatalogue::TreeColumns - 1).value_or(0));
        }
        // A repeated id must not be stored, since it would replace the first holder under the same
        // Ref. The object is destroyed on return.
        if (!fresh) return;
        // Taken after the last read of the entry, so that every problem above is counted.
        pending.bad = r.Problems().size() != before;
        // The plain pointer is taken before the move below. It stays valid, because moving a
        // unique_ptr does not move the object.
        pending.upgrade = upgrade.get();
        _read[{slot, talent, upgrade->Id}] = pending;
        _out._owned.push_back(std::move(upgrade));
    }

    // Holds an entry to the id it was given. Say id 3 was issued to key "a". An entry "a" with the
    // unissued id 5 is told that its id is 3, an entry "b" with the unissued id 5 is asked to
    // register, and an entry "b" with id 3 is told to take a new id.
    void CheckIssued(Data::Reader& r, const std::string& entry, const Ref& ref, const std::string& key) {
        const std::string list = SlotName(ref.slot) + "." + KindList(ref.talent);
        auto it = _issued.find(ref);
        if (it == _issued.end()) {
            for (const auto& [other, otherKey] : _issued)
                if (other.slot == ref.slot && other.talent == ref.talent && otherKey == key) {
                    r.Fail(entry, "\"" + key + "\" was issued id " + std::to_string(other.id) + " in " +
                                      UpgradeCatalogue::IdsFile + ": ids are save data and never renumbered");
                    // One message is enough: the advice to register the id would contradict it.
                    return;
                }
            r.Fail(entry, "id " + std::to_string(ref.id) + " is not issued: add \"" + std::to_string(ref.id) +
                              "\": \"" + key + "\" to " + list + " in " + UpgradeCatalogue::IdsFile);
        } else if (it->second != key) {
            r.Fail(entry, "id " + std::to_string(ref.id) + " was issued to \"" + it->second +
                              "\": an id keeps its upgrade for good (save data); give this one a new id");
        }
    }

    // Each failure records a problem and returns a default amount. The caller needs no test of its
    // own, because the recorded problem keeps the entry out of the lists.
    static MoneyProto ReadAmount(Data::Reader& r, const Data::Json& item, std::string_view key,
                                 const std::string& entry, const BigNumber& least) {
        if (!item.contains(key)) {
            r.Fail(entry, "missing \"" + std::string(key) + "\"");
            return {};
        }
        const std::string at = entry + "." + std::string(key);
        auto amount = r.Money(item[std::string(key)], at, 0, 999'999);
        if (!amount) return {};
        if (amount->GetMoney() < least) {
            r.Fail(at, "must be at least " + least.ToString());
            return {};
        }
        return *amount;
    }

    static std::optional<Ref> ReadRef(Data::Reader& r, const Data::Json& ref, const std::string& at,
                                      FactionType slot, bool talent) {
        // A bare number means the same slot and kind as the entry that holds it: 4 inside a talent
        // is talent 4 of the same faction. The object form may override either, and what it omits
        // keeps these defaults.
        Ref out{slot, talent, 0};
        if (ref.is_number_integer()) {
            // Not checked against a range here; Resolve reports an id that no entry has.
            out.id = ref.get<int>();
            return out;
        }
        if (!ref.is_object()) {
            r.Fail(at, "must be an id or {\"faction\", \"talent\", \"id\"}");
            return std::nullopt;
        }
        const auto id = r.Int(ref, "id", at, 0, Upgrade::MaxUpgrades - 1);
        if (!id) return std::nullopt;
        out.id = static_cast<int>(*id);
        out.talent = r.Bool(ref, "talent", at, talent);
        const std::string name = r.OptionalString(ref, "faction", SlotName(slot));
        const auto refSlot = SlotByName(name);
        if (!refSlot) {
            r.Fail(at, "\"faction\" is \"" + name + "\": None or the name of a faction record");
            return std::nullopt;
        }
        out.slot = *refSlot;
        return out;
    }

    // Makes the object for a kind and reads the fields only that kind has; ReadEntry fills the
    // shared ones. Null means the kind itself cannot be used. A faulty field still yields an
    // object, so the rest of the entry gets checked as well.
    static std::unique_ptr<Upgrade> ReadKind(Data::Reader& r, const Data::Json& item,
                                             const std::string& entry, const std::string& kind, bool talent) {
        // An empty kind adds no message of its own here.
        if (kind.empty()) return nullptr;
        // Only points and effect-less talents come back after a soul reset; any other kind of talent
        // would show as owned while its effect was gone.
        if (talent && kind != "PointUpgrade" && kind != "FactionUpgrade") {
            r.Fail(entry, "a talent is a PointUpgrade or a FactionUpgrade, not a " + kind +
                              ": only those come back after a soul reset");
            return nullptr;
        }
        if (kind == "PointUpgrade") {
            auto u = std::make_unique<PointUpgrade>();
            const std::string point = r.String(item, "pointType", entry);
            const auto found = std::find(PointTypeNames.begin(), PointTypeNames.end(), point);
            if (found == PointTypeNames.end()) {
                if (!point.empty()) r.Fail(entry, "\"pointType\" " + point + " is not a point");
            } else {
                // The position in the name table is the enum value, so the table must keep the
                // order of PointType. A name found at index 5 becomes the point with value 5.
                u->pointType = static_cast<PointType>(found - PointTypeNames.begin());
                if (!IsUpgradablePoint(u->pointType))
                    r.Fail(entry,
                           "\"pointType\" " + point +
                               " cannot be raised by an upgrade: soul points are kept across resets and "
                               "None and Mana are no bonus");
            }
            // At least 1, so an upgrade cannot lower a point or do nothing; the upper bound makes
            // the cast to int lossless.
            u->Value = static_cast<int>(r.Int(item, "value", entry, 1, MaxEffect).value_or(0));
            return u;
        }
        if (kind == "FactionUpgrade") {
            if (!talent) {
                r.Fail(entry, "a FactionUpgrade has no effect of its own: only a talent may be one");
                return nullptr;
            }
            return std::make_unique<FactionUpgrade>();
        }
        if (kind == "ExpeditionKeyUpgrade") {
            auto u = std::make_unique<ExpeditionKeyUpgrade>();
            u->Value = static_cast<int>(r.Int(item, "value", entry, 1, MaxEffect).value_or(0));
            return u;
        }
        if (kind == "ImprovedBuilding") {
            auto u = std::make_unique<ImprovedBuilding>();
            u->BuildingId =
                static_cast<int>(r.Int(item, "buildingId", entry, 0, BuildingCount - 1).value_or(0));
            u->TapProductionPercentageIncrease = static_cast<int>(
                r.Int(item, "tapProductionPercentageIncrease", entry, 1, MaxEffect).value_or(0));
            u->LevelRequired = ReadAmount(r, item, "levelRequired", entry, BigNumber::one);
            return u;
        }
        if (kind == "ImprovedBuildingTiers") {
            auto u = std::make_unique<ImprovedBuildingTiers>();
            const Data::Json& ids = r.Array(item, "buildingIds", entry);
            // An empty list would pass the level condition at once, as no building could fail it,
            // and the purchase would raise nothing.
            if (item.contains("buildingIds") && ids.empty()) r.Fail(entry, "\"buildingIds\" is empty");
            for (const Data::Json& id : ids) {
                // The type is tested before the value is fetched, and the value is compared in 64
                // bits, so a number too large for int is refused instead of being cut down to a
                // valid id.
                if (!id.is_number_integer() || id.get<std::int64_t>() < 0 ||
                    id.get<std::int64_t>() >= BuildingCount) {
                    r.Fail(entry, "\"buildingIds\" holds " + id.dump() + ", not a building id 0.." +
                                      std::to_string(BuildingCount - 1));
                    continue;
                }
                const int b = id.get<int>();
                // A building named twice would get the increase twice, since Improve adds once per
                // listed id.
                if (std::find(u->BuildingIds.begin(), u->BuildingIds.end(), b) != u->BuildingIds.end())
                    r.Fail(entry, "\"buildingIds\" names building " + std::to_string(b) + " twice");
                u->BuildingIds.push_back(b);
            }
            u->TapProductionPercentageIncrease = static_cast<int>(
                r.Int(item, "tapProductionPercentageIncrease", entry, 1, MaxEffect).value_or(0));
            u->LevelRequired = ReadAmount(r, item, "levelRequired", entry, BigNumber::one);
            return u;
        }
        if (kind == "TapProduction") {
            auto u = std::make_unique<TapProduction>();
            u->TapProductionIncrease =
                static_cast<int>(r.Int(item, "tapProductionIncrease", entry, 1, MaxEffect).value_or(0));
            u->IsPercentage = r.Bool(item, "isPercentage", entry, false);
            return u;
        }
        r.Fail(entry, "\"kind\" " + kind +
                          " is not a kind of upgrade (PointUpgrade, ExpeditionKeyUpgrade, ImprovedBuilding, "
                          "ImprovedBuildingTiers, TapProduction, FactionUpgrade)");
        return nullptr;
    }

    // Links every prerequisite, checks where it may point, that nothing waits for itself and that
    // no two talents share a place; then fills the lists of the entries without a problem.
    void Resolve() {
        // Entries refused while linking. It is kept apart from the flag set while reading; either
        // one keeps an entry out of the lists.
        std::set<Ref> bad;
        for (auto& [ref, pending] : _read) {
            Data::Reader& r = _files[pending.file];
            for (const Ref& req : pending.required) {
                // Finds faulty entries too, so a prerequisite that exists but has a mistake is not
                // also reported as missing.
                auto it = _read.find(req);
                if (it == _read.end()) {
                    r.Fail(pending.entry, "requires " + RefText(req) + ", which no catalogue has");
                    bad.insert(ref);
                    continue;
                }
                if (const std::string why = WhyNotAllowed(ref, req, pending, it->second); !why.empty()) {
                    r.Fail(pending.entry, why);
                    bad.insert(ref);
                    continue;
                }
                pending.upgrade->requiredUpgrades.push_back(it->second.upgrade);
            }
        }
        // A prerequisite chain that comes back to where it began could never be bought: named once,
        // at the entry it comes back to.
        std::map<Ref, int> state; // 0 unseen, 1 on the path, 2 done
        // Walks depth first along the prerequisites. With A needing B, B needing C and C needing
        // A, the walk marks A, B and C as on the path, meets A again from C and reports A. It uses
        // the references as read, not the links made above.
        std::function<void(const Ref&)> visit = [&](const Ref& at) {
            state[at] = 1;
            for (const Ref& req : _read[at].required) {
                // Tested first because the map's operator[] would insert an empty entry for an
                // unknown reference.
                if (!_read.count(req)) continue;
                if (state[req] == 1 && !bad.count(req)) {
                    _files[_read[req].file].Fail(_read[req].entry, "its prerequisites lead back to itself");
                    bad.insert(req);
                } else if (state[req] == 0) {
                    visit(req);
                }
            }
            // Marked done, so a prerequisite shared by two entries is not mistaken for a loop when
            // the second one reaches it.
            state[at] = 2;
        };
        for (auto& [ref, pending] : _read)
            if (state[ref] == 0) visit(ref);

        std::map<std::tuple<FactionType, int, int>, std::string> places;
        for (auto& [ref, pending] : _read) {
            if (!ref.talent) continue;
            // emplace keeps the first holder of a place. Entries come in id order within a slot,
            // so if talents 2 and 5 both name row 1, column 0, talent 5 is the one reported and
            // left out.
            auto [at, fresh] =
                places.emplace(std::make_tuple(ref.slot, pending.row, pending.column), pending.entry);
            if (!fresh) {
                _files[pending.file].Fail(
                    pending.entry, "its tree place (row " + std::to_string(pending.row) + ", column " +
                                       std::to_string(pending.column) + ") is already " + at->second + "'s");
                bad.insert(ref);
            }
        }
        for (auto& [ref, pending] : _read) {
            if (bad.count(ref) || pending.bad) continue;
            // The faction's enum value is the index, the same one that Slot uses for reading.
            const std::size_t s = static_cast<std::size_t>(ref.slot);
            (ref.talent ? _out._talents : _out._upgrades)[s].push_back(pending.upgrade);
            // Trees are not sorted below; each item carries its own row and column.
            if (ref.talent) _out._trees[s].push_back({pending.upgrade, pending.row, pending.column});
        }
        // File order, not id order: the window lists them as the designer wrote them.
        auto byEntry = [this](const Upgrade* a, const Upgrade* b) { return EntryIndex(a) < EntryIndex(b); };
        for (auto& list : _out._upgrades)
            std::sort(list.begin(), list.end(), byEntry);
        for (auto& list : _out._talents)
            std::sort(list.begin(), list.end(), byEntry);
    }

    // Takes the number from the entry text: "upgrades[12]" is cut to "12]", and stoi stops at the
    // bracket and gives 12. Comparing numbers puts entry 10 after entry 9, which comparing texts
    // would not.
    int EntryIndex(const Upgrade* u) const {
        const Pending& p = _read.at({u->Faction, u->IsFactionUpgrade, u->Id});
        return std::stoi(p.entry.substr(p.entry.find('[') + 1));
    }

    // Where a prerequisite may be: a normal upgrade waits for faction-free upgrades, its own
    // faction's or any talent; a talent waits for talents of its own tree placed above it, so its
    // arrows lead down the tree.
    static std::string WhyNotAllowed(const Ref& self, const Ref& req, const Pending& own,
                                     const Pending& other) {
        if (!self.talent) {
            // A faction-free upgrade may not wait for a faction's upgrade, nor one faction's for
            // another's. Such a chain could not be completed by every player who is offered it.
            if (!req.talent && req.slot != FactionType::None && req.slot != self.slot)
                return "requires " + RefText(req) + ", which is never offered while " +
                       (self.slot == FactionType::None ? std::string("another faction")
                                                       : SlotName(self.slot)) +
                       " is played";
            return {};
        }
        if (!req.talent) return "requires " + RefText(req) + ": a talent waits only for talents";
        if (req.slot != self.slot)
            return "requires " + RefText(req) + ": a talent waits only for talents of its own tree";
        // The row must be strictly smaller: a talent in row 2 may need one in row 1, but not one
        // in row 2. Links that pass this test lead upwards only, so they cannot form a loop.
        if (other.row >= own.row)
            return "requires " + RefText(req) + ", which is not above it in the tree (row " +
                   std::to_string(other.row) + ")";
        return {};
    }
};

// The readers are taken by value and live until Run has copied their problems, so the result does
// not depend on them. Having no files is recorded as a problem, and an empty catalogue is still
// returned.
UpgradeCatalogue UpgradeCatalogue::Read(std::vector<Data::Reader> files, Data::Reader ids) {
    UpgradeCatalogue catalogue;
    if (files.empty()) catalogue._problems.push_back({Folder, "", "no upgrade files"});
    UpgradeCatalogueReader(files, ids, catalogue).Run();
    return catalogue;
}

UpgradeCatalogue UpgradeCatalogue::ReadEmbedded() {
    std::vector<Data::Reader> files;
    // The file of issued ids lies in the same folder and has to be left out, or it would be read
    // as a file of upgrades.
    for (const std::string& path : Data::Files(Folder))
        if (path != IdsFile) files.emplace_back(path);
    return Read(std::move(files), Data::Reader(IdsFile));
}

const UpgradeCatalogue& UpgradeCatalogue::Get() {
    // Built on the first call and kept until the program ends, so pointers to its upgrades can be
    // held for the whole run.
    static const UpgradeCatalogue embedded = ReadEmbedded();
    return embedded;
}

namespace {
template <class T> const T& Slot(const std::array<T, PlayerData::FactionCount>& lists, FactionType slot) {
    // Static, so the reference returned for a slot outside the array stays valid after the call.
    static const T none;
    const auto s = static_cast<std::size_t>(slot);
    return s < lists.size() ? lists[s] : none;
}
} // namespace

const std::vector<const Upgrade*>& UpgradeCatalogue::NormalUpgrades(FactionType slot) const {
    return Slot(_upgrades, slot);
}

const std::vector<const Upgrade*>& UpgradeCatalogue::Talents(FactionType slot) const {
    return Slot(_talents, slot);
}

const std::vector<UpgradeCatalogue::TalentPlace>& UpgradeCatalogue::Tree(FactionType slot) const {
    return Slot(_trees, slot);
}

// Searches the finished lists, so an entry left out for a problem gives null just like an unknown
// id. The talent flag is needed because the two kinds number their ids separately.
const Upgrade* UpgradeCatalogue::Find(FactionType slot, bool talent, int id) const {
    for (const Upgrade* u : talent ? Talents(slot) : NormalUpgrades(slot))
        if (u->Id == id) return u;
    return nullptr;
}
