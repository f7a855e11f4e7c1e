#pragma once
#include "game/numbers/BigNumber.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The small records the player record is made of. Field names are the save's JSON keys.

struct LevelWrapper {
    BigNumber data;
};

// Levels of one faction's upgrades, faction upgrades, units or skills.
struct UpgradesWrapper {
    std::vector<LevelWrapper> data;
};
using UnitWrapper = UpgradesWrapper;
using SkillsWrapper = UpgradesWrapper;

struct ArtifactsWrapper {
    std::int16_t id = 0;
    BigNumber levelData;
    bool isActive = false;
};

struct AchievementWrapper {
    std::int32_t id = 0;
    std::int16_t progress = 0;
};

struct ExpeditionWrapper {
    bool isActive = false;
    std::int32_t difficulty = 0;
};

struct FlagWrapper {
    std::string flagName;
    BigNumber bigValue;
};
