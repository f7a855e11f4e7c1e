#pragma once
#include <array>
#include <string_view>

#include "game/flow/FactionCatalogue.hpp"
#include "game/numbers/CurrencyType.hpp"

namespace UI::Prefabs {

// Sprite names the interface uses; the web build makes one picture per name (sprites/<name>.svg).
namespace Sprites {
// The currencies that belong to no faction, by value; the factions' coin slots are empty.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(CurrencyType::Max)> OwnCurrency = {
    "coin-gold", "gem", "", "", "", "", "coin-goddess", "coin-ancient", "key",
};
// A currency's icon: a faction's coin has its record's.
inline std::string_view Currency(CurrencyType currency) {
    if (const FactionRecord* faction = FactionCatalogue::Get().FindByCoin(currency)) return faction->coinIcon;
    const auto i = static_cast<std::size_t>(currency);
    return i < OwnCurrency.size() ? OwnCurrency[i] : std::string_view{};
}
// The task bar's buildings and army buttons while no faction is played.
inline constexpr std::string_view NoFactionBuildings = "buildings-none";
inline constexpr std::string_view NoFactionUnits = "units-none";
} // namespace Sprites

} // namespace UI::Prefabs
