/*
 * Turns the unit files into one checked catalogue and hands out each faction's list from it.
 * Reading collects problems instead of stopping at the first: a file contributes its units only if
 * its reader ends without a problem, and the problems of every file are gathered for the caller.
 * Checks that span files, such as a faction claimed twice or left without a file, run on top of
 * that. The embedded catalogue is built on first use and shared from then on.
 */
#include "game/army/UnitManager.hpp"

#include <cctype>
#include <cmath>
#include <map>

#include "game/flow/FactionCatalogue.hpp"
#include "game/player/Player.hpp"

namespace {

// Whole statistics below this in size: they are counted exactly in single precision and in one
// digit group pair.
constexpr std::int64_t StatLimit = 999'999;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A missing key is reported here and an amount the reader rejects becomes a default one, so
// reading can go on to the next field.
MoneyProto ReadAmount(Data::Reader& r, const Data::Json& item, std::string_view key, const std::string& entry,
                      float min) {
    if (!item.is_object() || !item.contains(key)) {
        r.Fail(entry, "missing \"" + std::string(key) + "\"");
        return {};
    }
    return r.Money(item[std::string(key)], entry + "." + std::string(key), min, 999.999f)
        .value_or(MoneyProto{});
}

void ReadUnits(Data::Reader& r, UnitManager& manager) {
    std::vector<std::string> ids, names;
    int i = 0;
    for (const auto& item : r.Array(r.Root(), "units", "")) {
        // The index advances for every entry, so a problem names the entry's true position in the
        // file.
        const std::string entry = "units[" + std::to_string(i++) + "]";
        Unit unit;
        unit.Faction = manager.faction;
        if (auto id = r.Int(item, "id", entry, 0, Unit::MaxUnits - 1)) {
            unit.Id = static_cast<std::int16_t>(*id);
            r.Unique(ids, std::to_string(*id), entry, "id");
        }
        unit.Name = r.String(item, "name", entry);
        if (!unit.Name.empty()) r.Unique(names, unit.Name, entry, "name");
        unit.Icon = r.String(item, "icon", entry);
        unit.Description = r.String(item, "text", entry);
        const Data::Json& stats = r.Object(item, "stats", entry);
        for (UnitStats stat : AllUnitStats) {
            // The keys are the label names in lower case: "Strength" is read from "strength".
            const std::string key = Lower(std::string(UnitStatNames[static_cast<std::size_t>(stat)]));
            if (auto v = r.Int(stats, key, entry + ".stats", -StatLimit, StatLimit))
                unit.DefaultStatistics[static_cast<std::size_t>(stat)] = static_cast<float>(*v);
        }
        // A price of zero would be a free unit; the step may be zero (a flat price).
        unit.Price = ReadAmount(r, item, "price", entry, 0.001f);
        unit.PriceIncreasePerLevel = ReadAmount(r, item, "priceStep", entry, 0.0f);
        // The unit is added even if some of its fields failed; the whole manager is dropped later
        // when its reader has problems.
        manager.UnitList.push_back(std::move(unit));
    }
}

} // namespace

UnitCatalogue UnitCatalogue::Read(std::vector<Data::Reader> files) {
    UnitCatalogue catalogue;
    const FactionCatalogue& factions = FactionCatalogue::Get();
    std::map<FactionType, std::string> owner;
    for (Data::Reader& r : files) {
        UnitManager manager;
        // A reader that has already failed is not parsed further, but its problems are still
        // copied below.
        if (r.Ok()) {
            const std::string name = r.String(r.Root(), "faction", "");
            const FactionRecord* record = nullptr;
            for (const FactionRecord& f : factions.Records())
                if (f.name == name) record = &f;
            if (!name.empty() && !record) {
                r.Fail("", "\"faction\" is \"" + name + "\", which no faction of data/factions is");
            } else if (record) {
                manager.faction = record->type;
                // The expected path comes from the catalogue's name: a faction called Abc must be
                // in units/abc.json.
                const std::string file = std::string(Folder) + Lower(record->name) + ".json";
                if (file != r.Path())
                    r.Fail("", "\"faction\" is \"" + name + "\", but the file is " + r.Path() +
                                   "; a faction's units are in " + file);
                // emplace leaves an existing entry alone, so the message names the file that
                // claimed the faction first. The claim is made before the units are read, so a
                // mistake in a unit does not also report the faction's file as absent.
                auto [at, fresh] = owner.emplace(record->type, r.Path());
                if (!fresh) r.Fail("", "the units of " + name + " are already in " + at->second);
            }
            // The units are read even when the faction was not recognised, so one run reports
            // their problems too.
            ReadUnits(r, manager);
        }
        if (r.Ok()) catalogue._managers.push_back(std::move(manager));
        for (const Data::Problem& problem : r.Problems())
            catalogue._problems.push_back(problem);
    }
    for (const FactionRecord& f : factions.Records())
        if (!owner.count(f.type))
            catalogue._problems.push_back(
                {std::string(Folder) + Lower(f.name) + ".json", "", "no unit catalogue for " + f.name});
    return catalogue;
}

std::vector<Data::Problem> UnitCatalogue::CheckCostReduce(const std::vector<UnitCostReduceSource>& sources) {
    long long total = 0;
    std::string names;
    for (const UnitCostReduceSource& source : sources) {
        // A source without a function counts as zero, and a negative maximum is skipped so that it
        // cannot offset the others.
        const long long most = source.maximum ? source.maximum() : 0;
        if (most <= 0) continue;
        total += most;
        names += (names.empty() ? "" : ", ") + source.name + " " + std::to_string(most);
    }
    // Maxima of 600 and 399 total 999 and pass; 600 and 400 reach 1000, where Unit::GetUnitPrice
    // returns zero.
    if (total < 1000) return {};
    return {{Folder, "UnitCostReduce",
             "the reachable reductions total " + std::to_string(total) + " tenths of a percent (" + names +
                 "); at 1000 or more every unit is free"}};
}

UnitCatalogue UnitCatalogue::ReadEmbedded() {
    std::vector<Data::Reader> files;
    for (const std::string& path : Data::Files(Folder))
        files.emplace_back(path);
    return Read(std::move(files));
}

const UnitCatalogue& UnitCatalogue::Get() {
    static const UnitCatalogue embedded = ReadEmbedded();
    return embedded;
}

const UnitManager& UnitCatalogue::For(FactionType faction) const {
    for (const UnitManager& manager : _managers)
        if (manager.faction == faction) return manager;
    // A static empty manager lets the function return a reference that stays valid when no list
    // matches.
    static const UnitManager placeholder;
    return placeholder;
}

const UnitManager& UnitManager::For(FactionType faction) {
    return UnitCatalogue::Get().For(faction);
}

const UnitManager& UnitManager::ForPlayer() {
    // With no player yet, the faction is None.
    const Player* player = Player::Existing();
    return For(player ? player->Data.Faction : FactionType::None);
}
