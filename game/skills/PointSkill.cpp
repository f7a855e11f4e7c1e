/*
 * Computes a point bonus from the skill's level and an optional second point, then casts it
 * through CastRaising.
 */
#include "game/skills/PointSkill.hpp"

#include "game/player/Player.hpp"
#include "game/player/Point.hpp"
#include "game/skills/SkillMath.hpp"

namespace Skills {

int PointSkill::GetValue() const {
    std::int64_t v = SkillMath::Stepped(Value, ValueIncreasePerLevel, GetCalcLevel(), MaxValue);
    // This comes on top of the stepped value, so MaxValue does not limit it.
    if (PointIncreaseValue != PointType::None)
        if (const Player* player = Player::Instance()) v += player->GetPoint(PointIncreaseValue);
    return SkillMath::Clamp32(v);
}

std::string PointSkill::GetDescription() const {
    return Format(Description, {Point::GetPointValueString(pointType, GetValue())});
}

bool PointSkill::OnUse() const {
    return CastRaising(pointType, GetValue());
}

} // namespace Skills
