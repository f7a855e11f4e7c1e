/*
 * Casts a timed tap bonus that grows with one building's level.
 */
#include "game/skills/TapProductionByBuildingLevelSkill.hpp"

#include "game/player/Point.hpp"
#include "game/skills/SkillMath.hpp"

namespace Skills {

int TapProductionByBuildingLevelSkill::GetValue() const {
    // With Value 5, level 30 and MaxValue 100 this is min(150, 100) = 100, or 10 %.
    return SkillMath::Scaled(Value, BuildingLevel(BuildingId), MaxValue);
}

std::string TapProductionByBuildingLevelSkill::GetDescription() const {
    return Format(Description, {BuildingName(BuildingId),
                                Point::GetPointValueString(PointType::TapProductionOfTotalPct, GetValue())});
}

bool TapProductionByBuildingLevelSkill::OnUse() const {
    // Payment comes first: a refused cast starts neither active time nor cooldown.
    if (!PayForCast()) return false;
    AddActiveTime(PointType::TapProductionOfTotalPct, GetValue(), false);
    AddCooldown();
    return true;
}

} // namespace Skills
