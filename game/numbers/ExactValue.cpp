#include "game/numbers/ExactValue.hpp"

#include <cmath>

ExactValue ExactValue::From(std::uint64_t value) {
    ExactValue v;
    v._limbs[0] = static_cast<std::uint32_t>(value);
    v._limbs[1] = static_cast<std::uint32_t>(value >> 32);
    return v;
}

ExactValue ExactValue::From(const BigNumber& number) {
    // Horner's rule in base 1000; 13 groups of at most 32767 stay far below 256 bits.
    ExactValue v;
    for (int i = BigNumber::TopGroup; i >= 0; --i) {
        const int g = number.Get(static_cast<BigNumberPostfix>(i));
        // A negative group counts as 0, since the cast to unsigned would turn it into a huge
        // carry.
        std::uint64_t carry = static_cast<std::uint64_t>(g > 0 ? g : 0);
        for (std::uint32_t& limb : v._limbs) {
            const std::uint64_t t = std::uint64_t{limb} * 1000 + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    return v;
}

ExactValue ExactValue::FromDouble(double value) {
    // Written as a negated test so that NaN gives zero too, along with infinity and everything
    // below 1.
    if (!(value >= 1) || std::isinf(value)) return {};
    int exponent = 0;
    const double fraction = std::frexp(std::floor(value), &exponent); // value = fraction * 2^exponent
    if (exponent > Limbs * 32) return Max();
    // The 53 bits of the mantissa as an integer, shifted into place.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    // The floor left no fraction bits, so this shift drops only zeros: 5.7 becomes 5 = 0.625 x
    // 2^3, the mantissa is 5 x 2^50, and shifting right by 50 gives 5.
    if (shift <= 0) return From(mantissa >> -shift);
    ExactValue v = From(mantissa);
    const int limbShift = shift / 32, bitShift = shift % 32;
    ExactValue out;
    for (int i = Limbs - 1; i >= 0; --i) {
        std::uint64_t word = 0;
        const int from = i - limbShift;
        if (from >= 0) word = std::uint64_t{v._limbs[static_cast<std::size_t>(from)]} << bitShift;
        // The bits pushed out of the limb below. With bitShift 0 there are none, and shifting a
        // 32-bit limb by 32 would be undefined.
        if (from - 1 >= 0 && bitShift > 0)
            word |= v._limbs[static_cast<std::size_t>(from - 1)] >> (32 - bitShift);
        out._limbs[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(word);
    }
    return out;
}

ExactValue ExactValue::Max() {
    ExactValue v;
    v._limbs.fill(0xffffffffu);
    return v;
}

int ExactValue::Compare(const ExactValue& a, const ExactValue& b) {
    for (int i = Limbs - 1; i >= 0; --i) {
        const auto x = a._limbs[static_cast<std::size_t>(i)], y = b._limbs[static_cast<std::size_t>(i)];
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

ExactValue operator+(const ExactValue& a, const ExactValue& b) {
    ExactValue r;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < ExactValue::Limbs; ++i) {
        const std::uint64_t s = std::uint64_t{a._limbs[i]} + b._limbs[i] + carry;
        r._limbs[i] = static_cast<std::uint32_t>(s);
        carry = s >> 32;
    }
    return carry ? ExactValue::Max() : r;
}

ExactValue operator-(const ExactValue& a, const ExactValue& b) {
    // Past this test a is larger, so the last limb never leaves a borrow.
    if (a <= b) return {};
    ExactValue r;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < ExactValue::Limbs; ++i) {
        std::int64_t d = std::int64_t{a._limbs[i]} - b._limbs[i] - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0) d += std::int64_t{1} << 32;
        r._limbs[i] = static_cast<std::uint32_t>(d);
    }
    return r;
}

ExactValue operator*(const ExactValue& a, const ExactValue& b) {
    // Only the limbs in use: the values here are mostly a few limbs long.
    auto used = [](const ExactValue& v) {
        std::size_t n = ExactValue::Limbs;
        while (n > 0 && v._limbs[n - 1] == 0)
            --n;
        return n;
    };
    const std::size_t na = used(a), nb = used(b);
    // A product of na and nb limbs has at least na + nb - 1 of them, so this one cannot fit. At
    // exactly Limbs + 1 it still may, which the check of the upper half decides.
    if (na + nb > ExactValue::Limbs + 1) return ExactValue::Max();
    std::array<std::uint64_t, 2 * ExactValue::Limbs> wide{};
    for (std::size_t i = 0; i < na; ++i) {
        if (a._limbs[i] == 0) continue;
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < nb; ++j) {
            // Cannot overflow: (2^32 - 1)^2 plus two values of at most 2^32 - 1 is at most 2^64 -
            // 1.
            const std::uint64_t t = std::uint64_t{a._limbs[i]} * b._limbs[j] + wide[i + j] + carry;
            wide[i + j] = t & 0xffffffffu;
            carry = t >> 32;
        }
        wide[i + nb] += carry;
    }
    for (std::size_t i = ExactValue::Limbs; i < wide.size(); ++i)
        if (wide[i] != 0) return ExactValue::Max();
    ExactValue r;
    for (std::size_t i = 0; i < ExactValue::Limbs; ++i)
        r._limbs[i] = static_cast<std::uint32_t>(wide[i]);
    return r;
}

// Rounds down: each limb's lowest bit moves to the top of the limb below, and the last one is
// dropped, so 7 gives 3.
ExactValue ExactValue::Half() const {
    ExactValue r;
    std::uint32_t carry = 0;
    for (int i = Limbs - 1; i >= 0; --i) {
        const std::uint32_t limb = _limbs[static_cast<std::size_t>(i)];
        r._limbs[static_cast<std::size_t>(i)] = (limb >> 1) | (carry << 31);
        carry = limb & 1u;
    }
    return r;
}

// Long division from the highest limb, leaving the quotient in place and returning the remainder.
// The divisor must not be 0. As rest stays below it, each partial quotient fits 32 bits.
std::uint32_t ExactValue::DivideSmall(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (int i = Limbs - 1; i >= 0; --i) {
        const std::uint64_t cur = (rest << 32) | _limbs[static_cast<std::size_t>(i)];
        _limbs[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(cur / divisor);
        rest = cur % divisor;
    }
    return static_cast<std::uint32_t>(rest);
}

BigNumber ExactValue::ToBigNumber() const {
    ExactValue v = *this;
    BigNumber::Table groups{};
    for (int i = 0; i < BigNumber::TopGroup; ++i)
        groups[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v.DivideSmall(1000));
    // The top group takes what is left, up to its 16-bit limit.
    if (v > From(32767)) return BigNumber::Largest();
    // At most 32767 is left, so the lowest limb holds all of it.
    groups[BigNumber::TopGroup] = static_cast<std::int16_t>(v._limbs[0]);
    return BigNumber(std::span<const std::int16_t>(groups.data(), groups.size()));
}

double ExactValue::ToDouble() const {
    double d = 0;
    for (int i = Limbs - 1; i >= 0; --i)
        d = d * 4294967296.0 + _limbs[static_cast<std::size_t>(i)];
    return d;
}
