#pragma once
#include "game/skills/Skill.hpp"

namespace Skills {

// For the active time every tap also pays a share of the production: Value tenths of a percent
// for every level of one building, up to MaxValue.
class TapProductionByBuildingLevelSkill : public Skill {
public:
    int BuildingId = 0;
    int Value = 0;
    int MaxValue = 0;

    int GetValue() const;
    const Building* GetBuilding() const { return FindBuilding(BuildingId); }
    // {0}: the building's name, {1}: the share in percent.
    std::string GetDescription() const override;
    bool OnUse() const override;
    std::string_view Kind() const override { return "TapProductionByBuildingLevelSkill"; }
};

} // namespace Skills
