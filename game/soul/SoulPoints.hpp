#pragma once
#include <array>
#include <string_view>

#include "game/player/PointType.hpp"

// The soul points a player sees, in the order the soul window lists them: each one's name in
// data/soul.json and the line of the soul statistics ("<label><value><unit>"). SoulDisenchantRate
// is kept by every reset like the others but has no line and no bonus.
struct ShownSoulPoint {
    PointType point;
    std::string_view name;
    std::string_view label;
    std::string_view unit;
};

inline constexpr std::array<ShownSoulPoint, 9> ShownSoulPoints = {{
    {PointType::SoulTotalProduction, "SoulTotalProduction", "Total building production: ", "%"},
    {PointType::SoulOfflineProduction, "SoulOfflineProduction", "Offline production: ", "%"},
    {PointType::SoulExpeditionRewardQuality, "SoulExpeditionRewardQuality",
     "Expedition reward quality: ", "%"},
    {PointType::SoulFactionCoinDrop, "SoulFactionCoinDrop", "Faction coin drop: ", "%"},
    {PointType::SoulAutoTapPerSecond, "SoulAutoTapPerSecond", "Auto Tap Per Second (TPS): ", ""},
    {PointType::SoulTapProduction, "SoulTapProduction", "Tap production: ", ""},
    {PointType::SoulAncientCoinDrop, "SoulAncientCoinDrop", "Ancient coin drop: ", "%"},
    {PointType::SoulMana, "SoulMana", "Base mana: ", ""},
    {PointType::SoulManaRegen, "SoulManaRegen", "Mana regeneration: ", "/s"},
}};
