#pragma once
#include "game/skills/Skill.hpp"

namespace Skills {

// Pays at once the gold the faction produces in GetValue seconds.
class TimeWarpSkill : public Skill {
public:
    int Value = 0;
    int ValueIncreasePerLevel = 0;
    int MaxValue = 0;

    // Seconds: the level's value plus the stored TimeWarpPower point.
    int GetValue() const;
    // {0}: the seconds as a time text ("10 minutes").
    std::string GetDescription() const override;
    bool OnUse() const override;
    std::string_view Kind() const override { return "TimeWarpSkill"; }
};

} // namespace Skills
