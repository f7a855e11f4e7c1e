/*
 * Builds the new-game record, whose list lengths are also what the save reader checks stored lists
 * against.
 */
#include "game/player/PlayerData.hpp"

#include "game/player/PointType.hpp"

namespace {
// One list per faction number, slot 0 included: Upgrades becomes 5 lists of 256 levels.
std::vector<UpgradesWrapper> PerFaction(int levels) {
    return std::vector<UpgradesWrapper>(PlayerData::FactionCount, UpgradesWrapper{std::vector<LevelWrapper>(
                                                                      static_cast<std::size_t>(levels))});
}
} // namespace

// Changing a count makes saves of the old length unreadable, except for Points (padded or cut) and
// Currencies (may be shorter).
PlayerData::PlayerData()
    : Currencies(CurrencyCount), Points(GetNewPointDataTable()), BuildingsCount(BuildingCount),
      FactionUpgrades(PerFaction(FactionUpgradeCount)), Upgrades(PerFaction(UpgradeCount)),
      Achievements(AchievementCount), Units(PerFaction(UnitCount)), Skills(PerFaction(SkillCount)) {}

std::vector<std::int32_t> PlayerData::GetNewPointDataTable() {
    // Entries missing from a shorter stored table keep these values.
    std::vector<std::int32_t> points(PointCount, 0);
    points[static_cast<std::size_t>(PointType::Mana)] = 100;
    points[static_cast<std::size_t>(PointType::MaxMana)] = 100;
    points[static_cast<std::size_t>(PointType::ManaRegen)] = 1;
    points[static_cast<std::size_t>(PointType::ExpeditionKeyBaseValue)] = 15;
    return points;
}
