// ns per operation of our number type, with the heap allocations each one makes.
#include "bench/numbers/AllocationCounter.hpp"
#include "bench/numbers/Workload.hpp"
#include "game/numbers/MoneyParser.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Bench::kPoolSize;
using Bench::Pool;

// Runs op on one pool index per iteration, then divides the allocations counted around the loop by
// the number of iterations.
template <typename Op> void Measure(benchmark::State& state, Op op) {
    // Fetched before the counter is read: the first call builds the pool, and its vectors'
    // allocations would otherwise count against op.
    const Pool& pool = Bench::GetPool();
    size_t i = 0;
    const uint64_t before = Bench::Allocations();
    for (auto _ : state) {
        op(pool, i);
        // The mask wraps the index: 4095 + 1 = 4096, and 4096 & 4095 = 0.
        i = (i + 1) & (kPoolSize - 1);
    }
    // Taken before the counters map is touched, since inserting an entry allocates too.
    const double allocations = static_cast<double>(Bench::Allocations() - before);
    state.counters["allocs_per_op"] = allocations / static_cast<double>(state.iterations());
}

void add(benchmark::State& state) {
    Measure(state, [](const Pool& p, size_t i) {
        BigNumber r = p.a[i] + p.b[i];
        benchmark::DoNotOptimize(r);
    });
}

void sub(benchmark::State& state) {
    Measure(state, [](const Pool& p, size_t i) {
        BigNumber r = p.a[i] - p.b[i];
        benchmark::DoNotOptimize(r);
    });
}

void mul(benchmark::State& state) {
    Measure(state, [](const Pool& p, size_t i) {
        // x and y stop at group 6; a and b reach group 12, so their product could need group 24.
        BigNumber r = p.x[i] * p.y[i];
        benchmark::DoNotOptimize(r);
    });
}

void div(benchmark::State& state) {
    Measure(state, [](const Pool& p, size_t i) {
        // b's top group is at least 1, so the divisor is never zero.
        BigNumber r = p.a[i] / p.b[i];
        benchmark::DoNotOptimize(r);
    });
}

// Operands of a comparison differ mostly in the top group, as prices against a balance do.
void compare(benchmark::State& state) {
    Measure(state, [](const Pool& p, size_t i) {
        // The pool keeps the larger number of each pair in a, so the answer is false at every
        // index.
        bool r = p.b[i] > p.a[i];
        benchmark::DoNotOptimize(r);
    });
}

void percentage_increase(benchmark::State& state) {
    Measure(state, [](const Pool& p, size_t i) {
        BigNumber r = BigNumber::PercentageIncrease(p.a[i], p.percentages[i]);
        benchmark::DoNotOptimize(r);
    });
}

void float_constructor(benchmark::State& state) {
    Measure(state, [](const Pool& p, size_t i) {
        BigNumber r(p.values[i], p.postfixes[i]);
        benchmark::DoNotOptimize(r);
    });
}

void to_string(benchmark::State& state) {
    Measure(state, [](const Pool& p, size_t i) {
        std::string s = p.a[i].ToString();
        benchmark::DoNotOptimize(s.data());
    });
}

// Into a buffer that is reused, as a text widget refresh does.
void append_text(benchmark::State& state) {
    std::string buffer;
    // Reserved before Measure() reads the counter, so this allocation stays out of the figure.
    buffer.reserve(64);
    Measure(state, [&buffer](const Pool& p, size_t i) {
        // clear() keeps the capacity; without it AppendTo would lengthen the text on every
        // iteration and force the buffer to grow.
        buffer.clear();
        MoneyParser::AppendTo(buffer, p.a[i], {});
        benchmark::DoNotOptimize(buffer.data());
    });
}

BENCHMARK(add);
BENCHMARK(sub);
BENCHMARK(mul);
BENCHMARK(div);
BENCHMARK(compare);
BENCHMARK(percentage_increase);
BENCHMARK(float_constructor);
BENCHMARK(to_string);
BENCHMARK(append_text);

} // namespace

BENCHMARK_MAIN();
