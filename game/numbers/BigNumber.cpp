#include "game/numbers/BigNumber.hpp"

#include "engine/Log.hpp"
#include "game/numbers/MoneyParser.hpp"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kTop = BigNumber::TopGroup;

// Groups in normal form never come near the 16-bit limits; this only keeps groups that were
// already out of normal form (loaded or built from raw groups) from wrapping around.
inline int16_t Clamp16(int v) {
    return static_cast<int16_t>(v < INT16_MIN ? INT16_MIN : (v > INT16_MAX ? INT16_MAX : v));
}

inline size_t At(int i) {
    return static_cast<size_t>(i);
}

// Every group in 0..999 except the top one, which may hold any non-negative amount.
bool IsNormal(const BigNumber::Table& t) {
    for (int i = 0; i < kTop; ++i)
        if (t[At(i)] < 0 || t[At(i)] > 999) return false;
    return t[At(kTop)] >= 0;
}

} // namespace

BigNumber BigNumber::Largest() {
    BigNumber r;
    r.Saturate();
    return r;
}

void BigNumber::Saturate() {
    for (int i = 0; i < kTop; ++i)
        _data[At(i)] = 999;
    _data[At(kTop)] = INT16_MAX;
}

BigNumber::BigNumber(float value, BigNumberPostfix startPostfix) : _data{} {
    // !(value > 0) is also true for NaN.
    if (!(value > 0.0f) || std::isinf(value)) return;
    int p = static_cast<int>(startPostfix);
    // A postfix outside the table: count the value in a group that exists. Past the top, the value
    // grows by 1000 per step, so anything that does not fit the top group saturates.
    while (p > kTop) {
        if (value >= 32768.0f) {
            Saturate();
            return;
        }
        value *= 1000.0f;
        --p;
    }
    while (p < 0) {
        value /= 1000.0f;
        ++p;
    }
    // A value whose thousands do not fit a 16-bit group is counted from a higher group instead (in
    // normal form), so no group ever wraps. Values up to that size keep the thousands in one group.
    if (p < kTop && std::floor(value / 1000.0f) > 32767.0f) {
        do {
            value /= 1000.0f;
            ++p;
        } while (p < kTop && value >= 1000000.0f);
    }

    int high = 0;
    int low = 0;
    if (value >= 1000.0f && p == kTop) {
        // Dividing by 1000 here would make the number 1000 times too small: the top group keeps
        // whole values above 999 instead, as it does for carries.
        if (value >= 32768.0f) {
            Saturate();
            return;
        }
        high = static_cast<int>(std::floor(value));
        low = static_cast<int>((value - static_cast<float>(high)) * 1000.0f);
    } else if (value >= 1000.0f) {
        high = static_cast<int>(std::floor(value / 1000.0f));
        ++p;
        // The product is formed in integers, then subtracted in float.
        low = static_cast<int>(value - static_cast<float>(static_cast<int16_t>(high) * 1000));
    } else {
        high = static_cast<int>(std::floor(value));
        low = static_cast<int>((value - static_cast<float>(high)) * 1000.0f);
    }
    _data[At(p)] = static_cast<int16_t>(high);
    if (low >= 1 && p >= 1) _data[At(p - 1)] = static_cast<int16_t>(low);
}

BigNumber BigNumber::From(int64_t value) {
    BigNumber r;
    if (value < 1) return r;
    for (int i = 0;; ++i) {
        if (i == kTop) {
            if (value > INT16_MAX)
                r.Saturate();
            else
                r.AddAt(static_cast<int>(value), kTop);
            break;
        }
        r.AddAt(static_cast<int>(value % 1000), i);
        if (value < 1000) break;
        value /= 1000;
    }
    return r;
}

BigNumberPostfix BigNumber::GetMoneyPostfixFromAmount(float amount) {
    int p = 0;
    float x = amount;
    while (x >= 1000.0f) {
        x = x / 1000.0f;
        if (++p == 13) return BigNumberPostfix::none;
    }
    return static_cast<BigNumberPostfix>(p);
}

