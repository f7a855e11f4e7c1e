/*
 * Pays gold for a levelled number of seconds of offline production, with the description reading
 * the same reward.
 */
#include "game/skills/OfflineTimeWarpSkill.hpp"

#include "engine/Utils/Utils.hpp"
#include "game/flow/GameManager.hpp"
#include "game/skills/SkillMath.hpp"

namespace Skills {

int OfflineTimeWarpSkill::GetValue() const {
    return SkillMath::Stepped(Value, ValueIncreasePerLevel, GetCalcLevel(), MaxValue);
}

BigNumber OfflineTimeWarpSkill::GetReward() const {
    GameManager* gm = GameManager::Instance();
    // The production of a single second is multiplied by the seconds; without a game manager the
    // reward is zero.
    return gm ? gm->GetOfflineProductionValue(1) * BigNumber::From(GetValue()) : BigNumber::zero;
}

std::string OfflineTimeWarpSkill::GetDescription() const {
    return Format(Description,
                  {Engine::Utils::Utils::GetParsedTimeString(GetValue()), AmountText(GetReward())});
}

bool OfflineTimeWarpSkill::OnUse() const {
    return CastPaying([this] { return GetReward(); });
}

} // namespace Skills
