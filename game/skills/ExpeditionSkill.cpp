/*
 * Pays, marks the active time as running offline, then starts the cooldown.
 */
#include "game/skills/ExpeditionSkill.hpp"

namespace Skills {

bool ExpeditionSkill::OnUse() const {
    if (!PayForCast()) return false;
    AddActiveTime(PointType::None, 0, true);
    AddCooldown();
    return true;
}

} // namespace Skills
