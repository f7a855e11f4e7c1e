#include "game/numbers/BigNumber.hpp"
#include "engine/Log.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "tests/unit/numbers/NumberPrinting.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using P = BigNumberPostfix;

BigNumber N(int64_t v) {
    return BigNumber::From(v);
}

// The value of a number, for checks against exact arithmetic.
long double ValueOf(const BigNumber& n) {
    long double v = 0;
    for (int i = BigNumber::TopGroup; i >= 0; --i)
        v = v * 1000 + n.Array()[static_cast<size_t>(i)];
    return v;
}

bool NoNegativeGroup(const BigNumber& n) {
    for (int16_t g : n.Array())
        if (g < 0) return false;
    return true;
}

const BigNumber kOneE{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
BigNumber TopOnly(int16_t top) {
    return BigNumber{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, top};
}

// ---- float constructor ----

struct FloatCase {
    float value;
    P postfix;
    BigNumber expected;
};

class FloatConstructor : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatConstructor, GivesTheGroups) {
    const auto& c = GetParam();
    EXPECT_EQ(BigNumber(c.value, c.postfix), c.expected)
        << c.value << " in group " << static_cast<int>(c.postfix);
    EXPECT_EQ(MoneyProto(c.value, c.postfix).GetMoney(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatConstructor,
    ::testing::Values(FloatCase{1.5f, P::K, N(1500)}, FloatCase{2.5f, P::M, N(2500000)},
                      FloatCase{0.25f, P::K, N(250)},
                      // The fraction has no group to go to at the units.
                      FloatCase{1.05f, P::none, N(1)}, FloatCase{0.5f, P::none, N(0)},
                      // Single precision shows in the last digit: 1.234f is 1.23399996...
                      FloatCase{1.234f, P::K, N(1233)}, FloatCase{12.3456f, P::K, N(12345)},
                      FloatCase{999.999f, P::K, N(999999)}, FloatCase{0.7f, P::K, N(700)},
                      FloatCase{2.3f, P::K, N(2299)}, FloatCase{0.1f, P::K, N(100)},
                      FloatCase{3.3f, P::E, BigNumber{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 299, 3}},
                      // From 1000 up the value moves one group up and keeps two groups only.
                      FloatCase{1500.0f, P::none, N(1500)}, FloatCase{1000.0f, P::K, N(1000000)},
                      FloatCase{1234.5f, P::K, N(1234000)},
                      // Up to 32,767,999 the thousands stay in one group, out of normal form.
                      FloatCase{2000000.0f, P::none, BigNumber{0, 2000}},
                      // Larger values are counted from a higher group rather than wrapping the group.
                      FloatCase{40000000.0f, P::none, N(40000000)}, FloatCase{999.0f, P::E, TopOnly(999)}));

TEST(FloatConstructorLimits, NonFiniteAndNegativeValuesGiveZero) {
    for (float v : {std::nanf(""), -std::nanf(""), INFINITY, -INFINITY, -1.0f, -0.0f, -FLT_MAX, FLT_MIN / 4})
        for (int p = 0; p <= 13; ++p)
            EXPECT_EQ(BigNumber(v, static_cast<P>(p)), BigNumber::zero) << v << " at " << p;
}

TEST(FloatConstructorLimits, EveryFiniteValueStaysInsideTheTable) {
    // Also run under the float-cast-overflow sanitizer: no conversion may be out of range.
    const float values[] = {FLT_MAX,   1e30f,    3.2767e7f, 3.2768e7f, 1e6f,
                            999999.9f, 32767.9f, 32768.0f,  1e-30f};
    for (float v : values) {
        for (int p = -3; p <= 30; ++p) {
            const BigNumber n(v, static_cast<P>(p));
            EXPECT_TRUE(NoNegativeGroup(n)) << v << " at " << p;
            EXPECT_LE(ValueOf(n), ValueOf(BigNumber::Largest()));
        }
    }
    // The largest float fits from the units: about 340.28 E.
    const BigNumber biggest(FLT_MAX, P::none);
    EXPECT_EQ(biggest.Get(P::E), 340);
    EXPECT_NEAR(static_cast<double>(ValueOf(biggest) / 1e36L), 340.28, 0.01);
}

TEST(FloatConstructorLimits, TopGroupKeepsWholeValuesAndSaturatesAbove32767) {
    EXPECT_EQ(BigNumber(5000.0f, P::E), TopOnly(5000));
    EXPECT_EQ(BigNumber(1234.5f, P::E), (BigNumber{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500, 1234}));
    EXPECT_EQ(BigNumber(32767.0f, P::E), TopOnly(32767));
    EXPECT_EQ(BigNumber(32768.0f, P::E), BigNumber::Largest());
    EXPECT_EQ(BigNumber(5e8f, P::V), BigNumber::Largest());
    // One past the top counts in thousands of the top group.
    EXPECT_EQ(BigNumber(1.5f, P::Max), TopOnly(1500));
    EXPECT_EQ(BigNumber(33.0f, P::Max), BigNumber::Largest());
}

// ---- arithmetic ----

struct OpCase {
    const char* name;
    std::function<BigNumber(const BigNumber&, const BigNumber&)> op;
    BigNumber lhs;
    BigNumber rhs;
    BigNumber expected;
};

const auto kAdd = [](const BigNumber& a, const BigNumber& b) { return a + b; };
const auto kSub = [](const BigNumber& a, const BigNumber& b) { return a - b; };
const auto kMul = [](const BigNumber& a, const BigNumber& b) { return a * b; };
const auto kMulNamed = [](const BigNumber& a, const BigNumber& b) { return BigNumber::Mul(a, b); };
const auto kDiv = [](const BigNumber& a, const BigNumber& b) { return a / b; };

class Arithmetic : public ::testing::TestWithParam<OpCase> {};

TEST_P(Arithmetic, GivesTheGroups) {
    const auto& c = GetParam();
    const BigNumber lhs = c.lhs;
    const BigNumber rhs = c.rhs;
    EXPECT_EQ(c.op(lhs, rhs), c.expected);
    // Operands are never changed.
    EXPECT_EQ(lhs, c.lhs);
    EXPECT_EQ(rhs, c.rhs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Arithmetic,
    ::testing::Values(
        OpCase{"add_carry", kAdd, N(999), N(1), N(1000)},
        OpCase{"add_carry_two_groups", kAdd, N(999999), N(1), N(1000000)},
        OpCase{"add_double_carry", kAdd, N(999999999), N(999999999), N(1999999998)},
        OpCase{"add_zero", kAdd, N(0), N(0), N(0)},
        // One unit is carried per step, but the right operand's 0 is added too and carries again.
        OpCase{"add_out_of_normal_form", kAdd, BigNumber{0, 2000}, N(1), BigNumber{1, 0, 2}},
        OpCase{"add_into_top", kAdd, TopOnly(999), kOneE, TopOnly(1000)},
        OpCase{"sub_borrow", kSub, N(1000), N(1), N(999)},
        OpCase{"sub_borrow_chain", kSub, N(1000000), N(1), N(999999)},
        OpCase{"sub_below_zero", kSub, N(1), N(2), N(0)},
        OpCase{"sub_equal", kSub, N(123456789), N(123456789), N(0)},
        OpCase{"sub_larger_top", kSub, TopOnly(3), TopOnly(4), N(0)},
        OpCase{"div_5000_2", kDiv, N(5000), N(2), N(2500)}, OpCase{"div_7_2", kDiv, N(7), N(2), N(3)},
        OpCase{"div_1500_1000", kDiv, N(1500), N(1000), N(1)}, OpCase{"div_10_3", kDiv, N(10), N(3), N(3)},
        OpCase{"div_million_3", kDiv, N(1000000), N(3), N(333000)},
        OpCase{"div_2500000_1500", kDiv, N(2500000), N(1500), N(1666)},
        OpCase{"div_1234567_1000", kDiv, N(1234567), N(1000), N(1233)},
        OpCase{"div_smaller_by_larger", kDiv, N(999), N(1000), N(0)},
        OpCase{"div_by_zero", kDiv, N(123456), N(0), N(0)}, OpCase{"div_zero", kDiv, N(0), N(5), N(0)},
        OpCase{"mul_999_999", kMul, N(999), N(999), N(998001)},
        OpCase{"mul_1500_1500", kMul, N(1500), N(1500), N(2250000)},
        OpCase{"mul_2500_4", kMul, N(2500), N(4), N(10000)},
        OpCase{"mul_1234_5678", kMul, N(1234), N(5678), N(7006000)},
        OpCase{"mul_1001_1001", kMul, N(1001), N(1001), N(1002000)},
        // Only the two highest groups of each operand count, even against one.
        OpCase{"mul_by_one", kMul, N(12345678), BigNumber::one, N(12345000)},
        OpCase{"mul_1234567_2", kMulNamed, N(1234567), N(2), N(2467000)},
        OpCase{"mul_by_zero", kMul, N(1234567), N(0), N(0)},
        // A product whose index passes the top is brought into the top group when it fits.
        OpCase{"mul_past_top", kMul, kOneE, N(1000), TopOnly(1000)},
        OpCase{"mul_past_top_fraction", kMul, kOneE, N(1500), TopOnly(1500)},
        OpCase{"mul_large_into_top", kMul, N(500000), BigNumber{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
               TopOnly(1000)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- beyond the top group ----

TEST(Saturation, ResultsTheTopGroupCannotHoldBecomeTheLargestNumber) {
    const BigNumber largest = BigNumber::Largest();
    EXPECT_EQ(largest.Get(P::none), 999);
    EXPECT_EQ(largest.Get(P::V), 999);
    EXPECT_EQ(largest.Get(P::E), 32767);

    EXPECT_EQ(largest + BigNumber::one, largest);
    EXPECT_EQ(TopOnly(32767) + kOneE, largest);
    EXPECT_EQ(TopOnly(20000) + TopOnly(20000), largest);
    EXPECT_EQ(largest + largest, largest);
    EXPECT_EQ(kOneE * kOneE, largest);
    EXPECT_EQ(TopOnly(33) * N(1000), largest);
    EXPECT_EQ(TopOnly(32) * N(1000), TopOnly(32000));
    EXPECT_EQ(BigNumber::PercentageIncrease(TopOnly(20000), 1000), largest);
    EXPECT_EQ(BigNumber::PercentageIncrease(largest, 1), largest);

    BigNumber inPlace = TopOnly(32767);
    inPlace.Add(1, P::E);
    EXPECT_EQ(inPlace, largest);
    BigNumber carried = largest;
    carried.Add(1, P::none);
    EXPECT_EQ(carried, largest);
    // Still exact just below the limit.
    EXPECT_EQ(largest - BigNumber::one + BigNumber::one, largest);
}

TEST(Saturation, GroupIndexesOutsideTheTableAreNeverWritten) {
    BigNumber n = N(5);
    n.Add(7, static_cast<P>(-1));
    EXPECT_EQ(n, N(5));
    n.Add(7, P::Max);
    EXPECT_EQ(n, BigNumber::Largest());
    EXPECT_EQ(N(5).Get(P::Max), 0);
    EXPECT_EQ(N(5).Get(static_cast<P>(-1)), 0);
}

// ---- in place ----

TEST(Add, CarriesOneUnitIntoTheGroupAbove) {
    struct Case {
        BigNumber start;
        int16_t amount;
        P group;
        BigNumber expected;
    };
    const Case cases[] = {
        {N(999999), 1, P::none, N(1000000)},
        {N(998000), 5, P::K, N(1003000)},
        {N(0), 7, P::M, N(7000000)},
        // One unit only: the group keeps the rest, out of normal form.
        {N(0), 2500, P::none, BigNumber{1500, 1}},
    };
    for (const auto& c : cases) {
        BigNumber n = c.start;
        n.Add(c.amount, c.group);
        EXPECT_EQ(n, c.expected) << "adding " << c.amount << " to " << ::testing::PrintToString(c.start);
    }
}

TEST(Set, ReplacesTheGroupsOrReportsATableTooSmall) {
    Engine::CaptureLog log;
    BigNumber n = N(987654321);
    n.Set({1, 2, 3});
    EXPECT_EQ(n, N(3002001));
    EXPECT_EQ(log.Entries().size(), 0u);

    const std::vector<int16_t> tooLong(14, 1);
    n.Set(tooLong);
    EXPECT_EQ(n, N(3002001));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Not enough table."), 1);

    n.Set({});
    EXPECT_EQ(n, BigNumber::zero);
}

TEST(Array, IsTheStorageItself) {
    BigNumber n;
    n.Array()[4] = 7;
    EXPECT_EQ(n.Get(P::T), 7);
    EXPECT_EQ(BigNumber(std::span<const int16_t>(n.Array())), n);
}

// ---- percentage, integers, conversions ----

TEST(PercentageIncrease, CountsTenthsOfAPercent) {
    struct Case {
        int64_t value;
        int percentage;
        int64_t expected;
    };
    const Case cases[] = {{200, 50, 210},          {500, 100, 550},         {999, 1, 999},
                          {999, 1000, 1998},       {1000, 1000, 2000},      {1500, 100, 1600},
                          {5000, 100, 5500},       {1234567, 250, 1542817}, {0, 100, 0},
                          {1000000, 1000, 2000000}};
    for (const auto& c : cases)
        EXPECT_EQ(BigNumber::PercentageIncrease(N(c.value), c.percentage), N(c.expected))
            << c.value << " + " << c.percentage << " tenths of a percent";
}

TEST(GetInt, ReturnsTheValueUpToTwoBillion) {
    EXPECT_EQ(BigNumber::GetInt(N(1500)), 1500);
    EXPECT_EQ(BigNumber::GetInt(N(1234567)), 1234567);
    EXPECT_EQ(BigNumber::GetInt(N(1999999999)), 1999999999);
    EXPECT_EQ(BigNumber::GetInt(N(3000000000)), 2000000000);
    EXPECT_EQ(BigNumber::GetInt(kOneE), 2000000000);
    EXPECT_EQ(BigNumber::GetInt(BigNumber::zero), 0);
    // Below 2 B by comparison yet above it in value: still capped, never wrapped.
    EXPECT_EQ(BigNumber::GetInt(BigNumber{0, 0, 32767, 1}), 2000000000);
}

TEST(From, IsExactForEveryPositive64BitValue) {
    EXPECT_EQ(N(0), BigNumber::zero);
    EXPECT_EQ(N(-5), BigNumber::zero);
    EXPECT_EQ(N(999), (BigNumber{999}));
    EXPECT_EQ(N(1000), (BigNumber{0, 1}));
    EXPECT_EQ(N(1234567), (BigNumber{567, 234, 1}));
    EXPECT_EQ(N(INT64_MAX), (BigNumber{807, 775, 854, 36, 372, 223, 9}));
    EXPECT_EQ(BigNumber::one, (BigNumber{1}));
}

TEST(GetMoneyFromAmount, KeepsTheTopTwoGroups) {
    struct Case {
        float amount;
        BigNumber expected;
        P postfix;
    };
    const Case cases[] = {
        {1234567.0f, N(1234000), P::M},
        {123456789.0f, N(123456000), P::M},
        {999.0f, N(999), P::none},
        {1000.0f, N(1000), P::K},
        {0.0f, N(0), P::none},
        // 1e15f is 999,999,986,991,104, but the float divisions round up into the next group.
        {1e15f, N(1000000000000000), P::Q},
        {FLT_MAX, BigNumber{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 282, 340}, P::E},
        // Infinity runs past the top: the postfix falls back to the units and the value is zero.
        {INFINITY, N(0), P::none},
        {std::nanf(""), N(0), P::none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigNumber::GetMoneyFromAmount(c.amount), c.expected) << c.amount;
        EXPECT_EQ(BigNumber::GetMoneyPostfixFromAmount(c.amount), c.postfix) << c.amount;
    }
}

TEST(Mul, ByACountIsRepeatedAddition) {
    const BigNumber operands[] = {N(1),      N(999), N(123456789), BigNumber{0, 2000}, BigNumber{1500, 1},
                                  TopOnly(7)};
    for (const auto& lhs : operands) {
        BigNumber sum;
        for (int count = 0; count <= 70; ++count) {
            EXPECT_EQ(BigNumber::Mul(lhs, count), sum) << ::testing::PrintToString(lhs) << " x " << count;
            sum = sum + lhs;
        }
    }
    EXPECT_EQ(BigNumber::Mul(N(5), -3), N(0));
    EXPECT_EQ(BigNumber::Mul(1.5f, 3), N(3));
    EXPECT_EQ(BigNumber::Mul(1500.0f, 2), N(3000));
    // Large counts stay exact and saturate without running count additions.
    EXPECT_EQ(BigNumber::Mul(BigNumber::one, INT32_MAX), N(INT32_MAX));
    EXPECT_EQ(BigNumber::Mul(N(999999999), 1000000), N(999999999000000));
    EXPECT_EQ(BigNumber::Mul(kOneE, 40000), BigNumber::Largest());
}

TEST(Comparison, DecidesOnTheHighestDifferingGroup) {
    struct Case {
        BigNumber lhs;
        BigNumber rhs;
        int order; // -1, 0, 1
    };
    const Case cases[] = {
        {N(1000), N(999), 1},
        {N(1000), N(1000), 0},
        {N(0), N(1), -1},
        {kOneE, N(INT64_MAX), 1},
        // Groups decide, not values: 2,000,000 out of normal form is below 1,999,999.
        {BigNumber{0, 2000}, N(1999999), -1},
        // Groups compare as signed values.
        {BigNumber{-1}, N(0), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.lhs) + " vs " + ::testing::PrintToString(c.rhs));
        EXPECT_EQ(c.lhs > c.rhs, c.order > 0);
        EXPECT_EQ(c.lhs < c.rhs, c.order < 0);
        EXPECT_EQ(c.lhs >= c.rhs, c.order >= 0);
        EXPECT_EQ(c.lhs <= c.rhs, c.order <= 0);
        EXPECT_EQ(c.lhs == c.rhs, c.order == 0);
        EXPECT_EQ(c.lhs != c.rhs, c.order != 0);
    }
}

// ---- the shortcuts give the float steps' results ----

// Where the float steps are replaced by equivalent work (a table, integer arithmetic, the divisor
// 1000 filled in), the results must be those of the steps themselves. volatile keeps the
// reference computed at run time, as the game does.
TEST(Shortcuts, GroupThousandthsAreTheFloatQuotients) {
    for (int g = 0; g < 1000; ++g) {
        volatile float group = static_cast<float>(g);
        const float v = group / 1000.0f + 1.0f; // 1.g K times 1 K: v = g / 1000 + 1
        const auto low = static_cast<int16_t>((v - 1.0f) * 1000.0f);
        EXPECT_EQ((BigNumber{static_cast<int16_t>(g), 1}) * N(1000), (BigNumber{0, low, 1})) << g;
    }
}

TEST(Shortcuts, ThousandsAndRestAreTheFloatDivisionsResults) {
    // The float quotient could only differ from the integer one next to a multiple of 1000.
    for (int k = 1; k <= 32767; ++k) {
        float v = static_cast<float>(k) * 1000.0f;
        for (int step = 0; step < 40; ++step)
            v = std::nextafter(v, 0.0f);
        for (int step = 0; step < 80; ++step, v = std::nextafter(v, INFINITY)) {
            if (v < 1000.0f) continue;
            volatile float value = v;
            const auto high = static_cast<int>(std::floor(value / 1000.0f));
            const auto low = static_cast<int>(value - static_cast<float>(static_cast<int16_t>(high) * 1000));
            BigNumber expected;
            expected.Array()[1] = static_cast<int16_t>(high);
            if (low >= 1) expected.Array()[0] = static_cast<int16_t>(low);
            ASSERT_EQ(BigNumber(v, P::none), expected) << v;
        }
    }
}

TEST(Shortcuts, PercentageIncreaseDividesByOneThousandLikeTheDivision) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> group(0, 999);
    const BigNumber thousand{0, 1};
    for (int i = 0; i < 20000; ++i) {
        BigNumber value;
        const int top = 1 + i % 12;
        for (int g = 0; g <= top; ++g)
            value.Array()[static_cast<size_t>(g)] = static_cast<int16_t>(group(rng));
        if (i % 7 == 0) value.Array()[static_cast<size_t>(top - 1)] = static_cast<int16_t>(group(rng) * 30);
        const int percentage = group(rng) * 3 - 500;
        const BigNumber q = value / thousand;
        if (q <= BigNumber::zero) continue;
        ASSERT_EQ(BigNumber::PercentageIncrease(value, percentage),
                  value + q * BigNumber(static_cast<float>(percentage), P::none))
            << ::testing::PrintToString(value) << " " << percentage;
    }
}

// ---- properties over many values ----

TEST(Properties, ExactOperationsAgreeWith64BitArithmetic) {
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 20000; ++i) {
        // Mixed magnitudes: from a few units to the 64-bit limit.
        const int64_t a = static_cast<int64_t>(rng() >> (1 + rng() % 63));
        const int64_t b = static_cast<int64_t>(rng() >> (1 + rng() % 63));
        const BigNumber x = N(a), y = N(b);
        ASSERT_EQ(x < y, a < b) << a << " " << b;
        ASSERT_EQ(x > y, a > b) << a << " " << b;
        ASSERT_EQ(x - y, N(a > b ? a - b : 0)) << a << " - " << b;
        ASSERT_EQ(BigNumber::GetInt(x), a > 2000000000 ? 2000000000 : a);
        if (a <= INT64_MAX - b) {
            ASSERT_EQ(x + y, N(a + b)) << a << " + " << b;
        } else {
            ASSERT_EQ(ValueOf(x + y), static_cast<long double>(a) + static_cast<long double>(b));
        }
    }
}

TEST(Properties, ProductsAndQuotientsStayWithinTheTwoGroupPrecision) {
    // Two groups of each operand keep at least three significant digits, and the result keeps two
    // groups again. Catches a wrong group or index, not a last digit (the tables do that).
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const int64_t a = 1 + static_cast<int64_t>(rng() >> (2 + rng() % 62));
        const int64_t b = 1 + static_cast<int64_t>(rng() >> (2 + rng() % 62));
        const long double exactProduct = static_cast<long double>(a) * static_cast<long double>(b);
        const long double product = ValueOf(N(a) * N(b));
        ASSERT_LE(product, exactProduct * (1 + 1e-6L)) << a << " * " << b;
        ASSERT_GE(product, exactProduct * (1 - 3e-3L) - 1) << a << " * " << b;

        // A quotient keeps whole units of its own group and three digits of the group below.
        const int shift = static_cast<int>(BigNumber::GetBiggestPostfix(N(a))) -
                          static_cast<int>(BigNumber::GetBiggestPostfix(N(b)));
        const long double unit = shift >= 1 ? std::pow(1000.0L, shift - 1) : 1.0L;
        const long double exactQuotient = static_cast<long double>(a) / static_cast<long double>(b);
        const long double quotient = ValueOf(N(a) / N(b));
        // The divisor loses its lower digits too, which can raise the quotient by a thousandth.
        ASSERT_LE(quotient, exactQuotient * (1 + 1.001e-3L)) << a << " / " << b;
        ASSERT_GE(quotient, exactQuotient * (1 - 3e-3L) - unit) << a << " / " << b;
    }
}

// Carries every group into 0..999 (the top group keeps the rest): equal values, equal groups.
std::array<int64_t, BigNumber::GroupCount> Canonical(std::array<int64_t, BigNumber::GroupCount> g) {
    int64_t carry = 0;
    for (size_t i = 0; i + 1 < g.size(); ++i) {
        const int64_t v = g[i] + carry;
        carry = v >= 0 ? v / 1000 : -((999 - v) / 1000);
        g[i] = v - carry * 1000;
    }
    g.back() += carry;
    return g;
}

std::array<int64_t, BigNumber::GroupCount> Canonical(const BigNumber& n) {
    std::array<int64_t, BigNumber::GroupCount> g{};
    for (size_t i = 0; i < g.size(); ++i)
        g[i] = n.Array()[i];
    return Canonical(g);
}

TEST(Properties, RawGroupsOfAnyValueNeverBreakAnOperation) {
    // Numbers rebuilt from stored groups may hold anything. Every operation must stay defined (the
    // sanitizer build checks that), the float-based results never go negative, and with
    // non-negative groups out of normal form addition and subtraction still keep the value.
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> anyGroup(INT16_MIN, INT16_MAX);
    std::uniform_int_distribution<int> loose(0, 1200);
    for (int i = 0; i < 6000; ++i) {
        const bool raw = i % 2 == 1;
        BigNumber x, y;
        for (size_t g = 0; g < BigNumber::Table{}.size(); ++g) {
            x.Array()[g] = static_cast<int16_t>(raw ? anyGroup(rng) : loose(rng));
            y.Array()[g] = static_cast<int16_t>(raw ? anyGroup(rng) : loose(rng));
        }
        if (!raw) {
            x.Array()[12] = static_cast<int16_t>(x.Array()[12] % 100);
            y.Array()[12] = static_cast<int16_t>(y.Array()[12] % 100);
            auto sum = Canonical(x);
            const auto rhs = Canonical(y);
            for (size_t g = 0; g < sum.size(); ++g)
                sum[g] += rhs[g];
            ASSERT_EQ(Canonical(x + y), Canonical(sum));

            const BigNumber difference = x - y;
            if (difference != BigNumber::zero) {
                auto expected = Canonical(x);
                for (size_t g = 0; g < expected.size(); ++g)
                    expected[g] -= rhs[g];
                ASSERT_EQ(Canonical(difference), Canonical(expected));
            }
        }
        ASSERT_TRUE(NoNegativeGroup(x * y));
        ASSERT_TRUE(NoNegativeGroup(x / y));
        (void)(x + y);
        (void)(x - y);
        (void)BigNumber::PercentageIncrease(x, anyGroup(rng));
        (void)BigNumber::GetInt(x);
        BigNumber added = x;
        added.Add(static_cast<int16_t>(anyGroup(rng)), static_cast<P>(i % 13));
        ASSERT_FALSE(x.ToString().empty());
    }
}

} // namespace
