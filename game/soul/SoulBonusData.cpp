/*
 * Sizes one bonus for a soul level in 64 bits, then clamps it to fit 32.
 */
#include "game/soul/SoulBonusData.hpp"

#include <algorithm>
#include <limits>

bool SoulBonusData::CanAdd(const BigNumber& currentSoulLevel) const {
    return currentSoulLevel >= MinLevel.GetMoney();
}

std::int32_t SoulBonusData::GetValue(const BigNumber& currentSoulLevel) const {
    const std::int64_t level = BigNumber::GetInt(currentSoulLevel);
    const std::int64_t minimum = BigNumber::GetInt(MinLevel.GetMoney());
    // With Value 5 and MinLevel 10, level 12 gives 5 x 3 = 15; levels up to 10 give 5.
    std::int64_t value = std::int64_t{Value} * std::max<std::int64_t>(level - minimum + 1, 1);
    if (MaxValue > 0) value = std::min<std::int64_t>(value, MaxValue);
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}
