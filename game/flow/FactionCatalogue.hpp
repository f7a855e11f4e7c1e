#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "game/data/Catalogue.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "game/player/FactionType.hpp"

// A faction world as its record describes it: ten buildings with their place, art, price and
// production, the placeholder shown while one is not built, the help circles and the background.
struct FactionWorldData {
    struct Picture {
        std::string sprite;
        Engine::Vec2 position{};
        float size = 0;
        // How far its colour goes from the ground's toward its own: 0 unseen, 1 full.
        float opacity = 1;
    };
    struct BuildingSpot {
        int id = 0;
        std::string name;
        std::string sprite;
        Engine::Vec2 position{};
        float size = 0;
        // The price of the first level, and the gold per second per level (also the price step).
        MoneyProto price;
        MoneyProto production;
    };
    struct HelpCircle {
        int building = 0;
        float radius = 0;
    };

    FactionType faction = FactionType::None;
    std::string sceneName;
    // The colour the faction's building art is tinted with.
    Engine::Color tint;
    Engine::Color background;
    std::vector<Picture> scenery;
    // Sprite and opacity of the placeholder; its place is each building's.
    Picture placeholder;
    std::vector<BuildingSpot> buildings;
    std::vector<HelpCircle> helpCircles;
};

// One playable faction: everything the game shows and does differently per faction, read from
// data/factions/<name>.json. Built-in rule bonuses (the Humans' production, the Elves' mana) are
// the game's rules; the record's bonus line describes them.
struct FactionRecord {
    // Its place in every per-faction list of the player record ("id"): save data.
    FactionType type = FactionType::None;
    // "Elf": texts, object names and the file's name ("faction").
    std::string name;
    // "Elven": the coin's name is "<adjective> Coins".
    std::string adjective;
    CurrencyType coin = CurrencyType::Max;
    std::string coinName;
    std::string coinIcon;
    // The interface's class while the faction is played ("faction-elf").
    std::string paletteClass;
    // Task-bar icons of the buildings and the army; the faction choice shows the army's.
    std::string buildingsIcon;
    std::string unitsIcon;
    // The line on the faction choice.
    std::string bonus;
    // The achievement flag counting how often the faction was chosen: save data.
    std::string playCountFlag;
    FactionWorldData world;
};

// Reads one faction's file; nullopt when the reader found a problem (every problem is in it).
std::optional<FactionRecord> ReadFactionRecord(Data::Reader& reader);

// The playable factions, by id. Lookups answer nullptr for None and for a value no record has.
class FactionCatalogue {
public:
    static constexpr const char* Folder = "factions/";

    // The catalogue compiled into the game, read once. The game does not start when it has
    // problems (Game::CheckCatalogues), so the game itself never sees a partial one.
    static const FactionCatalogue& Get();
    // Reads every file under Folder of the embedded data.
    static FactionCatalogue ReadEmbedded();
    // Reads the given files, each a reader over one faction's file, and checks them together
    // (ids, names, coins, scenes and flags unique, at least one faction). A file with problems
    // leaves its record out.
    static FactionCatalogue Read(std::vector<Data::Reader> files);

    const std::vector<FactionRecord>& Records() const { return _records; }
    const FactionRecord* Find(FactionType type) const;
    const FactionRecord* FindByCoin(CurrencyType coin) const;
    const std::vector<Data::Problem>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }

private:
    std::vector<FactionRecord> _records;
    std::vector<Data::Problem> _problems;
};
