/*
 * Turns each faction's JSON file into a typed record and gathers the good ones in a catalogue
 * sorted by faction type. Control runs from Get through ReadEmbedded and Read to ReadFactionRecord
 * and ReadWorld, which lean on the small readers at the top. Faults are noted on the file's
 * Data::Reader while reading goes on with default values, so one pass can report several of them.
 * A record is handed on only while its reader is still Ok, which keeps half-read ones out. Read
 * then compares the files with one another and collects their problems.
 */
#include "game/flow/FactionCatalogue.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "game/flow/Currency.hpp"
#include "game/player/PlayerData.hpp"

namespace {

constexpr int BuildingCount = PlayerData::BuildingCount;

// Gives 0 to 15 for a hex digit in either case and -1 for anything else, which ParseColor takes as
// a refusal. The cast to unsigned char is needed because tolower is undefined for negative char
// values.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<Engine::Color> ParseColor(std::string_view text) {
    // The length is tested first, so text[0] is never read from an empty view.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the seven-character form comes out opaque.
    std::uint8_t parts[4] = {0, 0, 0, 255};
    // i counts the hex digits after the '#', two per channel. For "#a1b2c3" it takes 0, 2 and 4,
    // and the first pair gives 10 * 16 + 1 = 161 for red; the nine-character form adds a round at
    // 6 that replaces the alpha.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = Hex(text[i + 1]), lo = Hex(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

Engine::Color ReadColor(Data::Reader& r, const Data::Json& object, std::string_view key,
                        std::string_view entry) {
    const std::string text = r.String(object, key, entry);
    // An empty text returns the default colour here, without a complaint about its format.
    if (text.empty()) return {};
    auto color = ParseColor(text);
    if (!color) {
        r.Fail(entry, "\"" + std::string(key) + "\" is \"" + text + "\", not a colour like #a1b2c3");
        return {};
    }
    return *color;
}

// The screen's edges count as inside, so x = 0 and x = ReferenceWidth both pass. An empty array
// yields nullopt without a report from here; any other wrong shape is reported.
std::optional<Engine::Vec2> ReadPosition(Data::Reader& r, const Data::Json& object, std::string_view entry) {
    const Data::Json& p = r.Array(object, "position", entry);
    if (p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        if (!p.empty()) r.Fail(entry, "\"position\" must be two numbers [x, y]");
        return std::nullopt;
    }
    const Engine::Vec2 at{p[0].get<float>(), p[1].get<float>()};
    if (at.x < 0 || at.x > Engine::ReferenceWidth || at.y < 0 || at.y > Engine::ReferenceHeight) {
        r.Fail(entry, "\"position\" lies outside the 1080 x 1920 screen");
        return std::nullopt;
    }
    return at;
}

// With placed false, position and size are not read and keep their defaults: the placeholder takes
// them from each building.
FactionWorldData::Picture ReadPicture(Data::Reader& r, const Data::Json& object, std::string_view entry,
                                      bool placed) {
    FactionWorldData::Picture picture;
    picture.sprite = r.String(object, "sprite", entry);
    if (placed) {
        if (auto at = ReadPosition(r, object, entry)) picture.position = *at;
        picture.size = r.Float(object, "size", entry, 1, 4000).value_or(0);
    }
    picture.opacity = r.Float(object, "opacity", entry, 0, 1).value_or(1);
    return picture;
}

// A price or production amount of a building: above zero, one digit group.
MoneyProto ReadAmount(Data::Reader& r, const Data::Json& item, std::string_view key,
                      const std::string& entry) {
    // The key is looked up further down on a const object, which cannot add a missing member, so
    // its presence must be settled first.
    if (!item.is_object() || !item.contains(key)) {
        r.Fail(entry, "missing \"" + std::string(key) + "\"");
        return {};
    }
    return r.Money(item[std::string(key)], entry + "." + std::string(key), 0.001f, 999.999f)
        .value_or(MoneyProto{});
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Fills world in place and does not stop at a fault, so world may be left half filled; the caller
// has to check r.Ok() before using it.
void ReadWorld(Data::Reader& r, const Data::Json& root, FactionWorldData& world) {
    world.sceneName = r.String(root, "sceneName", "");
    world.tint = ReadColor(r, root, "tint", "");

    const Data::Json& background = r.Object(root, "background", "");
    world.background = ReadColor(r, background, "color", "background");
    int i = 0;
    for (const auto& item : r.Array(background, "scenery", "background")) {
        const std::string entry = "background.scenery[" + std::to_string(i++) + "]";
        world.scenery.push_back(ReadPicture(r, item, entry, true));
    }
    world.placeholder = ReadPicture(r, r.Object(root, "placeholder", ""), "placeholder", false);

    std::vector<std::string> ids, names;
    i = 0;
    for (const auto& item : r.Array(root, "buildings", "")) {
        const std::string entry = "buildings[" + std::to_string(i) + "]";
        FactionWorldData::BuildingSpot spot;
        if (auto id = r.Int(item, "id", entry, 0, BuildingCount - 1)) {
            spot.id = static_cast<int>(*id);
            r.Unique(ids, std::to_string(*id), entry, "id");
            // Help circles find their building by index, so id and position must agree: the third
            // entry has i = 2 and must say 2. An id that could not be read skips this check and
            // leaves spot.id at 0.
            if (spot.id != i)
                r.Fail(entry, "\"id\" is " + std::to_string(*id) + " but the building is at position " +
                                  std::to_string(i) + "; a building's id is its position");
        }
        spot.name = r.String(item, "name", entry);
        if (!spot.name.empty()) r.Unique(names, spot.name, entry, "name");
        spot.sprite = r.String(item, "sprite", entry);
        if (auto at = ReadPosition(r, item, entry)) spot.position = *at;
        spot.size = r.Float(item, "size", entry, 1, 1000).value_or(0);
        spot.price = ReadAmount(r, item, "price", entry);
        spot.production = ReadAmount(r, item, "production", entry);
        // A faulty building is added too, so the count below is that of the entries in the file
        // and a bad entry does not also raise a wrong-count problem.
        world.buildings.push_back(std::move(spot));
        ++i;
    }
    if (world.buildings.size() != static_cast<std::size_t>(BuildingCount))
        r.Fail("buildings", "a world has exactly " + std::to_string(BuildingCount) + " buildings, this one " +
                                std::to_string(world.buildings.size()));

    i = 0;
    for (const auto& item : r.Array(root, "helpCircles", "")) {
        const std::string entry = "helpCircles[" + std::to_string(i++) + "]";
        FactionWorldData::HelpCircle circle;
        if (auto building = r.Int(item, "building", entry, 0, BuildingCount - 1))
            circle.building = static_cast<int>(*building);
        circle.radius = r.Float(item, "radius", entry, 1, 1000).value_or(0);
        world.helpCircles.push_back(circle);
    }
}

std::optional<CurrencyType> ReadCoin(Data::Reader& r, const Data::Json& root) {
    const std::string text = r.String(root, "coin", "");
    if (text.empty()) return std::nullopt;
    const auto found = std::find(CurrencyTypeNames.begin(), CurrencyTypeNames.end(), text);
    if (found == CurrencyTypeNames.end()) {
        r.Fail("", "\"coin\" is \"" + text + "\", not a currency");
        return std::nullopt;
    }
    // The place in CurrencyTypeNames is used as the enum value, so the names must stay in the
    // order of CurrencyType.
    const auto coin = static_cast<CurrencyType>(found - CurrencyTypeNames.begin());
    if (!Currency::IsFactionCoinSlot(coin)) {
        r.Fail("", "\"coin\" is " + text + ", a currency of its own and no faction's coin");
        return std::nullopt;
    }
    return coin;
}

} // namespace

std::optional<FactionRecord> ReadFactionRecord(Data::Reader& r) {
    // A reader that has already failed is left alone; its root is not looked at.
    if (!r.Ok()) return std::nullopt;
    const Data::Json& root = r.Root();
    FactionRecord record;
    // Every per-faction list of the player record has a place for None and for each id.
    if (auto id = r.Int(root, "id", "", 1, PlayerData::FactionCount - 1))
        record.type = static_cast<FactionType>(*id);
    record.name = r.String(root, "faction", "");
    if (!record.name.empty()) {
        // The path is compared exactly: "Elf" must come from "factions/elf.json".
        const std::string file = std::string(FactionCatalogue::Folder) + Lower(record.name) + ".json";
        if (file != r.Path())
            r.Fail("", "\"faction\" is \"" + record.name + "\", but the file is " + r.Path() +
                           "; a faction's file is named after it (" + file + ")");
    }
    record.adjective = r.String(root, "adjective", "");
    record.coinName = record.adjective + " Coins";
    if (auto coin = ReadCoin(r, root)) record.coin = *coin;
    record.coinIcon = r.String(root, "coinIcon", "");
    record.paletteClass = r.String(root, "palette", "");
    const Data::Json& icons = r.Object(root, "icons", "");
    record.buildingsIcon = r.String(icons, "buildings", "icons");
    record.unitsIcon = r.String(icons, "units", "icons");
    record.bonus = r.String(root, "bonus", "");
    record.playCountFlag = r.String(root, "playCountFlag", "");
    // Copied from the record, so it has to come after the id has been read.
    record.world.faction = record.type;
    ReadWorld(r, root, record.world);
    if (!r.Ok()) return std::nullopt;
    return record;
}

// The readers are taken by value because the comparison between files can still add problems to
// them. A file that fails on its own claims nothing, so it cannot make a good file look like a
// duplicate.
FactionCatalogue FactionCatalogue::Read(std::vector<Data::Reader> files) {
    FactionCatalogue catalogue;
    if (files.empty()) catalogue._problems.push_back({Folder, "", "no faction files"});
    // What each file claimed, so a second claim names the first.
    std::map<std::string, std::string> claimed;
    for (Data::Reader& reader : files) {
        auto record = ReadFactionRecord(reader);
        if (record) {
            // emplace keeps the first owner of a key and value, such as "id=2", and at->second is
            // then that file's path. The key is part of the text, so equal values under different
            // keys do not clash.
            auto claim = [&](const std::string& key, const std::string& value) {
                auto [at, fresh] = claimed.emplace(key + "=" + value, reader.Path());
                if (!fresh) reader.Fail("", "\"" + key + "\" " + value + " is already that of " + at->second);
            };
            claim("id", std::to_string(static_cast<int>(record->type)));
            claim("coin", std::string(CurrencyTypeNames[static_cast<std::size_t>(record->coin)]));
            claim("sceneName", record->world.sceneName);
            claim("palette", record->paletteClass);
            claim("playCountFlag", record->playCountFlag);
            // Asked again because a claim may just have failed. The claims of a file dropped here
            // still stand against later files.
            if (reader.Ok()) catalogue._records.push_back(std::move(*record));
        }
        // Copied after the claims, so that duplicates are among the problems.
        for (const Data::Problem& problem : reader.Problems())
            catalogue._problems.push_back(problem);
    }
    // Makes the order depend on the ids and not on the order of the files. Ids are unique by now,
    // so no ties can arise.
    std::sort(catalogue._records.begin(), catalogue._records.end(),
              [](const FactionRecord& a, const FactionRecord& b) { return a.type < b.type; });
    return catalogue;
}

FactionCatalogue FactionCatalogue::ReadEmbedded() {
    std::vector<Data::Reader> files;
    for (const std::string& path : Data::Files(Folder))
        files.emplace_back(path);
    return Read(std::move(files));
}

const FactionCatalogue& FactionCatalogue::Get() {
    // Filled on the first call and constant afterwards, so pointers from its lookups stay valid
    // while the game runs.
    static const FactionCatalogue embedded = ReadEmbedded();
    return embedded;
}

const FactionRecord* FactionCatalogue::Find(FactionType type) const {
    for (const FactionRecord& record : _records)
        if (record.type == type) return &record;
    return nullptr;
}

// Read lets each coin belong to one record, so the first match is the sole one.
const FactionRecord* FactionCatalogue::FindByCoin(CurrencyType coin) const {
    for (const FactionRecord& record : _records)
        if (record.coin == coin) return &record;
    return nullptr;
}
