// The shop with its whole catalogue in the real main scene: what its first opening costs (every row
// made and shown), what any later opening costs, and what one purchase costs, the record's write
// included. Each figure checks that the work it times really happened.
#include <benchmark/benchmark.h>

#include "engine/Log.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopWindow.hpp"
#include "game/shop/ShopWindowPrefab.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace {

struct Quiet : Engine::ILogSink {
    void Write(Engine::LogLevel, std::string_view) override {}
};

Testing::HeadlessHost::Options HostOptions() {
    Testing::HeadlessHost::Options o;
    o.frameTime = 1.0 / 32;
    return o;
}

std::size_t CatalogueSize() {
    std::size_t n = 0;
    for (int c = 0; c < static_cast<int>(ShopCategories::Max); ++c)
        n += ShopCatalogue::Get().Items().GetShopItemInCategory(static_cast<ShopCategories>(c)).size();
    return n;
}

// A Human player with gems and production, the game loaded and the lessons over.
class Game {
public:
    Game() {
        Engine::Log::SetSink(&quiet);
        PrivacyConsent::Reset();
        host.preferences.Put(PrivacyConsent::PolicyPrefsKey(), R"({"advertising":2,"wasConsentShown":true})");
        PlayerData data;
        data.Faction = FactionType::Human;
        data.FirstPlay = false;
        data.BuildingsCount[0].data = BigNumber{200};
        data.Currencies[static_cast<std::size_t>(CurrencyType::Gem)].Value = BigNumber::From(999999);
        host.preferences.Put(Player::GameKey, SaveCodec::Encode(data, host.crypto, host.device.identifier));
        scene = ::Game::BuildMainScene(host.Runtime());
        host.StepUntil([&] { return scene.loadManager->isGameLoaded; }, 10);
        host.PressKey("u");
        host.Step();
        window = UI::Windows::ShopWindow::Find();
    }
    ~Game() {
        PrivacyConsent::Reset();
        Engine::Log::SetSink(nullptr);
    }
    std::size_t Rows() const {
        std::size_t n = 0;
        for (const auto& c : window->itemShopSection->categories)
            n += c.categoryItems.size();
        return n;
    }

    Quiet quiet;
    Testing::HeadlessHost host{HostOptions()};
    ::Game::MainScene scene;
    UI::Windows::ShopWindow* window = nullptr;
};

// The first opening: a fresh shop window is made and opened, every catalogue row and gem pack row
// built and set up from the record, and the frame that shows it run. Thrown away outside the timing.
void BM_FirstOpening(benchmark::State& state) {
    Game game;
    Engine::GameObject& windows = game.scene.ui.windows->Object();
    std::size_t rows = 0;
    for (auto _ : state) {
        UI::Windows::ShopWindow* fresh = nullptr;
        {
            Engine::Runtime::BuildScope scope(game.host.Runtime());
            fresh = &UI::Prefabs::BuildShopWindow(windows);
        }
        fresh->OpenWindow();
        game.host.Step();
        state.PauseTiming();
        rows = 0;
        for (const auto& c : fresh->itemShopSection->categories)
            rows += c.categoryItems.size();
        game.host.Runtime().Destroy(fresh->Object());
        game.host.Step();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["catalogue"] = static_cast<double>(CatalogueSize());
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMicrosecond);

// A later opening: the shown page's rows refreshed from the record, the gem prices and the advert
// texts, and the frame that shows it.
void BM_Opening(benchmark::State& state) {
    Game game;
    game.window->OpenWindow();
    game.host.Advance(0.5);
    game.window->CloseWindow();
    game.host.Advance(0.5);
    int opened = 0;
    for (auto _ : state) {
        game.window->OpenWindow();
        game.host.Step();
        state.PauseTiming();
        opened += game.window->Object().ActiveSelf() ? 1 : 0;
        game.host.Advance(0.3);
        game.window->CloseWindow();
        game.host.Advance(0.3);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(game.Rows());
    state.counters["opened"] = static_cast<double>(opened) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Opening)->Unit(benchmark::kMicrosecond);

// One purchase from the open shop's row: the boost tier's flag and points, the production, the
// price, the buttons of the page and the record written. Undone outside the timing. The same with
// the write held shows how much of it is the record's write.
void BuyBoostTier(benchmark::State& state, bool write) {
    Game game;
    // Without the write: what the purchase itself costs, the rest is the record's encryption.
    if (!write) game.scene.player->HoldWritesWhile([] { return true; });
    game.window->OpenWindow();
    game.host.Advance(0.5);
    game.window->ShowPage(static_cast<int>(ShopCategories::Boosts));
    ShopManager& manager = *ShopManager::Existing();
    auto* boost = dynamic_cast<ShopBoost*>(manager.ShopItemHolder().Find("production"));
    UI::Windows::ShopItemUI* row = game.window->itemShopSection->RowOf(boost);
    Player& player = *game.scene.player;
    const std::vector<std::int32_t> points = player.Data.Points;
    std::int64_t bought = 0;
    for (auto _ : state) {
        row->BuyShopItem();
        state.PauseTiming();
        bought += player.IsShopBoostObtained(boost->TierProto.front().Id) ? 1 : 0;
        player.Data.ShopBoosts = {};
        player.Data.Points = points;
        player.SetCurrency(BigNumber::From(999999), CurrencyType::Gem);
        game.host.Runtime().Ops().Clear();
        state.ResumeTiming();
    }
    state.counters["bought"] = static_cast<double>(bought) / static_cast<double>(state.iterations());
}
void BM_BuyBoostTier(benchmark::State& state) {
    BuyBoostTier(state, true);
}
BENCHMARK(BM_BuyBoostTier)->Unit(benchmark::kMicrosecond);
void BM_BuyBoostTierWithoutTheWrite(benchmark::State& state) {
    BuyBoostTier(state, false);
}
BENCHMARK(BM_BuyBoostTierWithoutTheWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
