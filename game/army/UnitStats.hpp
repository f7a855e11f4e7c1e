#pragma once
#include <array>
#include <string_view>

// The three statistics of a unit and of the army; the index of Player::ArmyStats.
enum class UnitStats { Strength = 0, Rapidity = 1, Greediness = 2, Max = 3 };

inline constexpr int UnitStatCount = static_cast<int>(UnitStats::Max);
inline constexpr std::array<UnitStats, UnitStatCount> AllUnitStats = {
    UnitStats::Strength, UnitStats::Rapidity, UnitStats::Greediness};
// "Strength", "Rapidity", "Greediness": the labels of the texts.
inline constexpr std::array<std::string_view, UnitStatCount> UnitStatNames = {"Strength", "Rapidity",
                                                                              "Greediness"};
