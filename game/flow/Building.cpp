/*
 * Computes what a building costs and produces from its two base amounts, the level passed in and
 * the player's bonuses. Nothing here spends gold or changes a level: callers take an offer and act
 * on it. MoneyPerSecond serves both as production per level and as the price step, so changing it
 * moves both.
 */
#include "game/flow/Building.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/numbers/ArithmeticSeries.hpp"
#include "game/player/Player.hpp"
#include "game/player/Point.hpp"

// Without a GameManager the offer is a single level. Count and price come from the same branch, so
// they belong together.
Building::Offer Building::GetOffer(const BigNumber& level) const {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->BuyMax) {
        const BigNumber count = gm ? gm->BuyCount : BigNumber::one;
        return {count, GetBuildingPrice(level, count)};
    }
    Player* player = Player::Instance();
    const BigNumber gold = player ? player->GetCurrencyValue(CurrencyType::NormalCoin) : BigNumber::zero;
    const BigNumber base = MoneyForUpgrade.GetMoney(), step = MoneyPerSecond.GetMoney();
    BigNumber count = ArithmeticSeries::MaxAffordable(base, step, level, gold);
    // Keeps the offer from being zero levels for nothing; the price is then that of one level the
    // player cannot yet pay for.
    if (count == BigNumber::zero) count = BigNumber::one;
    return {count, ArithmeticSeries::Sum(base, step, level, ExactValue::From(count)).ToBigNumber()};
}

BigNumber Building::GetBuildingPrice(const BigNumber& level) const {
    return GetOffer(level).price;
}

// With a first price of 10, a step of 1, level 0 and count 3, m is 2, first is 10 and last is 12,
// giving 3 x 22 / 2 = 33, the same as 10 + 11 + 12.
BigNumber Building::GetBuildingPrice(const BigNumber& level, const BigNumber& count) const {
    const BigNumber step = MoneyPerSecond.GetMoney();
    const BigNumber m = count - BigNumber::one;
    const BigNumber first = MoneyForUpgrade.GetMoney() + level * step;
    const BigNumber last = MoneyForUpgrade.GetMoney() + (level + m) * step;
    return ((m + BigNumber::one) * (first + last)) / BigNumber{2};
}

BigNumber Building::GetBuildingPrice() const {
    return GetBuildingPrice(PlayerBuildings::GetBuildingLevel(Id));
}

BigNumber Building::GetEfficiency(const BigNumber& level) const {
    return GetEfficiencyOnLevel(level > BigNumber::zero ? level : BigNumber::one);
}

// Bonuses are added together and applied once, not compounded: 50 from points and 100 for Human
// make 150 percent.
BigNumber Building::GetEfficiencyOnLevel(const BigNumber& level) const {
    const BigNumber base = BigNumber::Mul(MoneyPerSecond.GetMoney(), level);
    Player* player = Player::Instance();
    if (!player) return base;
    // Summed wide: four stored points can add up past 32 bits.
    std::int64_t bonus = std::int64_t{player->GetPoint(Point::GetBuildingPoint(Id))} +
                         player->GetExactPointValue(PointType::SoulTotalProduction) +
                         player->GetExactPointValue(PointType::TotalProduction) +
                         (player->Data.Faction == FactionType::Human ? 100 : 0);
    // Makes the narrowing to int below lossless, and keeps a negative sum from lowering production
    // under its base.
    bonus = std::clamp<std::int64_t>(bonus, 0, std::numeric_limits<std::int32_t>::max());
    return BigNumber::PercentageIncrease(base, static_cast<int>(bonus));
}
