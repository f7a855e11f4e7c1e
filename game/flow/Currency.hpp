#pragma once
#include "game/numbers/CurrencyType.hpp"

#include <string_view>

class Currency {
public:
    // The name used in messages ("Gold", "Human Coins"): a faction coin is named after its faction
    // ("<adjective> Coins"); "Coins" for anything else.
    static std::string_view GetCurrencyName(CurrencyType currency);
    // Whether the currency is the coin of a faction (one without a name of its own): the slots the
    // faction records take their coins from.
    static bool IsFactionCoinSlot(CurrencyType currency);
};
