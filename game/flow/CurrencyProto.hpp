#pragma once
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"

// An amount of one currency: what an offline payout listed.
struct CurrencyProto {
    BigNumber Value;
    CurrencyType Type = CurrencyType::NormalCoin;
};
