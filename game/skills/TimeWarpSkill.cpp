/*
 * Turns skill level and a player bonus into seconds, and pays that much faction production at
 * once.
 */
#include "game/skills/TimeWarpSkill.hpp"

#include "engine/Utils/Utils.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"
#include "game/skills/SkillMath.hpp"

namespace Skills {

int TimeWarpSkill::GetValue() const {
    std::int64_t v = SkillMath::Stepped(Value, ValueIncreasePerLevel, GetCalcLevel(), MaxValue);
    // Added after the cap, so the total can pass MaxValue: 600 capped plus 60 gives 660. The
    // 64-bit sum is clamped afterwards.
    if (const Player* player = Player::Instance()) v += player->GetExactPointValue(PointType::TimeWarpPower);
    return SkillMath::Clamp32(v);
}

std::string TimeWarpSkill::GetDescription() const {
    return Format(Description, {Engine::Utils::Utils::GetParsedTimeString(GetValue())});
}

bool TimeWarpSkill::OnUse() const {
    return CastPaying([this] {
        // Without a faction the amount is zero.
        const ::Faction* faction = FactionManager::FindPlayerFaction();
        return faction ? faction->earnPerSecond * BigNumber::From(GetValue()) : BigNumber::zero;
    });
}

} // namespace Skills
