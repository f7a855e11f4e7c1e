#pragma once
#include "game/skills/Skill.hpp"

namespace Skills {

// Marks one of the expedition affects (chance, faction reward, rapidity) for the active time; the
// expedition rules read it and end it with the expedition. It counts down while the game is
// closed, as expeditions do.
class ExpeditionSkill : public Skill {
public:
    bool OnUse() const override;
    std::string_view Kind() const override { return "ExpeditionSkill"; }
};

} // namespace Skills
