/*
 * Pays mana, starts its own cooldown and then removes the listed ones; its own affect must stay
 * out of that list to survive.
 */
#include "game/skills/ResetCooldownSkill.hpp"

#include "game/player/Player.hpp"

namespace Skills {

void ResetCooldownSkill::RemoveCooldowns() const {
    Player* player = Player::Instance();
    if (!player) return;
    // Those not running are skipped.
    for (AffectType cooldown : Cooldowns)
        player->RemoveAffect(cooldown);
}

bool ResetCooldownSkill::OnUse() const {
    if (!PayForCast()) return false;
    AddCooldown();
    RemoveCooldowns();
    WriteUsed();
    return true;
}

} // namespace Skills
