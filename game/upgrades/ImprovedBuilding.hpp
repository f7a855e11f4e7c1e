#pragma once
#include <span>

#include "game/upgrades/Upgrade.hpp"

namespace Upgrades {

// Raises one building's production by TapProductionPercentageIncrease tenths of a percent, offered
// once the building reaches LevelRequired. Name and description: {0} is the building's name, {1}
// the increase in percent.
class ImprovedBuilding : public Upgrade {
public:
    int BuildingId = 0;
    int TapProductionPercentageIncrease = 0;
    MoneyProto LevelRequired;

    void OnObtain() const override;
    std::string GetName() const override;
    std::string GetDescription() const override;

    // The building's name in the player's faction; "Building <id>" while no faction has one.
    static std::string BuildingName(int buildingId);
    // The loaded world of the player's faction has the building and it is at least at level. Before
    // the world is there (or when it failed) nothing that depends on a building is offered.
    static bool IsBuildingAtLevel(int buildingId, const MoneyProto& level);
    static std::string LevelRefusalText(int buildingId, const MoneyProto& level);
    // Adds increase to the production point of each building and shows the new production.
    static void Improve(std::span<const int> buildingIds, int increase);
    // The increase as the player reads it: 1000 is "100".
    static std::string IncreaseText(int increase);

protected:
    bool IsKindConditionMet() const override;
    std::string KindRefusalText() const override;
};

} // namespace Upgrades
