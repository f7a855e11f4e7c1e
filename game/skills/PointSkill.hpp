#pragma once
#include "game/skills/Skill.hpp"

namespace Skills {

// Raises a point for the active time, by a value that grows with the level, plus what another
// point (PointIncreaseValue) holds.
class PointSkill : public Skill {
public:
    PointType pointType = PointType::None;
    int Value = 0;
    int ValueIncreasePerLevel = 0;
    int MaxValue = 0;
    PointType PointIncreaseValue = PointType::None;

    int GetValue() const;
    // {0}: the value as the point shows it.
    std::string GetDescription() const override;
    bool OnUse() const override;
    std::string_view Kind() const override { return "PointSkill"; }
};

} // namespace Skills