BigNumber BigNumber::GetMoneyFromAmount(float amount) {
    // Literals, not pow(): the same doubles on every library.
    static constexpr double kPowers[GroupCount] = {1e0,  1e3,  1e6,  1e9,  1e12, 1e15, 1e18,
                                                   1e21, 1e24, 1e27, 1e30, 1e33, 1e36};
    const BigNumberPostfix p = GetMoneyPostfixFromAmount(amount);
    // The one step done in double: the quotient is rounded to float only once.
    const double scaled = static_cast<double>(amount) / kPowers[At(static_cast<int>(p))];
    return BigNumber(static_cast<float>(scaled), p);
}

void BigNumber::AddAt(int amount, int i) {
    if (i < 0) return;
    if (i > kTop) {
        if (amount > 0) Saturate();
        return;
    }
    while (i < kTop) {
        const int s = _data[At(i)] + amount;
        if (s < 1000) {
            _data[At(i)] = Clamp16(s);
            return;
        }
        if (s - 1000 <= INT16_MAX) {
            _data[At(i)] = static_cast<int16_t>(s - 1000);
            amount = 1;
        } else {
            // Only reachable from groups far out of normal form; carry all of it so the value holds.
            _data[At(i)] = static_cast<int16_t>(s % 1000);
            amount = s / 1000;
        }
        ++i;
    }
    const int s = _data[At(kTop)] + amount;
    if (s > INT16_MAX)
        Saturate();
    else
        _data[At(kTop)] = Clamp16(s);
}

void BigNumber::Add(int16_t amount, BigNumberPostfix type) {
    AddAt(amount, static_cast<int>(type));
}

void BigNumber::Set(std::span<const int16_t> moneyData) {
    if (moneyData.size() > GroupCount) {
        Engine::Log::Error("Not enough table.");
        return;
    }
    _data = {};
    for (size_t i = 0; i < moneyData.size(); ++i)
        _data[i] = moneyData[i];
}

BigNumberPostfix BigNumber::GetBiggestPostfix(const BigNumber& number) {
    return static_cast<BigNumberPostfix>(number.TopIndex());
}

