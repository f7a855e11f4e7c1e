#pragma once
#include "game/numbers/CurrencyType.hpp"

#include <string_view>

class Currency {
public:
    // The name used in messages ("Gold", "Human Coins"); "Coins" for anything else.
    static std::string_view GetCurrencyName(CurrencyType currency);
};
