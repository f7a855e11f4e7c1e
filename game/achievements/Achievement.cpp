/*
 * Works out how far the player is through a tiered achievement. The number of tiers already
 * collected, read from Player, doubles as the index of the next tier in RequiredProgress.
 * CanObtain compares that tier's requirement with the player's progress flag, and GetDescription
 * prints it. Without a player, both tiers and progress read as zero.
 */
#include "game/achievements/Achievement.hpp"

#include "game/player/Player.hpp"
#include "game/ui/TextFormat.hpp"

namespace Achievements {

std::int16_t ProgressAchievement::CollectedTiers() const {
    Player* player = Player::Instance();
    if (!player) return 0;
    return player->GetAchievementProgress(Id).value_or(0);
}

bool ProgressAchievement::IsCompleted() const {
    return CollectedTiers() >= GetProgressCount();
}

BigNumber ProgressAchievement::GetRequiredProgress(std::int16_t achievementProgress) const {
    if (RequiredProgress.empty()) return BigNumber::zero;
    if (achievementProgress >= 0 && achievementProgress < GetProgressCount())
        return RequiredProgress[static_cast<std::size_t>(achievementProgress)].GetMoney();
    // An index outside the range falls back to the last requirement, so a completed achievement
    // still has a figure for its description.
    return RequiredProgress.back().GetMoney();
}

BigNumber ProgressAchievement::GetRewardValue(std::int16_t achievementProgress) const {
    // Bounded by the reward list's own size; past its end the reward is zero, not the last tier's
    // value.
    if (achievementProgress < 0 ||
        static_cast<std::size_t>(achievementProgress) >= ObtainProgressReward.size())
        return BigNumber::zero;
    return ObtainProgressReward[static_cast<std::size_t>(achievementProgress)].GetMoney();
}

BigNumber ProgressAchievement::GetFlagProgress() const {
    Player* player = Player::Instance();
    return player ? player->GetFlag(ProgressFlagName) : BigNumber::zero;
}

bool ProgressAchievement::CanObtain() const {
    return GetFlagProgress() >= GetRequiredProgress(CollectedTiers());
}

std::string ProgressAchievement::GetDescription() const {
    return UI::Format(Description, {GetRequiredProgress(CollectedTiers()).ToString()});
}

} // namespace Achievements
