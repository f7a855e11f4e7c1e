#include "game/numbers/BigNumber.hpp"

#include "engine/Log.hpp"
#include "game/numbers/MoneyParser.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// g / 1000 in single precision for every group value 0..999, so that the products and quotients
// of numbers in normal form need no division there. Compilers fold float division exactly as the
// processor does it (correctly rounded), and a test compares the table with the division.
constexpr auto kThousandths = [] {
    std::array<float, 1000> t{};
    for (int g = 0; g < 1000; ++g)
        t[static_cast<size_t>(g)] = static_cast<float>(g) / 1000.0f;
    return t;
}();

inline float Thousandths(int16_t g) {
    return static_cast<uint16_t>(g) < 1000 ? kThousandths[static_cast<uint16_t>(g)]
                                           : static_cast<float>(g) / 1000.0f;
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

// The float constructor's steps for a positive finite value, p in 0..12 and, below the top group,
// value under 32,768,000. Every value converted to an integer is then positive and below 2^31, so
// truncating is the floor.
inline void BigNumber::Place(float value, int p) {
    int high = 0;
    int low = 0;
    if (value >= 1000.0f && p == kTop) {
        // Dividing by 1000 here would make the number 1000 times too small: the top group keeps
        // whole values above 999 instead, as it does for carries.
        if (value >= 32768.0f) {
            Saturate();
            return;
        }
        high = static_cast<int>(value);
        low = static_cast<int>((value - static_cast<float>(high)) * 1000.0f);
    } else if (value >= 1000.0f) {
        // high = floor(value / 1000 in float) and low = value - high * 1000 (the product formed in
        // integers, the subtraction in float), computed from the whole part in integers: the same
        // numbers. From 1000 up to 32,768,000 the float quotient never rounds up onto an integer
        // (the float below a multiple of 1000 is more than half a quotient step away), and the
        // subtraction is exact (the operands are within a factor of two).
        const int whole = static_cast<int>(value);
        high = whole / 1000;
        ++p;
        low = whole % 1000;
    } else {
        high = static_cast<int>(value);
        low = static_cast<int>((value - static_cast<float>(high)) * 1000.0f);
    }
    _data[At(p)] = static_cast<int16_t>(high);
    if (low >= 1 && p >= 1) _data[At(p - 1)] = static_cast<int16_t>(low);
}

BigNumber::BigNumber(float value, BigNumberPostfix startPostfix) : _data{} {
    // !(value > 0) is also true for NaN.
    if (!(value > 0.0f) || !(value < INFINITY)) return;
    int p = static_cast<int>(startPostfix);
    if (p < 0 || p > kTop || value >= 32768000.0f) [[unlikely]] {
        // A postfix outside the table: count the value in a group that exists. Past the top the
        // value grows by 1000 per step, so anything that does not fit the top group saturates.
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
        // Thousands that do not fit a 16-bit group (the float quotient reaches 32768 exactly from
        // 32,768,000 up) are counted from a higher group instead, in normal form, so no group
        // ever wraps. Values below that keep their thousands in one group.
        if (p < kTop && value >= 32768000.0f) {
            do {
                value /= 1000.0f;
                ++p;
            } while (p < kTop && value >= 1000000.0f);
        }
    }

    Place(value, p);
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

namespace {

// Groups 0-11 as three words of four 16-bit lanes, so sums and differences are formed four groups
// at a time. No lane ever overflows into its neighbour: every lane value below stays in 0..65535.
constexpr uint64_t kOnes = 0x0001000100010001ull;
constexpr uint64_t kHigh = 0x8000800080008000ull;
constexpr uint64_t kLow15 = 0x7FFF7FFF7FFF7FFFull;
// Bits 1-15 of every lane.
constexpr uint64_t kGaps = kOnes * 0xFFFEull;

// Groups 4k to 4k + 3 as one word.
uint64_t Word(const BigNumber::Table& t, size_t k) {
    uint64_t w;
    std::memcpy(&w, t.data() + 4 * k, sizeof w);
    return w;
}

void SetWord(BigNumber::Table& t, size_t k, uint64_t w) {
    std::memcpy(t.data() + 4 * k, &w, sizeof w);
}

// 1 in each lane (0..33767) that is at least 1000, else 0.
constexpr uint64_t AtLeast1000(uint64_t w) {
    return ((w + kOnes * (0x8000 - 1000)) & kHigh) >> 15;
}

// 1 in each lane equal to v, else 0.
constexpr uint64_t EqualTo(uint64_t w, uint64_t v) {
    const uint64_t x = w ^ (kOnes * v);
    return (~(((x & kLow15) + kLow15) | x) & kHigh) >> 15;
}

// Every group 0-11 in 0..999 and the top group non-negative.
bool InNormalForm(const BigNumber::Table& t) {
    const auto outside = [](uint64_t w) { return (((w & kLow15) + kOnes * (0x8000 - 1000)) | w) & kHigh; };
    return (outside(Word(t, 0)) | outside(Word(t, 1)) | outside(Word(t, 2))) == 0 && t[At(kTop)] >= 0;
}

// Carry-lookahead over the four lanes of a word. A lane generates a carry (1 in generate) or passes
// the one it receives on (1 in propagate); carryIn enters lane 0. Returns the carry entering each
// lane, and sets carryOut to the one leaving lane 3. The gap bits between the lanes are all ones in
// the addend, so a carry ripples through them to the next lane exactly when it should.
uint64_t CarriesIn(uint64_t generate, uint64_t propagate, uint64_t carryIn, uint64_t& carryOut) {
    const uint64_t a = generate | propagate | kGaps;
    const uint64_t t = a + generate;
    const uint64_t x = t + carryIn;
    carryOut = static_cast<uint64_t>(t < a) | static_cast<uint64_t>(x < t);
    return (x ^ a ^ generate) & kOnes;
}

// In normal form a group carries at most one unit, so the groups are those of one pass of
// add-with-carry: a group of 1000 or more generates a carry, one of exactly 999 passes it on.
uint64_t AddWord(uint64_t l, uint64_t g, uint64_t& carry) {
    const uint64_t sum = l + g;
    const uint64_t t = sum + CarriesIn(AtLeast1000(sum), EqualTo(sum, 999), carry, carry);
    return t - AtLeast1000(t) * 1000;
}

// The same lookahead for borrows, on lanes of group + 1000 - other group (1 to 1999, never
// negative): below 1000 a lane borrows, at exactly 1000 it passes a borrow on.
uint64_t SubtractWord(uint64_t l, uint64_t g, uint64_t& borrow) {
    const uint64_t diff = (l + kOnes * 1000) - g;
    const uint64_t t = diff - CarriesIn(AtLeast1000(diff) ^ kOnes, EqualTo(diff, 1000), borrow, borrow);
    return t - AtLeast1000(t) * 1000;
}

} // namespace

// Group by group, the left operand's group first and then the right one's, each carrying at most
// one unit: the same groups as adding both operands into a fresh zero one group at a time.
BigNumber BigNumber::AddExact(const BigNumber& lhs, const BigNumber& rhs) {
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

BigNumber operator+(const BigNumber& lhs, const BigNumber& rhs) {
    const auto& l = lhs._data;
    const auto& g = rhs._data;
    BigNumber r;
    if (!(InNormalForm(l) && InNormalForm(g))) [[unlikely]] {
        r = BigNumber::AddExact(lhs, rhs);
        return r;
    }
    uint64_t carry = 0;
    const uint64_t w0 = AddWord(Word(l, 0), Word(g, 0), carry);
    const uint64_t w1 = AddWord(Word(l, 1), Word(g, 1), carry);
    const uint64_t w2 = AddWord(Word(l, 2), Word(g, 2), carry);
    const int top = l[At(kTop)] + g[At(kTop)] + static_cast<int>(carry);
    if (top > INT16_MAX) [[unlikely]] {
        r.Saturate();
        return r;
    }
    SetWord(r._data, 0, w0);
    SetWord(r._data, 1, w1);
    SetWord(r._data, 2, w2);
    r._data[At(kTop)] = static_cast<int16_t>(top);
    return r;
}

BigNumber BigNumber::SubtractExact(const BigNumber& lhs, const BigNumber& rhs) {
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

BigNumber operator-(const BigNumber& lhs, const BigNumber& rhs) {
    const auto& l = lhs._data;
    const auto& g = rhs._data;
    BigNumber r;
    if (!(InNormalForm(l) && InNormalForm(g))) [[unlikely]] {
        r = BigNumber::SubtractExact(lhs, rhs);
        return r;
    }
    uint64_t borrow = 0;
    const uint64_t w0 = SubtractWord(Word(l, 0), Word(g, 0), borrow);
    const uint64_t w1 = SubtractWord(Word(l, 1), Word(g, 1), borrow);
    const uint64_t w2 = SubtractWord(Word(l, 2), Word(g, 2), borrow);
    const int top = l[At(kTop)] - g[At(kTop)] - static_cast<int>(borrow);
    if (top < 0) return r;
    SetWord(r._data, 0, w0);
    SetWord(r._data, 1, w1);
    SetWord(r._data, 2, w2);
    r._data[At(kTop)] = static_cast<int16_t>(top);
    return r;
}

// Only the two highest groups of each operand take part. The order of the float steps is fixed:
// a different grouping changes the last digits.
BigNumber operator*(const BigNumber& lhs, const BigNumber& rhs) {
    // A zero operand needs no test of its own: its top groups are 0, so v is 0 and so is the result.
    const int a = lhs.TopIndex();
    const int b = rhs.TopIndex();
    const auto& l = lhs._data;
    const auto& g = rhs._data;
    const float xh = static_cast<float>(l[At(a)]);
    const float xl = a >= 1 ? Thousandths(l[At(a - 1)]) : 0.0f;
    const float yh = static_cast<float>(g[At(b)]);
    const float yl = b >= 1 ? Thousandths(g[At(b - 1)]) : 0.0f;
    float t1 = yl * xh;
    float t2 = xl * yl;
    const float t3 = xl * yh;
    const float t4 = static_cast<float>(int{l[At(a)]} * int{g[At(b)]});
    t1 = t1 + t4;
    t2 = t3 + t2;
    const float v = t2 + t1;
    BigNumber r;
    if (v > 0.0f && a + b <= kTop && v < 32768000.0f) [[likely]]
        r.Place(v, a + b);
    else
        // An index past the top is brought into the top group by the float constructor.
        r = BigNumber(v, static_cast<BigNumberPostfix>(a + b));
    return r;
}

BigNumber operator/(const BigNumber& lhs, const BigNumber& rhs) {
    // A zero divisor needs no test of its own: the quotient is then infinite or NaN, which the
    // constructor turns into zero; a zero dividend is below any other divisor.
    if (rhs > lhs) return BigNumber::zero;
    const int a = lhs.TopIndex();
    const int b = rhs.TopIndex();
    if (a < b) return BigNumber::zero;
    const auto& l = lhs._data;
    const auto& g = rhs._data;
    const float numerator = (a >= 1 ? Thousandths(l[At(a - 1)]) : 0.0f) + static_cast<float>(l[At(a)]);
    const float denominator = (b >= 1 ? Thousandths(g[At(b - 1)]) : 0.0f) + static_cast<float>(g[At(b)]);
    // Groups out of normal form can make the denominator 0 or negative; the constructor turns the
    // resulting infinity, NaN or negative value into zero.
    const float q = numerator / denominator;
    BigNumber r;
    if (q > 0.0f && q < 32768000.0f) [[likely]]
        r.Place(q, a - b);
    else
        r = BigNumber(q, static_cast<BigNumberPostfix>(a - b));
    return r;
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

// value / 1000 by the division's own steps, with the divisor's known groups filled in: zero below
// 1000, else the top two groups as a float (the divisor's part is exactly 1) counted one group
// lower.
BigNumber BigNumber::DivideByThousand(const BigNumber& value) {
    constexpr BigNumber thousand{0, 1};
    BigNumber q;
    if (thousand > value) return q;
    const int a = value.TopIndex();
    if (a < 1) return q;
    const float numerator = Thousandths(value._data[At(a - 1)]) + static_cast<float>(value._data[At(a)]);
    if (numerator > 0.0f && numerator < 32768000.0f)
        q.Place(numerator, a - 1);
    else
        q = BigNumber(numerator, static_cast<BigNumberPostfix>(a - 1));
    return q;
}

BigNumber BigNumber::PercentageIncrease(const BigNumber& value, int percentage) {
    const BigNumber q = DivideByThousand(value);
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
