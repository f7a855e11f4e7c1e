/*
 * Estimates how much gold per second a building level or a bonus would add at the moment of the
 * call; no result is kept here. Point picks a formula by the kind of bonus and passes a single
 * building's tier on to OnBuilding. Both measure production bonuses against Base, while PerLevel
 * applies the bonuses already held.
 */
#include "tools/play/Gains.hpp"

#include <algorithm>
#include <cstdint>

#include "game/flow/FactionManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/Player.hpp"
#include "game/player/Point.hpp"
#include "tools/play/Driver.hpp"

namespace Play::Gains {

namespace {

// A building's production before bonuses: its production per level times its level.
double Base(const ::Building& building) {
    return Driver::ToDouble(building.MoneyPerSecond.GetMoney()) *
           Driver::ToDouble(PlayerBuildings::GetBuildingLevel(building.Id));
}

} // namespace

double PerLevel(const ::Building& building) {
    const Player* player = Player::Existing();
    // Bonuses add up in tenths of a percent before they multiply: a sum of 250 on a production of
    // 50 per level gives 50 * 1.25 = 62.5. Without a player the factor stays 1.
    std::int64_t bonus = 0;
    if (player)
        bonus = std::int64_t{player->GetPoint(Point::GetBuildingPoint(building.Id))} +
                player->GetExactPointValue(PointType::SoulTotalProduction) +
                player->GetExactPointValue(PointType::TotalProduction) +
                (player->Data.Faction == FactionType::Human ? 100 : 0);
    // A negative sum counts as no bonus, so the factor never falls below 1.
    bonus = std::max<std::int64_t>(bonus, 0);
    return Driver::ToDouble(building.MoneyPerSecond.GetMoney()) * (1 + static_cast<double>(bonus) / 1000);
}

double OnBuilding(int buildingId, double tenths) {
    Faction* faction = FactionManager::FindPlayerFaction();
    if (!faction) return 0;
    // With 10 per level at level 20, 50 tenths add 200 * 50 / 1000 = 10. An id the faction lacks
    // gives 0.
    for (const ::Building& b : faction->Buildings())
        if (b.Id == buildingId) return Base(b) * tenths / 1000;
    return 0;
}

double Point(Driver& driver, PointType point, double value) {
    const Player& player = driver.GetPlayer();
    const double taps = driver.TapRate() + std::max(0, player.GetPoint(PointType::AutoTapPerSecond));
    switch (point) {
    case PointType::TotalProduction: {
        Faction* faction = FactionManager::FindPlayerFaction();
        double base = 0;
        if (faction)
            for (const ::Building& b : faction->Buildings())
                base += Base(b);
        return base * value / 1000;
    }
    case PointType::TapProduction:
        return taps * value;
    case PointType::TapProductionOfTotalPct:
        // The value is a share of production paid on each tap: 5 taps a second, a production of
        // 1000 and a value of 10 give 50.
        return taps * driver.Production() * value / 1000;
    case PointType::AutoTapPerSecond:
        return value * driver.GoldPerTap();
    default:
        break;
    }
    const int first = static_cast<int>(PointType::BuildingProductionTier0);
    const int p = static_cast<int>(point);
    // The tier points must stay consecutive and in building id order, since the offset from the
    // first one is used as the id.
    if (p >= first && p < first + FactionManager::BuildingsPerFaction) return OnBuilding(p - first, value);
    return 0;
}

} // namespace Play::Gains
