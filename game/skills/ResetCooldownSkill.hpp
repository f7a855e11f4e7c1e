#pragma once
#include <array>

#include "game/skills/Skill.hpp"

namespace Skills {

// Ends the cooldowns of every other skill at once; its own keeps running.
class ResetCooldownSkill : public Skill {
public:
    // What a cast ends, in this order.
    static constexpr std::array<AffectType, 13> Cooldowns = {
        AffectType::ArmySacrificeCooldown,
        AffectType::CoinReaperCooldown,
        AffectType::OverheatingCooldown,
        AffectType::HarvestTimeCooldown,
        AffectType::TimeToSleepCooldown,
        AffectType::HailToTheKingCooldown,
        AffectType::NightwellEmpowermentCooldown,
        AffectType::ExpeditionSkillChanceCooldown,
        AffectType::ExpeditionSkillFactionRewardCooldown,
        AffectType::ExpeditionSkillRapidityCooldown,
        AffectType::BruteMoneyCooldown,
        AffectType::TimeWarpCooldown,
        AffectType::TapMeTheMoneyCooldown,
    };

    void RemoveCooldowns() const;
    bool OnUse() const override;
    std::string_view Kind() const override { return "ResetCooldownSkill"; }
};

} // namespace Skills
