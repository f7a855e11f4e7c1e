#pragma once
#include "game/skills/Skill.hpp"

namespace Skills {

// Pays at once what GetValue seconds away from the game would pay (a tenth of the production,
// raised by the offline points).
class OfflineTimeWarpSkill : public Skill {
public:
    int Value = 0;
    int ValueIncreasePerLevel = 0;
    int MaxValue = 0;

    int GetValue() const;
    BigNumber GetReward() const;
    // {0}: the seconds as a time text, {1}: the gold.
    std::string GetDescription() const override;
    bool OnUse() const override;
    std::string_view Kind() const override { return "OfflineTimeWarpSkill"; }
};

} // namespace Skills
