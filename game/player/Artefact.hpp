#pragma once
#include "game/numbers/BigNumber.hpp"
#include "game/player/FactionType.hpp"
#include "game/player/PointType.hpp"

#include <cstdint>
#include <string>
#include <vector>

// How rare an artefact is: its chance in the chest and its enchant price.
enum class ArtefactRarity : int {
    Normal = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Max = 5,
};

// One point an artefact raises, by an amount that grows with the artefact's level.
struct ArtefactBonus {
    PointType pointType = PointType::None;
    // At level 0, in the point's own unit (mostly tenths of a percent).
    std::int32_t Value = 0;
    std::int32_t IncreasePerLevel = 0;
    // 0 or below: no cap.
    std::int32_t MaxValue = 0;
    // "{0}" stands for the value as the point shows it.
    std::string Description;

    std::int32_t GetValue(const BigNumber& level) const;
    std::string GetDescription(const BigNumber& level) const;
};

// One entry of the artefact catalogue. Ids are save data: owned artefacts are stored by id.
struct Artefact {
    static constexpr int MaxLevel = 50;

    std::string Name;
    std::int16_t Id = 0;
    // Sprite name; empty for none.
    std::string Icon;
    // A line about the artefact, shown in its details.
    std::string Text;
    ArtefactRarity Rarity = ArtefactRarity::Normal;
    // None: every faction; otherwise the bonuses count only while that faction is played.
    FactionType UsableForFaction = FactionType::None;
    std::vector<ArtefactBonus> Bonus;

    // Ancient coins to raise the artefact from level to level + 1.
    BigNumber GetEnchantValueByRarity(const BigNumber& level) const;
    // Weight in the chest's roll.
    int GetDropPool() const;
    // Whether a bonus changes gold production (the total must then be recomputed).
    bool HasEfficiencyPoint() const;
    bool IsUsableBy(FactionType faction) const {
        return UsableForFaction == FactionType::None || UsableForFaction == faction;
    }
};
