/*
 * Resolves a currency to its display name, first from a fixed table and then, for slots without a
 * name there, from the faction that owns the coin.
 */
#include "game/flow/Currency.hpp"

#include <array>

#include "game/flow/FactionCatalogue.hpp"

namespace {

// The currencies that belong to no faction, by value; the others are the factions' coins.
constexpr std::array<std::string_view, static_cast<std::size_t>(CurrencyType::Max)> OwnNames = {
    "Gold", "Gems", "", "", "", "", "Goddess Coins", "Ancient Coin", "Expedition Key",
};

// Must pass before the value is used as an index, since a negative one would become a huge size_t.
bool InRange(CurrencyType currency) {
    return currency >= CurrencyType::NormalCoin && currency < CurrencyType::Max;
}

} // namespace

bool Currency::IsFactionCoinSlot(CurrencyType currency) {
    return InRange(currency) && OwnNames[static_cast<std::size_t>(currency)].empty();
}

std::string_view Currency::GetCurrencyName(CurrencyType currency) {
    if (!InRange(currency)) return "Coins";
    if (!IsFactionCoinSlot(currency)) return OwnNames[static_cast<std::size_t>(currency)];
    const FactionRecord* faction = FactionCatalogue::Get().FindByCoin(currency);
    // The view points into the faction's record, so it lasts only as long as that string does.
    return faction ? std::string_view(faction->coinName) : std::string_view("Coins");
}
