#include "game/numbers/ArithmeticSeries.hpp"

#include <cmath>

namespace {

// Newton steps after the estimate, and exact steps after those: the estimate is off by at most a
// few parts in 10^15 of n and each Newton step squares that, so the last steps move by one at most.
constexpr int NewtonSteps = 4;
constexpr int FinalSteps = 4;

} // namespace

ExactValue ArithmeticSeries::Sum(const BigNumber& base, const BigNumber& step, const BigNumber& level,
                                 const ExactValue& count) {
    if (count == ExactValue{}) return {};
    const ExactValue s = ExactValue::From(step);
    const ExactValue first = ExactValue::From(base) + ExactValue::From(level) * s;
    // n(n-1) is even, so halving it is exact.
    const ExactValue triangle = (count * (count - ExactValue::From(1))).Half();
    return count * first + s * triangle;
}

BigNumber ArithmeticSeries::MaxAffordable(const BigNumber& base, const BigNumber& step,
                                          const BigNumber& level, const BigNumber& money) {
    const ExactValue s = ExactValue::From(step);
    const ExactValue first = ExactValue::From(base) + ExactValue::From(level) * s;
    const ExactValue gold = ExactValue::From(money);
    if (first > gold || (first == ExactValue{} && s == ExactValue{})) return BigNumber::zero;

    // n x first + s x n(n-1)/2 = gold, solved for n in the form without cancellation.
    const double f = first.ToDouble(), sd = s.ToDouble(), g = gold.ToDouble();
    double estimate = 0;
    if (sd == 0) {
        estimate = g / f;
    } else {
        const double c = f - sd / 2;
        estimate = 2 * g / (c + std::sqrt(c * c + 2 * sd * g));
    }
    ExactValue n = ExactValue::FromDouble(estimate);
    auto sum = [&](const ExactValue& count) { return Sum(base, step, level, count); };
    // The price of the item after the first count ones.
    auto next = [&](const ExactValue& count) { return (first + s * count).ToDouble(); };

    for (int i = 0; i < NewtonSteps; ++i) {
        const ExactValue total = sum(n);
        if (total <= gold) {
            const double more = std::floor((gold - total).ToDouble() / next(n));
            if (more < 1) break;
            n = n + ExactValue::FromDouble(more);
        } else {
            const double fewer = std::ceil((total - gold).ToDouble() / next(n));
            n = n - ExactValue::FromDouble(fewer < 1 ? 1 : fewer);
        }
    }
    for (int i = 0; i < FinalSteps && n > ExactValue{} && sum(n) > gold; ++i)
        n = n - ExactValue::From(1);
    for (int i = 0; i < FinalSteps && sum(n + ExactValue::From(1)) <= gold; ++i)
        n = n + ExactValue::From(1);
    return n.ToBigNumber();
}
