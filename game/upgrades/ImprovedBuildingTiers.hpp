#pragma once
#include <vector>

#include "game/upgrades/Upgrade.hpp"

namespace Upgrades {

// ImprovedBuilding for several buildings at once: offered when every one of them reaches
// LevelRequired. Its description's {0} lists their names ("A, B, C"), {1} is the increase.
class ImprovedBuildingTiers : public Upgrade {
public:
    std::vector<int> BuildingIds;
    int TapProductionPercentageIncrease = 0;
    MoneyProto LevelRequired;

    void OnObtain() const override;
    std::string GetDescription() const override;

protected:
    bool IsKindConditionMet() const override;
    std::string KindRefusalText() const override;
};

} // namespace Upgrades
