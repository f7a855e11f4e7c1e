#pragma once
#include "game/skills/Skill.hpp"

namespace Skills {

// Raises a point for the active time by Value for every level of one building, up to MaxValue.
class PointBasedOnBuildingLevel : public Skill {
public:
    PointType pointType = PointType::None;
    int Value = 0;
    int MaxValue = 0;
    int BuildingId = 0;

    int GetValue() const;
    const Building* GetBuilding() const { return FindBuilding(BuildingId); }
    // {0}: the building's name, {1}: the value as the point shows it.
    std::string GetDescription() const override;
    bool OnUse() const override;
    std::string_view Kind() const override { return "PointBasedOnBuildingLevel"; }
};

} // namespace Skills
