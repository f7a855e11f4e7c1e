#pragma once
#include <array>
#include <string_view>

// Index of the live currency amounts and of the saved currency list.
enum class CurrencyType : int {
    NormalCoin = 0,
    Gem = 1,
    HumanCoin = 2,
    OrcCoin = 3,
    ElvenCoin = 4,
    UndeadCoin = 5,
    GoddessCoin = 6,
    AncientCoin = 7,
    ExpeditionKey = 8,
    Max = 9,
};

// The enumerators' own names, by value, as catalogues write them ("ElvenCoin").
inline constexpr std::array<std::string_view, static_cast<std::size_t>(CurrencyType::Max)> CurrencyTypeNames =
    {
        "NormalCoin", "Gem",         "HumanCoin",   "OrcCoin",       "ElvenCoin",
        "UndeadCoin", "GoddessCoin", "AncientCoin", "ExpeditionKey",
};
