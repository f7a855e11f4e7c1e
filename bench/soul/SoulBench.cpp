// A soul travel and a faction reload in the real main scene, with every catalogue of the game and a
// record as full as a long game makes it (every level table, every achievement, artefact and shop
// boost, flags, currencies).
// The travel is timed from the press to the faction choice on screen. The reload waits about 4.75 s
// of game time between its steps; those waits cost nothing but frames, so the reload is timed over
// all its frames and the same number of frames of a game doing nothing behind the loading window
// is timed too: the difference is the reload's own work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Log.hpp"
#include "game/artefacts/ArtefactCatalogue.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/soul/SoulData.hpp"
#include "game/soul/SoulWindow.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace {

constexpr double Frame = 1.0 / 60;

// A player deep into the game: every level of every faction's tables, every achievement tier and
// flag, every artefact and shop boost, and the gold of a soul travel.
PlayerData FullRecord() {
    PlayerData d;
    d.Faction = FactionType::Human;
    d.Soul = BigNumber{3};
    for (auto* lists : {&d.Upgrades, &d.FactionUpgrades, &d.Units, &d.Skills})
        for (UpgradesWrapper& list : *lists)
            for (std::size_t i = 0; i < list.data.size(); ++i)
                list.data[i].data = BigNumber::From(static_cast<std::int64_t>(1000 + i * 37));
    for (std::size_t i = 0; i < d.BuildingsCount.size(); ++i)
        d.BuildingsCount[i].data = BigNumber::From(static_cast<std::int64_t>(50'000 + i * 1000));
    for (std::size_t i = 0; i < d.Achievements.size(); ++i)
        d.Achievements[i].progress = 1;
    // Every artefact owned and enchanted, every shop boost tier bought: the reload puts them back.
    for (const Artefact& a : ArtefactCatalogue::Get().Artefacts())
        d.Artefacts.push_back({a.Id, BigNumber{20}, false});
    d.ShopBoosts.fill(true);
    for (const char* f : {"tapCount", "earnedMoney", "goddessCoinCount", "totalProduction", "soulTravel",
                          "soulAbandon", "humanPlayCount", "elfPlayCount", "undeadPlayCount", "orcPlayCount"})
        d.Flags.push_back({f, BigNumber(123, BigNumberPostfix::M)});
    for (auto& c : d.Currencies)
        c.Value = BigNumber(500, BigNumberPostfix::B);
    d.Currencies[static_cast<std::size_t>(CurrencyType::NormalCoin)].Value =
        SoulData::Get().GetTravelCost(d.Soul) + BigNumber(1, BigNumberPostfix::T);
    d.FirstPlay = false;
    return d;
}

class Playing {
public:
    Playing() {
        Engine::Log::SetSink(&_quiet);
        PrivacyConsent::Reset();
        Testing::HeadlessHost::Options options;
        options.frameTime = Frame;
        host = std::make_unique<Testing::HeadlessHost>(options);
        host->preferences.Put(PrivacyConsent::PolicyPrefsKey(),
                              R"({"advertising":2,"wasConsentShown":true})");
        host->preferences.Put(Player::GameKey,
                              SaveCodec::Encode(FullRecord(), host->crypto, host->device.identifier));
        scene = ::Game::BuildMainScene(host->Runtime());
        host->StepUntil(
            [this] {
                return scene.loadManager->isGameLoaded && !FactionManager::Existing()->IsLoadingWorld();
            },
            15);
        scene.soulWindow->OpenWindow();
        host->Advance(0.5);
    }
    ~Playing() {
        scene = {};
        host.reset();
        PrivacyConsent::Reset();
        Engine::Log::SetSink(nullptr);
    }
    bool ChoiceOpen() const { return scene.factionSelectWindow->IsOpen(); }

    std::unique_ptr<Testing::HeadlessHost> host;
    ::Game::MainScene scene;

private:
    class Quiet : public Engine::ILogSink {
        void Write(Engine::LogLevel, std::string_view) override {}
    } _quiet;
};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void SoulTravel(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Playing>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game->scene.soulWindow->SoulTravel();
        game->host->Step(); // the frame that puts the faction choice on screen
        total += Seconds(start);
        state.PauseTiming();
        if (!game->ChoiceOpen() && !game->host->StepUntil([&] { return game->ChoiceOpen(); }, 1))
            state.SkipWithError("the travel did not end on the faction choice");
        game.reset();
        state.ResumeTiming();
    }
    state.counters["travel_ms"] = 1000 * total / static_cast<double>(state.iterations());
}

void FactionReload(benchmark::State& state) {
    double reload = 0, idle = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Playing>();
        game->scene.soulWindow->SoulTravel();
        game->host->StepUntil([&] { return game->ChoiceOpen(); }, 2);
        UI::Windows::FactionSelectWindow& choice = *game->scene.factionSelectWindow;
        state.ResumeTiming();
        // The whole reload, frame by frame.
        auto start = std::chrono::steady_clock::now();
        choice.SetFaction(FactionType::Elf);
        int n = 0;
        while (choice.IsReloading() || choice.GetState() != UI::UIWindow::State::Closed) {
            game->host->Step();
            ++n;
        }
        reload += Seconds(start);
        // As many frames of the same game doing nothing behind the loading window.
        game->scene.ui.loadingWindow->OpenWindow();
        start = std::chrono::steady_clock::now();
        game->host->Step(n);
        idle += Seconds(start);
        frames += n;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["reload_ms"] = 1000 * reload / runs;
    state.counters["idle_frames_ms"] = 1000 * idle / runs;
    state.counters["work_ms"] = 1000 * (reload - idle) / runs;
    state.counters["frames"] = frames / runs;
}

} // namespace

BENCHMARK(SoulTravel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(FactionReload)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
