/*
 * Scales Value by one building's current level, with MaxValue as the cap, and hands the result to
 * CastRaising; the description shows the same number.
 */
#include "game/skills/PointBasedOnBuildingLevel.hpp"

#include "game/player/Point.hpp"
#include "game/skills/SkillMath.hpp"

namespace Skills {

int PointBasedOnBuildingLevel::GetValue() const {
    return SkillMath::Scaled(Value, BuildingLevel(BuildingId), MaxValue);
}

std::string PointBasedOnBuildingLevel::GetDescription() const {
    return Format(Description, {BuildingName(BuildingId), Point::GetPointValueString(pointType, GetValue())});
}

bool PointBasedOnBuildingLevel::OnUse() const {
    return CastRaising(pointType, GetValue());
}

} // namespace Skills
