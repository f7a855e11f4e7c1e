// A currency change with the whole interface built: the ledger, the currency display and the
// refresh routes of the windows that depend on gold. The windows of later features are stood in
// for by plain windows with rows of buy buttons, refreshed as those windows refresh theirs (a
// button is interactable while the player can pay its price). Reports the time per change and the
// view ops it emits, which must be only those of what changed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/scene/Wiring.hpp"
#include "game/tutorial/TutorialPrefabs.hpp"
#include "game/ui/BasicWindow.hpp"
#include "game/ui/prefabs/Interface.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace {

constexpr int RowsPerWindow = 20;

// One window's rows: a buy button per row with its price.
struct Rows {
    std::vector<Engine::Button*> buttons;
    std::vector<BigNumber> prices;
};

class Scene {
public:
    explicit Scene(int windows) {
        Engine::Log::SetSink(&quiet);
        player = Player::Instance();
        gameManager = GameManager::Instance();
        ui = UI::BuildInterface(host.Runtime(), {false});
        const UI::Prefabs::Tutorial tutorial = UI::Prefabs::BuildTutorial(host.Runtime(), ui);
        Game::Wiring::ConnectManagers(*player, *gameManager);
        Game::Wiring::ConnectInterface(*gameManager, ui);
        Game::Wiring::ConnectTutorial(*gameManager, ui, tutorial);
        const UI::RefreshRoute routes[] = {
            UI::RefreshRoute::UpgradeItems, UI::RefreshRoute::UnitItems, UI::RefreshRoute::BuildingBuyButtons,
            UI::RefreshRoute::SoulButtons, UI::RefreshRoute::SkillUpgradeButtons};
        rows.resize(static_cast<std::size_t>(windows));
        for (int w = 0; w < windows; ++w) {
            Rows& r = rows[static_cast<std::size_t>(w)];
            Engine::GameObject* windowObject = nullptr;
            {
                Engine::Runtime::BuildScope scope(host.Runtime());
                auto& window = UI::Prefabs::BuildWindow<UI::Windows::BasicWindow>(ui.windows->Object());
                Engine::GameObject& o = window.Object();
                o.SetName("Window[" + std::to_string(w) + "]");
                o.SetActive(true); // open: its refreshes run
                for (int i = 0; i < RowsPerWindow; ++i) {
                    Engine::GameObject& row = o.CreateChild("Item[" + std::to_string(i) + "]");
                    r.buttons.push_back(row.CreateChild("buyButton").AddComponent<Engine::Button>());
                    // Prices spread over the gold range the loop below walks through.
                    r.prices.push_back(BigNumber::From(50 + 97 * i + 13 * w));
                }
                windowObject = &o;
            }
            ui.userInterface->RegisterRefresh(routes[w % 5], *windowObject, [this, &r] {
                const BigNumber& gold = player->GetCurrencyValue(CurrencyType::NormalCoin);
                for (std::size_t i = 0; i < r.buttons.size(); ++i)
                    r.buttons[i]->SetInteractable(gold >= r.prices[i]);
            });
        }
        host.Step();
    }

    ~Scene() { Engine::Log::SetSink(nullptr); }

    // Set-up lines (singletons made, windows registering) are not part of the figure.
    struct Quiet : Engine::ILogSink {
        void Write(Engine::LogLevel, std::string_view) override {}
    } quiet;
    Testing::HeadlessHost host;
    Player* player = nullptr;
    GameManager* gameManager = nullptr;
    UI::Interface ui;
    std::vector<Rows> rows;
};

void Measure(benchmark::State& state, int windows, const BigNumber& step) {
    Scene scene(windows);
    auto& ops = scene.host.Runtime().Ops();
    // The first refresh sets every button from its built state; that is set-up, not a change.
    scene.gameManager->AddCurrency(BigNumber::zero, CurrencyType::NormalCoin);
    ops.Clear();
    std::size_t opsTotal = 0;
    std::int64_t changes = 0;
    for (auto _ : state) {
        scene.gameManager->AddCurrency(step, CurrencyType::NormalCoin);
        ++changes;
        // Gold walks 0..2,999 again and again, so the buttons flip at their prices.
        if (changes % 3000 == 0) {
            scene.player->SetCurrency(BigNumber::zero, CurrencyType::NormalCoin);
            scene.gameManager->AddCurrency(BigNumber::zero, CurrencyType::NormalCoin);
        }
        opsTotal += ops.Count();
        ops.Clear();
    }
    state.counters["windows"] = windows;
    state.counters["ops_per_change"] = static_cast<double>(opsTotal) / static_cast<double>(changes);
}

void BM_GoldChange(benchmark::State& state) {
    Measure(state, static_cast<int>(state.range(0)), BigNumber::one);
}
// Every window of the game that refreshes on gold, and then twice as many rows as it has.
BENCHMARK(BM_GoldChange)->Arg(0)->Arg(5)->Arg(10)->Unit(benchmark::kNanosecond);

// A change that leaves every figure as it was emits nothing.
void BM_UnchangedGold(benchmark::State& state) {
    Measure(state, 10, BigNumber::zero);
}
BENCHMARK(BM_UnchangedGold)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
