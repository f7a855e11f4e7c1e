// How long "Buy Max" takes to find how many levels the gold buys, at levels 10, 10^3 and 10^6 of
// the last building (8 B base, 45 M a level), with the gold of a late game (10^30). The count comes
// from a square root and a few exact sums, so the time should not grow with the level; the last
// figure is what a loop over levels would have to beat.
#include "game/numbers/ArithmeticSeries.hpp"

#include <benchmark/benchmark.h>

namespace {

const BigNumber Base = BigNumber::From(8'000'000'000);
const BigNumber Step = BigNumber::From(45'000'000);

BigNumber Gold() {
    BigNumber g;
    g.Add(1, BigNumberPostfix::D); // 10^30
    return g;
}

void MaxAtLevel(benchmark::State& state) {
    const BigNumber level = BigNumber::From(state.range(0));
    const BigNumber gold = Gold();
    BigNumber n;
    for (auto _ : state) {
        n = ArithmeticSeries::MaxAffordable(Base, Step, level, gold);
        benchmark::DoNotOptimize(n);
    }
    state.counters["levels_bought"] = ExactValue::From(n).ToDouble();
}
BENCHMARK(MaxAtLevel)->Arg(10)->Arg(1'000)->Arg(1'000'000);

// The batch price of the count found, as the buy button shows it: for comparison with the count.
void ExactSumAtLevel(benchmark::State& state) {
    const BigNumber level = BigNumber::From(state.range(0));
    const ExactValue count = ExactValue::From(ArithmeticSeries::MaxAffordable(Base, Step, level, Gold()));
    for (auto _ : state)
        benchmark::DoNotOptimize(ArithmeticSeries::Sum(Base, Step, level, count));
}
BENCHMARK(ExactSumAtLevel)->Arg(10)->Arg(1'000'000);

} // namespace

BENCHMARK_MAIN();
