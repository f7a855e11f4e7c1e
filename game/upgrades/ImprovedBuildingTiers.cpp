/*
 * Applies one production increase to a list of buildings, using ImprovedBuilding's helpers for
 * levels, texts and points. The upgrade opens only when the whole list has reached the level.
 */
#include "game/upgrades/ImprovedBuildingTiers.hpp"

#include "game/upgrades/ImprovedBuilding.hpp"

namespace Upgrades {

void ImprovedBuildingTiers::OnObtain() const {
    if (!WorksForPlayer()) return;
    ImprovedBuilding::Improve(BuildingIds, TapProductionPercentageIncrease);
}

bool ImprovedBuildingTiers::IsKindConditionMet() const {
    for (int id : BuildingIds)
        if (!ImprovedBuilding::IsBuildingAtLevel(id, LevelRequired)) return false;
    return true;
}

std::string ImprovedBuildingTiers::KindRefusalText() const {
    // Names the first building still too low, in list order, so the player sees one goal at a
    // time.
    for (int id : BuildingIds)
        if (!ImprovedBuilding::IsBuildingAtLevel(id, LevelRequired))
            return ImprovedBuilding::LevelRefusalText(id, LevelRequired);
    return {};
}

std::string ImprovedBuildingTiers::GetDescription() const {
    std::string names;
    for (int id : BuildingIds) {
        if (!names.empty()) names += ", ";
        names += ImprovedBuilding::BuildingName(id);
    }
    return Format(Description, {names, ImprovedBuilding::IncreaseText(TapProductionPercentageIncrease)});
}

} // namespace Upgrades
