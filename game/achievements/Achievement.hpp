#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/numbers/BigNumber.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "game/player/PlayerData.hpp"

namespace Achievements {

// A goal of the achievements window. Id is the place of its collected tier count in the player's
// table: save data, never reused.
class Achievement {
public:
    static constexpr int MaxCount = PlayerData::AchievementCount;

    int Id = 0;
    std::string Name;
    std::string Description;
    // A sprite name; empty for none.
    std::string Icon;

    virtual ~Achievement() = default;
    virtual bool CanObtain() const { return false; }
    virtual std::string GetDescription() const { return Description; }
    // How many stars it counts towards "Completed": its tiers, or 1 for a goal without tiers.
    virtual int StarCount() const { return 1; }
};

// An achievement on a ledger flag, in tiers: each tier needs the flag at its requirement and pays
// its gems once collected. Tiers are collected one at a time, in order.
class ProgressAchievement : public Achievement {
public:
    std::string ProgressFlagName;
    std::vector<MoneyProto> RequiredProgress;
    std::vector<MoneyProto> ObtainProgressReward;

    // The current tier is reached: the flag is at its requirement, compared exactly. Once every
    // tier is collected this compares with the last one, so callers ask IsCompleted first.
    bool CanObtain() const override;
    // Description with {0} the current tier's requirement.
    std::string GetDescription() const override;
    int StarCount() const override { return GetProgressCount(); }
    // The requirement of tier t; the last tier's past the end; zero without tiers.
    BigNumber GetRequiredProgress(std::int16_t achievementProgress) const;
    // The gems of tier t; zero past the end.
    BigNumber GetRewardValue(std::int16_t achievementProgress) const;
    bool IsCompleted() const;
    BigNumber GetFlagProgress() const;
    std::int16_t GetProgressCount() const { return static_cast<std::int16_t>(RequiredProgress.size()); }
    // The tiers collected so far (the player's stored count).
    std::int16_t CollectedTiers() const;
};

} // namespace Achievements
