#include "game/army/Unit.hpp"

#include <cmath>

#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"

BigNumber Unit::GetUnitPrice(const BigNumber& level) const {
    const GameManager* gm = GameManager::Existing();
    const Player* player = Player::Existing();
    return GetUnitPrice(level, gm ? gm->BuyCount : BigNumber::one,
                        player ? player->GetPoint(PointType::UnitCostReduce) : 0);
}

BigNumber Unit::GetUnitPrice(const BigNumber& level, const BigNumber& buyCount, int unitCostReduce) const {
    // The sum of the batch's single prices, first + k * step: count * (first + last) / 2.
    const BigNumber step = PriceIncreasePerLevel.GetMoney();
    const BigNumber m = buyCount - BigNumber::one;
    const BigNumber first = Price.GetMoney() + level * step;
    const BigNumber last = Price.GetMoney() + (level + m) * step;
    const BigNumber price = ((m + BigNumber::one) * (first + last)) / BigNumber{2};
    if (unitCostReduce <= 0) return price;
    // A reduction of 100 % or more makes units free, never a negative price.
    if (unitCostReduce >= 1000) return BigNumber::zero;
    return price - (BigNumber::PercentageIncrease(price, unitCostReduce) - price);
}

BigNumberSigned Unit::GetUnitStat(const BigNumber& level, UnitStats statisticType) const {
    const int i = static_cast<int>(statisticType);
    if (i < 0 || i >= UnitStatCount) return {};
    const float s = DefaultStatistics[static_cast<std::size_t>(i)];
    // Only the whole part counts: the float constructor keeps no fraction for postfix none.
    const BigNumber magnitude = BigNumber(std::fabs(s), BigNumberPostfix::none) * level;
    return {magnitude, s < 0 && magnitude > BigNumber::zero};
}
