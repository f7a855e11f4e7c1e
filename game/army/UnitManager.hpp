#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/army/Unit.hpp"
#include "game/data/Catalogue.hpp"
#include "game/player/FactionType.hpp"

// The unit types of one faction, in display order. They are catalogue data, so they are known
// before the faction's world has loaded; a faction without units, and None, have an empty list.
struct UnitManager {
    FactionType faction = FactionType::None;
    std::vector<Unit> UnitList;

    // The faction's units from the embedded catalogue.
    static const UnitManager& For(FactionType faction);
    // For the player's faction.
    static const UnitManager& ForPlayer();
};

// Something that can lower unit prices: its name for the problem, and the most UnitCostReduce it
// can give (tenths of a percent).
struct UnitCostReduceSource {
    std::string name;
    std::function<long long()> maximum;
};

// Every faction's units, read from data/units/<faction>.json.
class UnitCatalogue {
public:
    static constexpr const char* Folder = "units/";

    // The embedded catalogue, read once. The game does not start while it has problems.
    static const UnitCatalogue& Get();
    static UnitCatalogue ReadEmbedded();
    // Reads the given files (one per faction) and checks them together: a known faction per file,
    // named after it, no faction twice, and every faction of the faction catalogue has its file.
    static UnitCatalogue Read(std::vector<Data::Reader> files);
    // The reductions the game can reach must stay below 100 %, or every unit is free.
    static std::vector<Data::Problem> CheckCostReduce(const std::vector<UnitCostReduceSource>& sources);

    const UnitManager& For(FactionType faction) const;
    const std::vector<UnitManager>& Managers() const { return _managers; }
    const std::vector<Data::Problem>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }

private:
    std::vector<UnitManager> _managers;
    std::vector<Data::Problem> _problems;
};
