#pragma once
#include "game/upgrades/Upgrade.hpp"

namespace Upgrades {

// Gives Value expedition keys once. Its description's {0} is Value.
class ExpeditionKeyUpgrade : public Upgrade {
public:
    int Value = 0;

    void OnObtain() const override;
    std::string GetDescription() const override;
};

} // namespace Upgrades
