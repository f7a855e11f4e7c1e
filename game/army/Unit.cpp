#include "game/army/Unit.hpp"

#include <cmath>

#include "game/flow/GameManager.hpp"
#include "game/numbers/ArithmeticSeries.hpp"
#include "game/player/Player.hpp"

BigNumber Unit::GetUnitPrice(const BigNumber& level) const {
    const GameManager* gm = GameManager::Existing();
    const Player* player = Player::Existing();
    return GetUnitPrice(level, gm ? gm->BuyCount : BigNumber::one,
                        player ? player->GetPoint(PointType::UnitCostReduce) : 0);
}

Unit::Offer Unit::GetOffer(const BigNumber& level) const {
    const GameManager* gm = GameManager::Existing();
    const Player* player = Player::Existing();
    const int reduce = player ? player->GetPoint(PointType::UnitCostReduce) : 0;
    if (!gm || !gm->BuyMax || !player || reduce >= 1000) {
        // Free units have no "as many as affordable": Max buys the selector's count, one.
        const BigNumber count = gm ? gm->BuyCount : BigNumber::one;
        return {count, GetUnitPrice(level, count, reduce)};
    }
    const BigNumber gold = player->GetCurrencyValue(CurrencyType::NormalCoin);
    const BigNumber base = Price.GetMoney(), step = PriceIncreasePerLevel.GetMoney();
    // The full price's count is always affordable at the reduced price; the count for the gold
    // the reduction frees is taken only when its rounded price really is affordable.
    BigNumber count = ArithmeticSeries::MaxAffordable(base, step, level, gold);
    if (reduce > 0) {
        // BigNumber's division keeps too few digits for this; a double's 53 bits are plenty.
        const double stretched = ExactValue::From(gold).ToDouble() * 1000.0 / (1000.0 - reduce);
        BigNumber more = ArithmeticSeries::MaxAffordable(base, step, level,
                                                         ExactValue::FromDouble(stretched).ToBigNumber());
        // The reduced price is rounded: one fewer may be what the gold really buys.
        if (more > count && GetUnitPrice(level, more, reduce) > gold) more = more - BigNumber::one;
        if (more > count && GetUnitPrice(level, more, reduce) <= gold) count = more;
    }
    if (count == BigNumber::zero) count = BigNumber::one;
    return {count, GetUnitPrice(level, count, reduce)};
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
