/*
 * Works out the seconds a cast is worth, turns them into one building's gold and pays it through
 * CastPaying. The description uses the same two methods, so text and payment follow one rule.
 */
#include "game/skills/BuildingTimeWarpSkill.hpp"

#include "engine/Utils/Utils.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/Player.hpp"
#include "game/skills/SkillMath.hpp"

namespace Skills {

int BuildingTimeWarpSkill::GetValue() const {
    std::int64_t v = SkillMath::Stepped(Value, ValueIncreasePerLevel, GetCalcLevel(), MaxValue);
    // Added after Stepped has been given MaxValue, so the point's amount can lift the total above
    // MaxValue; the 64-bit sum is narrowed only at the end.
    if (PointIncreaseValue != PointType::None)
        if (const Player* player = Player::Instance()) v += player->GetPoint(PointIncreaseValue);
    return SkillMath::Clamp32(v);
}

BigNumber BuildingTimeWarpSkill::GetReward() const {
    const Building* building = GetBuilding();
    if (!building) return BigNumber::zero;
    return building->GetEfficiencyOnLevel(PlayerBuildings::GetBuildingLevel(BuildingId)) *
           BigNumber::From(GetValue());
}

std::string BuildingTimeWarpSkill::GetDescription() const {
    return Format(Description,
                  {BuildingName(BuildingId), Engine::Utils::Utils::GetParsedTimeString(GetValue()),
                   AmountText(GetReward())});
}

bool BuildingTimeWarpSkill::CanUse() const {
    // Without a building GetReward is zero, so the cast is refused before mana is paid.
    return GetBuilding() && Skill::CanUse();
}

bool BuildingTimeWarpSkill::OnUse() const {
    return CastPaying([this] { return GetReward(); });
}

} // namespace Skills
