// The engine's own cost per frame: 1,000 active components doing trivial work and 1,000 routines
// waiting, with every heap allocation counted so steady frames can be shown to allocate nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Runtime.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace {
std::atomic<long> g_allocations{0};
}

// The replacement pair below is malloc/free underneath; GCC cannot see that they match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct Worker : Engine::Component {
    int counter = 0;
    void Update() override { ++counter; }
};

struct Waiter : Engine::Component {
    Engine::Routine Wait() { co_await Engine::WaitForSeconds{1e9f}; }
};

void BM_Frame(benchmark::State& state) {
    Testing::HeadlessHost host;
    Engine::Runtime& rt = host.Runtime();
    Engine::GameObject& root = rt.CreateObject("Root");
    for (int i = 0; i < 1000; ++i)
        root.CreateChild("Worker").AddComponent<Worker>();
    auto* waiter = rt.CreateObject("Waiters").AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i)
        waiter->StartRoutine(waiter->Wait());
    for (int i = 0; i < 10; ++i)
        host.Step(); // warm up: Start calls, buffers grow to size
    long before = g_allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        rt.Frame(0.02);
        rt.Ops().Clear();
        ++frames;
    }
    long allocations = g_allocations.load() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["components"] = 1000;
    state.counters["waiting_routines"] = static_cast<double>(rt.ActiveRoutineCount());
}
// This machine is shared; the least of several runs is the engine's own cost, the median what a
// busy machine sees.
BENCHMARK(BM_Frame)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

} // namespace

BENCHMARK_MAIN();
