// Enchanting and gaining artefacts with the whole catalogue owned, in the real main scene with the
// artefact window's list made: what one tap on "Enchant" or one chest prize costs, points,
// production, flags and list included. Each figure checks that the points really moved.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "game/artefacts/ArtefactCatalogue.hpp"
#include "game/artefacts/ArtefactManager.hpp"
#include "game/artefacts/ArtefactWindow.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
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

// A Human player owning every artefact but the last of the catalogue (gained by the benchmark
// that needs it), with a few buildings so production is not zero, and the artefact list made.
class Game {
public:
    explicit Game(bool ownAll) {
        Engine::Log::SetSink(&quiet);
        PrivacyConsent::Reset();
        host.preferences.Put(PrivacyConsent::PolicyPrefsKey(), R"({"advertising":2,"wasConsentShown":true})");
        PlayerData data;
        data.Faction = FactionType::Human;
        data.BuildingsCount[0].data = BigNumber{200};
        data.BuildingsCount[3].data = BigNumber{50};
        const auto& catalogue = Catalogue();
        for (std::size_t i = 0; i < catalogue.size(); ++i)
            if (ownAll || i + 1 < catalogue.size())
                data.Artefacts.push_back({catalogue[i].Id, BigNumber::zero, false});
        host.preferences.Put(Player::GameKey, SaveCodec::Encode(data, host.crypto, host.device.identifier));
        scene = ::Game::BuildMainScene(host.Runtime());
        host.StepUntil([&] { return scene.loadManager->isGameLoaded; }, 10);
        host.PressKey("u");
        host.Click("UI/Taskbar/buttons/artifactsBtn");
        host.Advance(0.5);
        manager = ArtefactManager::Existing();
        window = UI::Windows::ArtefactWindow::Find();
        // The stored record held no bonus: put every bonus in, as the game would have.
        manager->RestoreArtefactBonuses();
        Coins();
    }
    ~Game() {
        PrivacyConsent::Reset();
        Engine::Log::SetSink(nullptr);
    }

    static const std::vector<Artefact>& Catalogue() { return ArtefactCatalogue::Get().Artefacts(); }
    void Coins() { scene.player->SetCurrency(BigNumber::From(1'000'000'000), CurrencyType::AncientCoin); }
    std::int64_t PointSum() const {
        std::int64_t sum = 0;
        for (std::int32_t p : scene.player->Data.Points)
            sum += p;
        return sum;
    }

    Quiet quiet;
    Testing::HeadlessHost host{HostOptions()};
    ::Game::MainScene scene;
    ArtefactManager* manager = nullptr;
    UI::Windows::ArtefactWindow* window = nullptr;
};

std::vector<std::int16_t> Usable(const Game& game) {
    std::vector<std::int16_t> ids;
    for (const Artefact& a : Game::Catalogue())
        if (a.IsUsableBy(game.scene.player->Data.Faction)) ids.push_back(a.Id);
    return ids;
}

// Levels back to 0 with the bonuses to match, and coins refilled; outside the timing.
void ResetLevels(Game& game) {
    Player& player = *game.scene.player;
    for (const Artefact& a : Game::Catalogue()) {
        player.SetArtefactBonus(a, false);
        for (auto& entry : player.Data.Artefacts)
            if (entry.id == a.Id) entry.levelData = BigNumber::zero;
        player.SetArtefactBonus(a, true);
    }
    game.Coins();
}

// One enchant, as the details panel's button pays for it: gates, price, level, points, flag.
void BM_Enchant(benchmark::State& state) {
    Game game(true);
    const std::vector<std::int16_t> ids = Usable(game);
    // One enchant first: it must move the points, or the figure means nothing.
    const std::int64_t before = game.PointSum();
    const bool moved = game.manager->EnchantArtefact(ids.front()) && game.PointSum() > before;
    ResetLevels(game);
    std::size_t next = 0;
    std::int64_t enchants = 0, refused = 0;
    for (auto _ : state) {
        if (!game.manager->EnchantArtefact(ids[next])) ++refused;
        ++enchants;
        if (++next == ids.size()) next = 0;
        // Every artefact one below the highest level: start again.
        if (enchants % static_cast<std::int64_t>(ids.size() * (Artefact::MaxLevel - 1)) == 0) {
            state.PauseTiming();
            ResetLevels(game);
            state.ResumeTiming();
        }
    }
    state.counters["owned"] = static_cast<double>(game.scene.player->Data.Artefacts.size());
    state.counters["refused"] = static_cast<double>(refused);
    state.counters["points_moved"] = moved ? 1 : 0;
}
BENCHMARK(BM_Enchant)->Unit(benchmark::kNanosecond);

// The same tap through the open details panel: the enchant and every text of the panel and its
// list item shown again.
void BM_EnchantFromDetails(benchmark::State& state) {
    Game game(true);
    const std::int16_t id = Usable(game).front();
    game.window->OpenTooltip(id, game.window->artefactItemList.front());
    const std::int64_t before = game.PointSum();
    game.window->artefactTooltip->AskDisenchant();
    const bool moved = game.PointSum() > before && game.window->artefactTooltip->levelValue->GetText() == "1";
    ResetLevels(game);
    game.window->artefactTooltip->RefreshProperties();
    int level = 0;
    for (auto _ : state) {
        game.window->artefactTooltip->AskDisenchant();
        if (++level == Artefact::MaxLevel - 1) {
            state.PauseTiming();
            ResetLevels(game);
            level = 0;
            state.ResumeTiming();
        }
    }
    state.counters["points_moved"] = moved ? 1 : 0;
}
BENCHMARK(BM_EnchantFromDetails)->Unit(benchmark::kNanosecond);

// Gaining the 40th artefact with 39 owned: the record, its level-0 bonus, the production it
// raises, the count flag and its new item in the list. Taken back outside the timing.
void BM_Gain(benchmark::State& state) {
    Game game(false);
    const Artefact& last = Game::Catalogue().back();
    Player& player = *game.scene.player;
    std::int64_t moved = 0;
    for (auto _ : state) {
        const std::int64_t before = game.PointSum();
        game.manager->GainArtefact(last);
        state.PauseTiming();
        moved += game.PointSum() != before ? 1 : 0;
        player.SetArtefactBonus(last, false);
        player.Data.Artefacts.pop_back();
        UI::Windows::ArtefactSmallItem* item = game.window->artefactItemList.back();
        game.window->artefactItemList.pop_back();
        game.host.Runtime().Destroy(item->Object());
        game.host.Runtime().Ops().Clear();
        state.ResumeTiming();
    }
    state.counters["owned_after"] = static_cast<double>(player.Data.Artefacts.size() + 1);
    state.counters["points_moved"] = static_cast<double>(moved) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Gain)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
