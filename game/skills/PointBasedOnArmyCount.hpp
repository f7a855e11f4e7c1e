#pragma once
#include "game/skills/Skill.hpp"

namespace Skills {

// Raises a point for the active time by Value for every ArmyCountPerIncrease units of the army,
// up to MaxValue.
class PointBasedOnArmyCount : public Skill {
public:
    PointType pointType = PointType::None;
    int Value = 0;
    int MaxValue = 0;
    // Above zero (the catalogue refuses anything else).
    MoneyProto ArmyCountPerIncrease;

    int GetValue() const;
    // {0}: the value as the point shows it.
    std::string GetDescription() const override;
    bool OnUse() const override;
    std::string_view Kind() const override { return "PointBasedOnArmyCount"; }
};

} // namespace Skills
