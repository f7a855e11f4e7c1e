#include "game/numbers/ArithmeticSeries.hpp"
#include "game/numbers/ExactValue.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

BigNumber N(int64_t v) {
    return BigNumber::From(v);
}

// 1000^k times v (v below 1000): a level or an amount far past 64 bits, built from its groups.
BigNumber Power(int k, int16_t v = 1) {
    BigNumber n;
    n.Add(v, static_cast<BigNumberPostfix>(k));
    return n;
}

// The buildings' price tables: base price and step (the production per level).
struct Table {
    BigNumber base, step;
};
const Table Peasant{N(10), N(1)};
const Table Throne{N(8'000'000'000), N(45'000'000)};

// How many items gold buys, by paying them one by one with exact additions; also what is left.
// first is the price of the first item (base + level x step, built exactly by the caller).
struct Bought {
    int64_t count;
    BigNumber left;
};
Bought BuyOneByOne(const BigNumber& first, const BigNumber& step, const BigNumber& gold) {
    Bought b{0, gold};
    for (BigNumber price = first; price <= b.left; price = price + step) {
        b.left = b.left - price;
        ++b.count;
    }
    return b;
}

TEST(MaxAffordable, MatchesPayingOneByOne) {
    struct Case {
        const char* what;
        Table table;
        BigNumber level;
        // The first item's price, base + level x step, written out.
        BigNumber first;
        BigNumber gold;
    };
    const Case cases[] = {
        {"ten levels for 145", Peasant, N(0), N(10), N(145)},
        {"one gold short of the tenth", Peasant, N(0), N(10), N(144)},
        {"not even one", Peasant, N(0), N(10), N(9)},
        {"exactly one", Peasant, N(0), N(10), N(10)},
        {"a billion from level 0", Peasant, N(0), N(10), N(1'000'000'000)},
        {"from level 995", Peasant, N(995), N(1005), N(50'000)},
        {"the throne from level 1000", Throne, N(1000), N(53'000'000'000), N(1'000'000'000'000)},
        // Level 10^18 of the throne: the first price is 45 x 10^24 plus 8 B.
        {"the throne at level 10^18, 10^30 gold", Throne, Power(6), Power(8, 45) + N(8'000'000'000),
         Power(10)},
        // The largest amount the number holds, at a level whose prices are near it.
        {"the largest gold at level 10^30", Throne, Power(10), Power(12, 45) + N(8'000'000'000),
         BigNumber::Largest()},
    };
    for (const auto& c : cases) {
        const Bought expected = BuyOneByOne(c.first, c.table.step, c.gold);
        const BigNumber n = ArithmeticSeries::MaxAffordable(c.table.base, c.table.step, c.level, c.gold);
        EXPECT_EQ(n, N(expected.count)) << c.what << ": " << expected.count;
        // The gold left is less than the next item's price, and the exact sum is what was paid.
        EXPECT_LT(expected.left, c.first + BigNumber::Mul(c.table.step, static_cast<int>(expected.count)))
            << c.what;
        EXPECT_EQ(ArithmeticSeries::Sum(c.table.base, c.table.step, c.level, ExactValue::From(n)),
                  ExactValue::From(c.gold - expected.left))
            << c.what;
    }
}

TEST(MaxAffordable, MatchesPayingOneByOneOnRandomTables) {
    std::mt19937_64 random(18);
    for (int i = 0; i < 300; ++i) {
        const int64_t base = std::uniform_int_distribution<int64_t>(0, 100'000)(random);
        const int64_t step = std::uniform_int_distribution<int64_t>(0, 5'000)(random);
        const int64_t level = std::uniform_int_distribution<int64_t>(0, 2'000'000)(random);
        const int64_t gold = std::uniform_int_distribution<int64_t>(0, 20'000'000'000)(random);
        if (base == 0 && step == 0) continue;
        const BigNumber first = N(base + level * step);
        const Bought expected = BuyOneByOne(first, N(step), N(gold));
        EXPECT_EQ(ArithmeticSeries::MaxAffordable(N(base), N(step), N(level), N(gold)), N(expected.count))
            << "base " << base << " step " << step << " level " << level << " gold " << gold;
    }
}

TEST(MaxAffordable, CountsPastAnyLoopAreStillExact) {
    // About 2.6 x 10^20 levels of the first building for the largest amount: too many to pay one
    // by one, so the count is checked against the exact sums on either side of it.
    const BigNumber gold = BigNumber::Largest();
    const BigNumber n = ArithmeticSeries::MaxAffordable(Peasant.base, Peasant.step, N(0), gold);
    const ExactValue count = ExactValue::From(n);
    EXPECT_GT(n, Power(6, 100));
    EXPECT_LE(ArithmeticSeries::Sum(Peasant.base, Peasant.step, N(0), count), ExactValue::From(gold));
    EXPECT_GT(ArithmeticSeries::Sum(Peasant.base, Peasant.step, N(0), count + ExactValue::From(1)),
              ExactValue::From(gold));
    // Random tables across every group, the same check.
    std::mt19937_64 random(1018);
    auto any = [&random](int topGroup) {
        BigNumber value;
        for (int g = 0; g <= topGroup; ++g)
            value.Add(static_cast<int16_t>(std::uniform_int_distribution<int>(0, 999)(random)),
                      static_cast<BigNumberPostfix>(g));
        return value;
    };
    for (int i = 0; i < 200; ++i) {
        const BigNumber base = any(std::uniform_int_distribution<int>(0, 4)(random));
        const BigNumber step = any(std::uniform_int_distribution<int>(0, 4)(random));
        const BigNumber level = any(std::uniform_int_distribution<int>(0, 8)(random));
        const BigNumber money = any(std::uniform_int_distribution<int>(0, 12)(random));
        const ExactValue m = ExactValue::From(money);
        const ExactValue bought = ExactValue::From(ArithmeticSeries::MaxAffordable(base, step, level, money));
        if (bought != ExactValue{}) {
            EXPECT_LE(ArithmeticSeries::Sum(base, step, level, bought), m) << i;
        }
        if (base != BigNumber::zero || step != BigNumber::zero) {
            EXPECT_GT(ArithmeticSeries::Sum(base, step, level, bought + ExactValue::From(1)), m) << i;
        }
    }
    // Without a step every item costs the same: a plain division.
    EXPECT_EQ(ArithmeticSeries::MaxAffordable(N(7), N(0), N(123), N(100)), N(14));
}

TEST(MaxAffordable, NothingWhenTheFirstItemIsOutOfReach) {
    // A level whose single price passes the largest amount buys nothing, even with all the gold.
    EXPECT_EQ(
        ArithmeticSeries::MaxAffordable(Throne.base, Throne.step, BigNumber::Largest(), BigNumber::Largest()),
        BigNumber::zero);
    EXPECT_EQ(ArithmeticSeries::MaxAffordable(Peasant.base, Peasant.step, N(0), N(0)), BigNumber::zero);
    // Items that cost nothing have no "as many as the gold buys".
    EXPECT_EQ(ArithmeticSeries::MaxAffordable(N(0), N(0), N(5), N(100)), BigNumber::zero);
}

TEST(ExactValue, ConvertsBigNumbersAndDoublesBothWays) {
    for (const BigNumber& n : {N(0), N(999), N(1'234'567), Power(7, 3) + N(42), BigNumber::Largest()})
        EXPECT_EQ(ExactValue::From(n).ToBigNumber(), n);
    // Out of normal form in, normal form out.
    EXPECT_EQ(ExactValue::From(BigNumber{0, 2000}).ToBigNumber(), N(2'000'000));
    EXPECT_EQ(ExactValue::FromDouble(1e20).ToBigNumber(), Power(6, 100));
    EXPECT_EQ(ExactValue::FromDouble(12345.9), ExactValue::From(12345));
    EXPECT_EQ(ExactValue::FromDouble(-3), ExactValue{});
    EXPECT_EQ(ExactValue::From(Power(6, 100)).ToDouble(), 1e20);
    // Past the table's top the number saturates; past 256 bits the value does.
    EXPECT_EQ((ExactValue::From(BigNumber::Largest()) * ExactValue::From(1000)).ToBigNumber(),
              BigNumber::Largest());
    const ExactValue big = ExactValue::From(BigNumber::Largest());
    EXPECT_TRUE((big * big).IsMax());
    EXPECT_EQ(ExactValue::From(5) - ExactValue::From(7), ExactValue{});
}

} // namespace