int32_t BigNumber::GetInt(const BigNumber& value) {
    constexpr BigNumber twoBillion{0, 0, 0, 2};
    if (value >= twoBillion) return 2000000000;
    if (value.IsZero()) return 0;
    const auto& d = value._data;
    // In 64 bits: groups out of normal form below the limit could still pass 32 bits.
    const int64_t sum = d[0] + int64_t{d[1]} * 1000 + int64_t{d[2]} * 1000000 + int64_t{d[3]} * 1000000000;
    if (sum > 2000000000) return 2000000000;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

// Group by group, the left operand's group first and then the right one's, each carrying at most
// one unit: the same groups as adding both operands into a fresh zero one group at a time.
BigNumber operator+(const BigNumber& lhs, const BigNumber& rhs) {
    BigNumber r;
    const auto& l = lhs._data;
    const auto& g = rhs._data;
    int carry = 0;
    for (size_t i = 0; i < static_cast<size_t>(kTop); ++i) {
        int s = carry + l[i];
        int c = 0;
        if (s >= 1000) {
            s -= 1000;
            c = 1;
        }
        s += g[i];
        if (s >= 1000) {
            if (s - 1000 <= INT16_MAX) {
                s -= 1000;
                ++c;
            } else {
                c += s / 1000;
                s %= 1000;
            }
        }
        r._data[i] = Clamp16(s);
        carry = c;
    }
    r._data[At(kTop)] = static_cast<int16_t>(carry);
    r.AddAt(l[At(kTop)], kTop);
    r.AddAt(g[At(kTop)], kTop);
    return r;
}

BigNumber operator-(const BigNumber& lhs, const BigNumber& rhs) {
    BigNumber r = lhs;
    auto& d = r._data;
    const auto& g = rhs._data;
    for (size_t i = 0; i < static_cast<size_t>(kTop); ++i) {
        int c = d[i];
        if (c < g[i]) {
            d[i + 1] = Clamp16(d[i + 1] - 1);
            c += 1000;
        }
        d[i] = Clamp16(c - g[i]);
    }
    if (d[At(kTop)] < g[At(kTop)]) return BigNumber::zero;
    d[At(kTop)] = Clamp16(d[At(kTop)] - g[At(kTop)]);
    return r;
}

// Only the two highest groups of each operand take part. The order of the float steps is fixed:
// a different grouping changes the last digits.
BigNumber operator*(const BigNumber& lhs, const BigNumber& rhs) {
    if (lhs.IsZero() || rhs.IsZero()) return BigNumber::zero;
    const int a = lhs.TopIndex();
    const int b = rhs.TopIndex();
    const auto& l = lhs._data;
    const auto& g = rhs._data;
    const float xh = static_cast<float>(l[At(a)]);
    const float xl = a >= 1 ? static_cast<float>(l[At(a - 1)]) / 1000.0f : 0.0f;
    const float yh = static_cast<float>(g[At(b)]);
    const float yl = b >= 1 ? static_cast<float>(g[At(b - 1)]) / 1000.0f : 0.0f;
    float t1 = yl * xh;
    float t2 = xl * yl;
    const float t3 = xl * yh;
    const float t4 = static_cast<float>(int{l[At(a)]} * int{g[At(b)]});
    t1 = t1 + t4;
    t2 = t3 + t2;
    const float v = t2 + t1;
    // An index past the top is brought into the top group by the float constructor.
    return BigNumber(v, static_cast<BigNumberPostfix>(a + b));
}

BigNumber operator/(const BigNumber& lhs, const BigNumber& rhs) {
    if (rhs.IsZero() || lhs.IsZero() || rhs > lhs) return BigNumber::zero;
    const int a = lhs.TopIndex();
    const int b = rhs.TopIndex();
    if (a < b) return BigNumber::zero;
    const auto& l = lhs._data;
    const auto& g = rhs._data;
    const float numerator =
        (a >= 1 ? static_cast<float>(l[At(a - 1)]) / 1000.0f : 0.0f) + static_cast<float>(l[At(a)]);
    const float denominator =
        (b >= 1 ? static_cast<float>(g[At(b - 1)]) / 1000.0f : 0.0f) + static_cast<float>(g[At(b)]);
    // Groups out of normal form can make the denominator 0 or negative; the constructor turns the
    // resulting infinity, NaN or negative value into zero.
    return BigNumber(numerator / denominator, static_cast<BigNumberPostfix>(a - b));
}

BigNumber BigNumber::Mul(const BigNumber& lhs, int count) {
    if (count <= 0 || lhs.IsZero()) return zero;
    BigNumber result;
    if (IsNormal(lhs._data)) {
        // Sums of numbers in normal form are exact and stay in normal form, so doubling gives the
        // same groups as adding lhs count times, in logarithmic time. Saturation is kept too: once
        // a partial sum saturates, every later sum does.
        BigNumber power = lhs;
        auto n = static_cast<unsigned>(count);
        for (;;) {
            if (n & 1u) result = result + power;
            n >>= 1;
            if (n == 0) break;
            power = power + power;
        }
        return result;
    }
    const BigNumber largest = Largest();
    for (int i = 0; i < count && result != largest; ++i)
        result = result + lhs;
    return result;
}

BigNumber BigNumber::Mul(float lhs, int count) {
    return Mul(BigNumber(lhs, BigNumberPostfix::none), count);
}

BigNumber BigNumber::PercentageIncrease(const BigNumber& value, int percentage) {
    constexpr BigNumber thousand{0, 1};
    const BigNumber q = value / thousand;
    if (q <= zero) {
        const float a = static_cast<float>(GetInt(value));
        return BigNumber(a / 1000.0f * static_cast<float>(percentage) + a, BigNumberPostfix::none);
    }
    return value + q * BigNumber(static_cast<float>(percentage), BigNumberPostfix::none);
}

std::string BigNumber::ToString() const {
    return MoneyParser::Parse(*this, {});
}

std::string BigNumber::ToMoneyString() const {
    std::string s;
    MoneyParser::AppendTo(s, *this, {});
    s += " $";
    return s;
}
