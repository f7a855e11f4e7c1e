#pragma once
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/BigNumberPostfix.hpp"

// An amount as a designer enters it: value counted in the group moneyType.
struct MoneyProto {
    float value = 0.0f;
    BigNumberPostfix moneyType = BigNumberPostfix::none;

    MoneyProto() = default;
    MoneyProto(float amount, BigNumberPostfix postfix) : value(amount), moneyType(postfix) {}

    // A fresh number on every call.
    BigNumber GetMoney() const { return BigNumber(value, moneyType); }
};
