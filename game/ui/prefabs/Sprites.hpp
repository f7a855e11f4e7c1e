#pragma once
#include <array>
#include <string_view>

namespace UI::Prefabs {

// Sprite names the interface uses; the web build makes one picture per name (sprites/<name>.svg).
namespace Sprites {
inline constexpr std::array<std::string_view, 9> Currency = {
    "coin-gold",   "gem",          "coin-human",   "coin-orc", "coin-elf",
    "coin-undead", "coin-goddess", "coin-ancient", "key",
};
inline constexpr std::array<std::string_view, 5> BuildingsByFaction = {
    "buildings-none", "buildings-human", "buildings-elf", "buildings-undead", "buildings-orc",
};
inline constexpr std::array<std::string_view, 5> UnitsByFaction = {
    "units-none", "units-human", "units-elf", "units-undead", "units-orc",
};
} // namespace Sprites

} // namespace UI::Prefabs
