// The balance simulator's speed: game seconds played per second of wall time, with every frame run
// and with the quiet frames skipped. A scenario is one whole run of `thornvale play`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <sstream>
#include <string>

#include "tools/play/Driver.hpp"
#include "tools/play/Strategy.hpp"

namespace {

struct Scenario {
    const char* strategy;
    double hours;
    const char* away; // "" for none
    bool skip;
    bool sealAutosaves;
    FactionType faction = FactionType::Orc;
};

void Play(benchmark::State& state, Scenario scenario) {
    // As thornvale play does: the encoded record's blocks stay on the heap between autosaves.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    double game = 0, wall = 0, run = 0, skipped = 0;
    for (auto _ : state) {
        Play::RunOptions options;
        options.faction = scenario.faction;
        options.hours = scenario.hours;
        options.session.skip = scenario.skip;
        options.session.sealAutosaves = scenario.sealAutosaves;
        if (*scenario.away) {
            std::string error;
            options.away = *Play::ParseSchedule(scenario.away, error);
        }
        auto strategy = Play::MakeStrategy(scenario.strategy);
        std::ostringstream out;
        const auto start = std::chrono::steady_clock::now();
        Play::Driver driver(options, *strategy, out);
        if (!driver.Run()) {
            state.SkipWithError(driver.Error().c_str());
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += driver.GetSession().Clock();
        run += static_cast<double>(driver.GetSession().FramesRun());
        skipped += static_cast<double>(driver.GetSession().FramesSkipped());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_seconds_per_second"] = game / wall;
    state.counters["frames_run"] = run / n;
    state.counters["frames_skipped"] = skipped / n;
}

// The machine is shared: the best of a few runs is the simulator's own speed.
void Register(const char* name, Scenario s, int repetitions) {
    benchmark::RegisterBenchmark(name, Play, s)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

} // namespace

int main(int argc, char** argv) {
    // A day of the greedy bot tapping five times a second for the first hour.
    Register("GreedyDay/EveryFrame", {"greedy", 24, "", false, false}, 3);
    Register("GreedyDay/Skipped", {"greedy", 24, "", true, false}, 5);
    // The same with every autosave sealed by AES and Base64, as the browser does.
    Register("GreedyDay/Skipped/SealedAutosaves", {"greedy", 24, "", true, true}, 5);
    // The Orc's talents and upgrades give its auto-tapper about ten taps a second, each a frame to
    // run; the Human's day has none.
    Register("GreedyDay/Human/EveryFrame", {"greedy", 24, "", false, false, FactionType::Human}, 3);
    Register("GreedyDay/Human/Skipped", {"greedy", 24, "", true, false, FactionType::Human}, 5);
    // Three days of the idle bot, away eight hours a night.
    Register("IdleThreeNights/Skipped", {"idle", 72, "16h-play,8h-away", true, false}, 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
