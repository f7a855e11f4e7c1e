// The army's hot paths: the statistics over a full list of 32 unit types with counts far past any
// integer, the expedition view's refresh (every 0.9 s while it shows), and the unit window's
// refresh on a gold change, with the view ops each emits.
#include <benchmark/benchmark.h>

#include "engine/Log.hpp"
#include "game/army/Army.hpp"
#include "game/army/Expeditions.hpp"
#include "game/army/UnitWindow.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace {

struct Quiet : Engine::ILogSink {
    void Write(Engine::LogLevel, std::string_view) override {}
};

// The game loaded for an Orc player with 500 grunts and a key, its unit window open.
class Game {
public:
    Game() {
        Engine::Log::SetSink(&quiet);
        PrivacyConsent::Reset();
        PlayerData data;
        data.Faction = FactionType::Orc;
        data.Units[static_cast<std::size_t>(FactionType::Orc)].data[0].data = BigNumber{500};
        data.Currencies[static_cast<std::size_t>(CurrencyType::ExpeditionKey)].Value = BigNumber::one;
        host.preferences.Put(PrivacyConsent::PolicyPrefsKey(), R"({"advertising":2,"wasConsentShown":true})");
        host.preferences.Put(Player::GameKey, SaveCodec::Encode(data, host.crypto, host.device.identifier));
        scene = Game::Build(host);
        host.StepUntil([&] { return scene.loadManager->isGameLoaded; }, 10);
        scene.unitWindow->OpenWindow();
        host.Advance(0.5);
    }
    ~Game() { Engine::Log::SetSink(nullptr); }

    static ::Game::MainScene Build(Testing::HeadlessHost& h) { return ::Game::BuildMainScene(h.Runtime()); }

    Quiet quiet;
    Testing::HeadlessHost host{Options()};
    ::Game::MainScene scene;

private:
    static Testing::HeadlessHost::Options Options() {
        Testing::HeadlessHost::Options o;
        o.frameTime = 1.0 / 32;
        return o;
    }
};

void BM_SetArmyStats(benchmark::State& state) {
    Quiet quiet;
    Engine::Log::SetSink(&quiet);
    Testing::HeadlessHost host;
    Player& player = *Player::Instance();
    player.Data.Faction = FactionType::Human;
    std::vector<Unit> units(Unit::MaxUnits);
    for (int id = 0; id < Unit::MaxUnits; ++id) {
        Unit& u = units[static_cast<std::size_t>(id)];
        u.Id = static_cast<std::int16_t>(id);
        u.Faction = FactionType::Human;
        // Every third statistic negative, so the sums cross zero both ways.
        for (int s = 0; s < UnitStatCount; ++s)
            u.DefaultStatistics[static_cast<std::size_t>(s)] =
                static_cast<float>(((id + s) % 3 == 0 ? -1 : 1) * (1 + 31 * id * (s + 1)));
        // Counts from 10^3 up to about 10^36.
        BigNumber count;
        count.Add(static_cast<std::int16_t>(1 + 29 * id), static_cast<BigNumberPostfix>(1 + id % 12));
        player.Data.Units[static_cast<std::size_t>(FactionType::Human)]
            .data[static_cast<std::size_t>(id)]
            .data = count;
    }
    for (auto _ : state) {
        Army::SetArmyStats(player, units);
        benchmark::DoNotOptimize(player.ArmyStats);
    }
    state.counters["units"] = Unit::MaxUnits;
    Engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_SetArmyStats)->Unit(benchmark::kNanosecond);

void BM_ExpeditionRefresh(benchmark::State& state) {
    Game game;
    auto& section = *game.scene.unitWindow->expeditionSection;
    game.scene.unitWindow->SetSection(UI::Windows::UnitWindow::ExpeditionSectionName);
    Expeditions::SendArmy(0);
    section.RefreshExpeditionSection();
    auto& ops = game.host.Runtime().Ops();
    ops.Clear();
    std::size_t emitted = 0;
    std::int64_t refreshes = 0;
    Affect& timer = game.scene.player->Data.Affects.front();
    for (auto _ : state) {
        // A second goes by between two refreshes, as it does while the view shows.
        timer.duration = 100 + static_cast<std::int32_t>(refreshes % 700);
        section.inProgressSection->RefreshProgress();
        ++refreshes;
        emitted += ops.Count();
        ops.Clear();
    }
    state.counters["ops_per_refresh"] = static_cast<double>(emitted) / static_cast<double>(refreshes);
}
BENCHMARK(BM_ExpeditionRefresh)->Unit(benchmark::kNanosecond);

// The unit window open on its list: gold that crosses no price redraws nothing of it.
void BM_UnitWindowGoldChange(benchmark::State& state) {
    Game game;
    auto& ops = game.host.Runtime().Ops();
    GameManager& gm = *game.scene.gameManager;
    gm.AddCurrency(BigNumber::zero, CurrencyType::NormalCoin);
    ops.Clear();
    std::size_t emitted = 0;
    std::int64_t changes = 0;
    for (auto _ : state) {
        // 0 to 999 gold: the gold text changes every time, the grunt's price (510) is crossed once.
        if (changes % 1000 == 0) game.scene.player->SetCurrency(BigNumber::zero, CurrencyType::NormalCoin);
        gm.AddCurrency(BigNumber::one, CurrencyType::NormalCoin);
        ++changes;
        emitted += ops.Count();
        ops.Clear();
    }
    state.counters["rows"] = static_cast<double>(game.scene.unitWindow->unitSection->unitItemList.size());
    state.counters["ops_per_change"] = static_cast<double>(emitted) / static_cast<double>(changes);
}
BENCHMARK(BM_UnitWindowGoldChange)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
