/*
 * Turns an artefact's rarity and level into the numbers the game uses: bonus amounts, the enchant
 * price and the weight in the chest's roll. Price and weight come from one table row picked by
 * rarity, while a bonus grows by its own step for each level. Sums run in 64 bits before a bonus
 * is cut back to 32.
 */
#include "game/player/Artefact.hpp"

#include "game/player/Point.hpp"

#include <algorithm>
#include <limits>

namespace {

struct RarityRow {
    int weight;
    int enchantBase;
    int enchantStep;
};

// Any rarity outside Uncommon..Legendary takes the Normal row.
RarityRow Row(ArtefactRarity rarity) {
    switch (rarity) {
    case ArtefactRarity::Uncommon:
        return {30, 6, 2};
    case ArtefactRarity::Rare:
        return {15, 16, 6};
    case ArtefactRarity::Epic:
        return {5, 32, 16};
    case ArtefactRarity::Legendary:
        return {1, 80, 32};
    default:
        return {60, 2, 1};
    }
}

} // namespace

// With Value 10, IncreasePerLevel 5 and MaxValue 22, level 2 gives 20 and level 3 gives 22 instead
// of 25.
std::int32_t ArtefactBonus::GetValue(const BigNumber& level) const {
    const std::int64_t v = std::int64_t{Value} + std::int64_t{IncreasePerLevel} * BigNumber::GetInt(level);
    if (MaxValue > 0 && v > MaxValue) return MaxValue;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::string ArtefactBonus::GetDescription(const BigNumber& level) const {
    const std::string value = Point::GetPointValueString(pointType, GetValue(level));
    std::string text;
    text.reserve(Description.size() + value.size());
    for (std::size_t i = 0; i < Description.size(); ++i) {
        if (Description.compare(i, 3, "{0}") == 0) {
            text += value;
            // Together with the loop's own ++i this passes the three characters of the
            // placeholder.
            i += 2;
        } else {
            text += Description[i];
        }
    }
    return text;
}

// A Rare artefact at level 3 costs 16 + 6 * 3 = 34.
BigNumber Artefact::GetEnchantValueByRarity(const BigNumber& level) const {
    const RarityRow row = Row(Rarity);
    return BigNumber::From(std::int64_t{row.enchantBase} +
                           std::int64_t{row.enchantStep} * BigNumber::GetInt(level));
}

int Artefact::GetDropPool() const {
    return Row(Rarity).weight;
}

bool Artefact::HasEfficiencyPoint() const {
    return std::any_of(Bonus.begin(), Bonus.end(), [](const ArtefactBonus& b) {
        return Point::IsBuildingEfficiencyIncreasePoint(b.pointType);
    });
}
