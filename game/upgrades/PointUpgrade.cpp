/*
 * Adds a fixed value to one player point when obtained, and recalculates efficiency if that point
 * feeds the buildings.
 */
#include "game/upgrades/PointUpgrade.hpp"

#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/Point.hpp"

namespace Upgrades {

void PointUpgrade::OnObtain() const {
    if (!WorksForPlayer()) return;
    // No null test is needed: WorksForPlayer is false without a player.
    Player* player = Player::Instance();
    // The sum is formed in 64 bits, so it cannot overflow an int before SetPoint receives it.
    player->SetPoint(pointType, std::int64_t{player->GetExactPointValue(pointType)} + Value);
    if (Point::IsBuildingEfficiencyIncreasePoint(pointType))
        if (GameManager* gm = GameManager::Instance()) gm->RefreshTotalEfficiency();
}

std::string PointUpgrade::GetDescription() const {
    std::string text = Format(Description, {Point::GetPointValueString(pointType, Value)});
    if (Faction != FactionType::None) {
        const FactionRecord* record = FactionCatalogue::Get().Find(Faction);
        text += Format(" Works only for {0} faction.", {record ? record->adjective : "another"});
    }
    return text;
}

} // namespace Upgrades
