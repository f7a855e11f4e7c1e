/*
 * Stateless rules over the numbered point kinds: finding a related point, classifying points, and
 * turning a stored integer into display text. Several tests compare the number behind a PointType
 * rather than its name, so renumbering the enumeration changes their answers without any compile
 * error. Formatting depends on the classification: GetPointValueString asks IsTenths and divides
 * by ten only when it says yes.
 */
#include "game/player/Point.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

PointType Point::GetBuildingPoint(int buildingId) {
    if (buildingId < 0 || buildingId > 9) return PointType::None;
    // Plain addition works only while the ten building tiers hold consecutive values; id 3 gives
    // the value three above BuildingProductionTier0.
    return static_cast<PointType>(static_cast<int>(PointType::BuildingProductionTier0) + buildingId);
}

std::array<PointType, 10> Point::GetSoulPoints() {
    return {PointType::SoulTotalProduction,
            PointType::SoulOfflineProduction,
            PointType::SoulExpeditionRewardQuality,
            PointType::SoulFactionCoinDrop,
            PointType::SoulDisenchantRate,
            PointType::SoulAutoTapPerSecond,
            PointType::SoulTapProduction,
            PointType::SoulAncientCoinDrop,
            PointType::SoulMana,
            PointType::SoulManaRegen};
}

bool Point::IsBuildingEfficiencyIncreasePoint(PointType point) {
    const int p = static_cast<int>(point);
    // Raw enumeration values; the run 4..13 is the same one that IsTenths accepts in its default
    // branch.
    return p == 1 || (p >= 4 && p <= 13) || p == 20;
}

PointType Point::GetSoulPart(PointType point) {
    switch (point) {
    case PointType::TapProduction:
        return PointType::SoulTapProduction;
    case PointType::ExpeditionReward:
        return PointType::SoulExpeditionRewardQuality;
    case PointType::DisenchantRate:
        return PointType::SoulDisenchantRate;
    case PointType::FactionCoinDrop:
        return PointType::SoulFactionCoinDrop;
    case PointType::AutoTapPerSecond:
        return PointType::SoulAutoTapPerSecond;
    case PointType::MaxMana:
        return PointType::SoulMana;
    case PointType::ManaRegen:
        return PointType::SoulManaRegen;
    case PointType::AncientCoinDrop:
        return PointType::SoulAncientCoinDrop;
    case PointType::OfflineProduction:
        return PointType::SoulOfflineProduction;
    default:
        // Soul points end up here as well, so following the mapping twice gives None and a soul
        // part is never added to itself.
        return PointType::None;
    }
}

bool Point::IsTenths(PointType point) {
    switch (point) {
    case PointType::TotalProduction:
    case PointType::TapProductionOfTotalPct:
    case PointType::ExpeditionRapidity:
    case PointType::ExpeditionReward:
    case PointType::DisenchantRate:
    case PointType::FactionCoinDrop:
    case PointType::SoulTotalProduction:
    case PointType::SoulOfflineProduction:
    case PointType::SoulExpeditionRewardQuality:
    case PointType::SoulFactionCoinDrop:
    case PointType::SoulDisenchantRate:
    case PointType::CoinReaperPower:
    case PointType::SkillCooldownReduce:
    case PointType::AncientCoinDrop:
    case PointType::SoulAncientCoinDrop:
    case PointType::UnitCostReduce:
    case PointType::OfflineProduction:
        return true;
    default:
        return static_cast<int>(point) >= 4 && static_cast<int>(point) <= 13;
    }
}

std::string Point::GetPointValueString(PointType point, std::int32_t value) {
    const int p = static_cast<int>(point);
    if (p < 1 || p > 40 || !IsTenths(point)) return std::to_string(value);
    // The division is done in single precision, then printed with the fewest digits that read back
    // as the same float, without an exponent ("10", not "1e+01").
    const float shown = static_cast<float>(value) / 10.0f;
    char buffer[48];
    int digits = 1;
    // Tries 1 to 8 significant digits; if none reads back equal, digits leaves the loop as 9,
    // which is enough for any float. For value 125 (12.5), one digit reads back as 10 and two as
    // 12, so it stops at three.
    for (; digits < 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(shown));
        if (std::strtof(buffer, nullptr) == shown) break;
    }
    const double magnitude = std::fabs(static_cast<double>(shown));
    // The logarithm of zero is not finite, so zero is given one integer digit. 12.5 has two; 0.1
    // has none, which leaves its one digit for the decimals.
    const int integerDigits = magnitude > 0 ? 1 + static_cast<int>(std::floor(std::log10(magnitude))) : 1;
    // Never below zero: 10 needs one significant digit but has two integer digits, so it prints
    // with no decimals. 12.5 gets 3 - 2 = 1.
    const int decimals = std::max(0, digits - integerDigits);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(shown));
    return buffer;
}
