#pragma once
#include "game/player/PointType.hpp"
#include "game/upgrades/Upgrade.hpp"

namespace Upgrades {

// Adds Value to one of the player's points. Its description's {0} is the value as the point shows
// it (tenths of a percent as percent).
class PointUpgrade : public Upgrade {
public:
    PointType pointType = PointType::None;
    int Value = 0;

    void OnObtain() const override;
    std::string GetDescription() const override;
};

} // namespace Upgrades
