#pragma once
#include "game/upgrades/Upgrade.hpp"

namespace Upgrades {

// Raises the gold of every tap: by TapProductionIncrease gold, or (IsPercentage) by that many
// tenths of a percent of the production per second.
class TapProduction : public Upgrade {
public:
    int TapProductionIncrease = 0;
    bool IsPercentage = false;

    void OnObtain() const override;
};

} // namespace Upgrades
