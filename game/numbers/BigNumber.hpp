#pragma once
#include "game/numbers/BigNumberPostfix.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

// A non-negative amount of up to 39 digits: 13 base-1000 digit groups, group 0 the units, group 12
// the top. Addition, subtraction and comparison are exact; multiplication, division and
// PercentageIncrease look at the two highest groups only and go through single-precision floats, so
// their results keep about six significant digits. Every float step is done in float, in a fixed
// order, so the economy gives the same figures on every compiler and CPU.
//
// A plain value type (26 bytes, no heap). Operators return new numbers; only Add and Set change the
// number they are called on.
//
// Beyond the top group: a result that group 12 cannot hold becomes Largest() (groups 0-11 at 999,
// group 12 at 32767) instead of wrapping, and nothing ever writes outside the table.
class BigNumber {
public:
    static constexpr int GroupCount = 13;
    static constexpr int TopGroup = 12;
    using Table = std::array<int16_t, GroupCount>;

    static const BigNumber zero;
    static const BigNumber one;

    constexpr BigNumber() : _data{} {}
    // Groups lowest first; missing high groups are 0. Groups past the 13th do not fit and are
    // ignored (Set reports that case).
    constexpr explicit BigNumber(std::span<const int16_t> groups) : _data{} {
        const size_t n = groups.size() < GroupCount ? groups.size() : GroupCount;
        for (size_t i = 0; i < n; ++i)
            _data[i] = groups[i];
    }
    constexpr BigNumber(std::initializer_list<int16_t> groups)
        : BigNumber(std::span<const int16_t>(groups.begin(), groups.size())) {}
    // value counted in the group startPostfix. Keeps at most two groups: the integer part and,
    // when there is a group below, three digits of the fraction. NaN, infinite and negative values
    // give zero.
    BigNumber(float value, BigNumberPostfix startPostfix);

    // The largest number the table holds: groups 0-11 at 999, group 12 at 32767.
    static BigNumber Largest();

    // Exact conversion; values below 1 give zero.
    static BigNumber From(int64_t value);
    // A float amount of units, expressed from its highest group (only the top two groups survive).
    static BigNumber GetMoneyFromAmount(float amount);
    static BigNumberPostfix GetMoneyPostfixFromAmount(float amount);

    int16_t Get(BigNumberPostfix type) const {
        const int i = static_cast<int>(type);
        return i >= 0 && i < GroupCount ? _data[static_cast<size_t>(i)] : int16_t{0};
    }
    // Adds amount into group type in place, carrying one unit into the group above when the
    // group passes 999 (group 12 keeps every carry).
    void Add(int16_t amount, BigNumberPostfix type);
    // Replaces the groups; logs "Not enough table." and changes nothing when moneyData has more
    // groups than the table holds.
    void Set(std::span<const int16_t> moneyData);
    void Set(std::initializer_list<int16_t> moneyData) {
        Set(std::span<const int16_t>(moneyData.begin(), moneyData.size()));
    }
    Table& Array() { return _data; }
    const Table& Array() const { return _data; }

    // Index of the highest group above 0; none for zero.
    static BigNumberPostfix GetBiggestPostfix(const BigNumber& number);
    // The value as an integer, saturating at 2,000,000,000.
    static int32_t GetInt(const BigNumber& value);

    friend BigNumber operator+(const BigNumber& lhs, const BigNumber& rhs);
    // Zero when rhs is larger.
    friend BigNumber operator-(const BigNumber& lhs, const BigNumber& rhs);
    friend BigNumber operator*(const BigNumber& lhs, const BigNumber& rhs);
    // Truncated; zero for a zero divisor or a larger divisor.
    friend BigNumber operator/(const BigNumber& lhs, const BigNumber& rhs);

    static BigNumber Mul(const BigNumber& lhs, const BigNumber& rhs) { return lhs * rhs; }
    // lhs added to zero count times; zero for count <= 0.
    static BigNumber Mul(const BigNumber& lhs, int count);
    static BigNumber Mul(float lhs, int count);
    // value raised by percentage tenths of a percent (1000 doubles it).
    static BigNumber PercentageIncrease(const BigNumber& value, int percentage);

    friend bool operator==(const BigNumber& lhs, const BigNumber& rhs) { return lhs._data == rhs._data; }
    friend bool operator!=(const BigNumber& lhs, const BigNumber& rhs) { return !(lhs == rhs); }
    friend bool operator<(const BigNumber& lhs, const BigNumber& rhs) { return Compare(lhs, rhs) < 0; }
    friend bool operator>(const BigNumber& lhs, const BigNumber& rhs) { return Compare(lhs, rhs) > 0; }
    friend bool operator<=(const BigNumber& lhs, const BigNumber& rhs) { return Compare(lhs, rhs) <= 0; }
    friend bool operator>=(const BigNumber& lhs, const BigNumber& rhs) { return Compare(lhs, rhs) >= 0; }

    // The short money text ("1.23 K "), see MoneyParser.
    std::string ToString() const;
    std::string ToNumber() const { return ToString(); }
    // ToString() followed by " $".
    std::string ToMoneyString() const;

private:
    // -1, 0 or 1, deciding on the highest group that differs (groups compare as signed values).
    static int Compare(const BigNumber& lhs, const BigNumber& rhs) {
        for (int i = TopGroup; i >= 0; --i) {
            const int l = lhs._data[static_cast<size_t>(i)];
            const int r = rhs._data[static_cast<size_t>(i)];
            if (l != r) return l < r ? -1 : 1;
        }
        return 0;
    }
    bool IsZero() const { return *this == zero; }
    // Highest index among 12..1 whose group is above 0, else 0. Written as a maximum so that it
    // compiles without branches (vector instructions where there are some): the top index of the
    // numbers in play is anything but predictable.
    int TopIndex() const {
        int16_t top = 0;
        for (int16_t i = 1; i <= TopGroup; ++i)
            top = std::max(top, _data[static_cast<size_t>(i)] > 0 ? i : int16_t{0});
        return top;
    }
    // The step-by-step sums for operands out of normal form.
    static BigNumber AddExact(const BigNumber& lhs, const BigNumber& rhs);
    static BigNumber SubtractExact(const BigNumber& lhs, const BigNumber& rhs);
    static BigNumber DivideByThousand(const BigNumber& value);
    void AddAt(int amount, int index);
    void Place(float value, int p);
    void Saturate();

    Table _data;
};

inline constexpr BigNumber BigNumber::zero{};
inline constexpr BigNumber BigNumber::one{1};

static_assert(sizeof(BigNumber) == 26, "BigNumber is 13 int16 groups and nothing else");
// Groups are read four at a time as words, lowest group in the lowest bits.
static_assert(std::endian::native == std::endian::little);
