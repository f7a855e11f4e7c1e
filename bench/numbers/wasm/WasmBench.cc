// ns per operation of our number type built as WebAssembly. One JSON line per operation:
// {"op", "ns", "allocs_per_op"}. (A .cc file: the native benchmark takes every .cpp of this folder.)
#include "bench/numbers/AllocationCounter.hpp"
#include "bench/numbers/Workload.hpp"
#include "game/numbers/MoneyParser.hpp"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Bench::kPoolSize;
using Clock = std::chrono::steady_clock;

uint64_t g_sink = 0;

// Best of seven samples of at least 100 ms, each a whole number of passes over the pool.
template <typename Pass> void Measure(const char* op, Pass pass) {
    for (int i = 0; i < 20; ++i)
        pass();
    double best = 1e30;
    uint64_t allocations = 0;
    uint64_t operations = 0;
    for (int sample = 0; sample < 7; ++sample) {
        const uint64_t before = Bench::Allocations();
        const auto start = Clock::now();
        uint64_t rounds = 0;
        std::chrono::nanoseconds elapsed{};
        do {
            pass();
            ++rounds;
            elapsed = Clock::now() - start;
        } while (elapsed < std::chrono::milliseconds(100));
        allocations += Bench::Allocations() - before;
        operations += rounds * kPoolSize;
        const double ns = static_cast<double>(elapsed.count()) / static_cast<double>(rounds * kPoolSize);
        if (ns < best) best = ns;
    }
    std::printf("{\"op\": \"%s\", \"ns\": %.3f, \"allocs_per_op\": %.6f}\n", op, best,
                static_cast<double>(allocations) / static_cast<double>(operations));
}

// Keeps a result alive so the operation cannot be dropped.
void Keep(const BigNumber& n) {
    g_sink += static_cast<uint64_t>(n.Array()[0] ^ n.Array()[12]);
}

} // namespace

int main() {
    const Bench::Pool& p = Bench::GetPool();
    Measure("add", [&] {
        for (size_t i = 0; i < kPoolSize; ++i)
            Keep(p.a[i] + p.b[i]);
    });
    Measure("sub", [&] {
        for (size_t i = 0; i < kPoolSize; ++i)
            Keep(p.a[i] - p.b[i]);
    });
    Measure("mul", [&] {
        for (size_t i = 0; i < kPoolSize; ++i)
            Keep(p.x[i] * p.y[i]);
    });
    Measure("div", [&] {
        for (size_t i = 0; i < kPoolSize; ++i)
            Keep(p.a[i] / p.b[i]);
    });
    Measure("compare", [&] {
        for (size_t i = 0; i < kPoolSize; ++i)
            g_sink += p.b[i] > p.a[i] ? 1 : 0;
    });
    Measure("percentage_increase", [&] {
        for (size_t i = 0; i < kPoolSize; ++i)
            Keep(BigNumber::PercentageIncrease(p.a[i], p.percentages[i]));
    });
    Measure("float_constructor", [&] {
        for (size_t i = 0; i < kPoolSize; ++i)
            Keep(BigNumber(p.values[i], p.postfixes[i]));
    });
    Measure("to_string", [&] {
        for (size_t i = 0; i < kPoolSize; ++i)
            g_sink += p.a[i].ToString().size();
    });
    std::fprintf(stderr, "checksum %llu\n", static_cast<unsigned long long>(g_sink));
    return 0;
}
