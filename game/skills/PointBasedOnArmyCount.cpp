/*
 * Turns the army's size into whole steps and raises a point by the value they give.
 */
#include "game/skills/PointBasedOnArmyCount.hpp"

#include "game/player/Player.hpp"
#include "game/player/Point.hpp"
#include "game/skills/SkillMath.hpp"

namespace Skills {

int PointBasedOnArmyCount::GetValue() const {
    const Player* player = Player::Instance();
    if (!player) return 0;
    // Division by a larger number (or zero) gives zero.
    const int steps = BigNumber::GetInt(player->ArmyTotalCount / ArmyCountPerIncrease.GetMoney());
    return SkillMath::Scaled(Value, steps, MaxValue);
}

std::string PointBasedOnArmyCount::GetDescription() const {
    return Format(Description, {Point::GetPointValueString(pointType, GetValue())});
}

bool PointBasedOnArmyCount::OnUse() const {
    // The value is worked out before the cast starts and goes to the affect as a plain number,
    // with no link to the army.
    return CastRaising(pointType, GetValue());
}

} // namespace Skills
