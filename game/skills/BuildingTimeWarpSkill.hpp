#pragma once
#include "game/skills/Skill.hpp"

namespace Skills {

// Pays at once the gold one building produces at its level in GetValue seconds.
class BuildingTimeWarpSkill : public Skill {
public:
    int BuildingId = 0;
    int Value = 0;
    int ValueIncreasePerLevel = 0;
    int MaxValue = 0;
    PointType PointIncreaseValue = PointType::None;

    // Seconds: the level's value plus what PointIncreaseValue holds.
    int GetValue() const;
    const Building* GetBuilding() const { return FindBuilding(BuildingId); }
    // The gold a cast pays now; zero while the building's world is not loaded.
    BigNumber GetReward() const;
    // {0}: the building's name, {1}: the seconds as a time text, {2}: the gold.
    std::string GetDescription() const override;
    // Also needs the building's world: without it a cast would take mana and pay nothing.
    bool CanUse() const override;
    bool OnUse() const override;
    std::string_view Kind() const override { return "BuildingTimeWarpSkill"; }
};

} // namespace Skills
