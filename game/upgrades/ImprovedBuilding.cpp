/*
 * Ties an upgrade to one building of the player's faction: the building's level decides whether
 * the upgrade is offered, and obtaining it adds to that building's production point. The work sits
 * in static helpers that take ids and a level, so the upgrade for several buildings shares them.
 * Names come from the faction's record, levels from the loaded world.
 */
#include "game/upgrades/ImprovedBuilding.hpp"

#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/Player.hpp"
#include "game/player/Point.hpp"

namespace Upgrades {

std::string ImprovedBuilding::BuildingName(int buildingId) {
    // The record knows the names even while the world loads, or if it never does.
    Player* player = Player::Instance();
    const FactionRecord* record = player ? FactionCatalogue::Get().Find(player->Data.Faction) : nullptr;
    // The sign is tested before the cast, since -1 would turn into a huge index. An id outside the
    // record falls through to the numbered name, so id 7 reads "Building 7".
    if (record && buildingId >= 0 && static_cast<std::size_t>(buildingId) < record->world.buildings.size())
        return record->world.buildings[static_cast<std::size_t>(buildingId)].name;
    return "Building " + std::to_string(buildingId);
}

bool ImprovedBuilding::IsBuildingAtLevel(int buildingId, const MoneyProto& level) {
    const ::Faction* faction = FactionManager::FindPlayerFaction();
    // A world still loading counts as a level not reached; the same question can succeed later.
    if (!faction || faction->IsLoading() || buildingId < 0 ||
        static_cast<std::size_t>(buildingId) >= faction->Buildings().size())
        return false;
    return PlayerBuildings::GetBuildingLevel(buildingId) >= level.GetMoney();
}

std::string ImprovedBuilding::LevelRefusalText(int buildingId, const MoneyProto& level) {
    // The money text may end in a blank, which would stand before the full stop.
    std::string amount = level.GetMoney().ToString();
    if (!amount.empty() && amount.back() == ' ') amount.pop_back();
    return "Needs " + BuildingName(buildingId) + " at level " + amount + ".";
}

void ImprovedBuilding::Improve(std::span<const int> buildingIds, int increase) {
    Player* player = Player::Instance();
    if (!player) return;
    for (int id : buildingIds)
        player->AddPoint(Point::GetBuildingPoint(id), increase);
    // Once after the loop, so several buildings cost one recalculation.
    if (GameManager* gm = GameManager::Instance()) gm->RefreshTotalEfficiency();
}

std::string ImprovedBuilding::IncreaseText(int increase) {
    return Point::GetPointValueString(PointType::TotalProduction, increase);
}

void ImprovedBuilding::OnObtain() const {
    if (!WorksForPlayer()) return;
    // A span of length one over the member lets the single building use the shared helper.
    Improve(std::span<const int>(&BuildingId, 1), TapProductionPercentageIncrease);
}

bool ImprovedBuilding::IsKindConditionMet() const {
    return IsBuildingAtLevel(BuildingId, LevelRequired);
}

std::string ImprovedBuilding::KindRefusalText() const {
    return LevelRefusalText(BuildingId, LevelRequired);
}

std::string ImprovedBuilding::GetName() const {
    return Format(Name, {BuildingName(BuildingId)});
}

std::string ImprovedBuilding::GetDescription() const {
    return Format(Description, {BuildingName(BuildingId), IncreaseText(TapProductionPercentageIncrease)});
}

} // namespace Upgrades
