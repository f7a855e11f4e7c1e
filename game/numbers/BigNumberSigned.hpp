#pragma once
#include "game/numbers/BigNumber.hpp"

#include <string>

// A number with a sign flag, for statistics that can go below zero. No arithmetic of its own.
struct BigNumberSigned {
    BigNumber Value = BigNumber::zero;
    // True when the amount is negative.
    bool Signed = false;

    BigNumberSigned() = default;
    BigNumberSigned(const BigNumber& value, bool sign) : Value(value), Signed(sign) {}

    // "-" before the value's text when Signed.
    std::string ToString() const;
};
