#include "game/upgrades/TapProduction.hpp"

#include "game/player/Player.hpp"

namespace Upgrades {

void TapProduction::OnObtain() const {
    // No faction test: a tap upgrade works for whoever bought it.
    if (Player* player = Player::Instance())
        player->AddPoint(IsPercentage ? PointType::TapProductionOfTotalPct : PointType::TapProduction,
                         TapProductionIncrease);
}

} // namespace Upgrades
