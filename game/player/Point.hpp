#pragma once
#include "game/player/PointType.hpp"

#include <array>
#include <cstdint>
#include <string>

// Rules about point kinds that need no player.
class Point {
public:
    static constexpr int Count = static_cast<int>(PointType::Max);

    // BuildingProductionTier0 + id for ids 0..9, otherwise None.
    static PointType GetBuildingPoint(int buildingId);
    // The ten points that survive a soul reset.
    static std::array<PointType, 10> GetSoulPoints();
    // Points whose change alters gold production (the total must be recomputed).
    static bool IsBuildingEfficiencyIncreasePoint(PointType point);
    // The soul point added to this one by GetPoint, or None.
    static PointType GetSoulPart(PointType point);
    // True for points that count tenths of a percent.
    static bool IsTenths(PointType point);
    static bool IsValid(PointType point) { return IsValid(static_cast<int>(point)); }
    static bool IsValid(int point) { return point >= 0 && point < Count; }
    // Tenths points as value / 10 in the shortest form ("12.5", "3", "0.1"); others as the integer.
    static std::string GetPointValueString(PointType point, std::int32_t value);
};
