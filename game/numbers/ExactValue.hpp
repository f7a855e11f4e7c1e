#pragma once
#include "game/numbers/BigNumber.hpp"

#include <array>
#include <cstdint>

// A whole number of up to 256 bits for sums that must be exact where BigNumber keeps only its two
// top groups (how many levels the gold buys). Every BigNumber fits (the largest is below 2^136).
// Sums and products that pass 256 bits saturate at Max(); differences stop at zero.
class ExactValue {
public:
    static constexpr int Limbs = 8;

    constexpr ExactValue() : _limbs{} {}
    static ExactValue From(std::uint64_t value);
    // The value of the groups; a negative group counts as 0.
    static ExactValue From(const BigNumber& number);
    // floor(value) for a finite value of 0 or more; anything else is 0.
    static ExactValue FromDouble(double value);
    static ExactValue Max();

    // The number in normal form, or BigNumber::Largest() when it does not fit the table.
    BigNumber ToBigNumber() const;
    // The nearest double (exact up to 2^53).
    double ToDouble() const;
    bool IsMax() const { return *this == Max(); }

    friend ExactValue operator+(const ExactValue& a, const ExactValue& b);
    friend ExactValue operator-(const ExactValue& a, const ExactValue& b);
    friend ExactValue operator*(const ExactValue& a, const ExactValue& b);
    // Halved, rounded down.
    ExactValue Half() const;

    friend bool operator==(const ExactValue& a, const ExactValue& b) { return a._limbs == b._limbs; }
    friend bool operator!=(const ExactValue& a, const ExactValue& b) { return !(a == b); }
    friend bool operator<(const ExactValue& a, const ExactValue& b) { return Compare(a, b) < 0; }
    friend bool operator>(const ExactValue& a, const ExactValue& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const ExactValue& a, const ExactValue& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const ExactValue& a, const ExactValue& b) { return Compare(a, b) >= 0; }

private:
    static int Compare(const ExactValue& a, const ExactValue& b);
    // Divides by divisor in place and returns the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor);
    bool IsZero() const { return *this == ExactValue{}; }

    // 32-bit limbs, lowest first: products of two limbs fit 64 bits on every target.
    std::array<std::uint32_t, Limbs> _limbs;
};
