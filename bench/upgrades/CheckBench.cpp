// The periodic check of the upgrade window (every 3 seconds, window open or not) in the main scene
// with the whole catalogue and every building at level 100, so every building upgrade is
// obtainable. Reports the time of a check that finds nothing new (the usual case) and of one that
// finds one new upgrade, with the view ops each emits and how many nodes outside the new row,
// the badge and the popup they touch (none: a check changes only what changed).
#include <benchmark/benchmark.h>

#include <set>

#include "engine/Log.hpp"
#include "engine/ViewOps.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/upgrades/UpgradeWindow.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace {

// The node ids the ops of a buffer touch.
std::set<std::uint32_t> Touched(const Engine::ViewOpWriter& ops) {
    using Engine::ViewOp;
    std::set<std::uint32_t> ids;
    Engine::ViewOpReader r(ops.Bytes().data(), ops.Bytes().size());
    while (!r.AtEnd() && r.Ok()) {
        const auto op = static_cast<ViewOp>(r.U8());
        ids.insert(r.U32());
        switch (op) {
        case ViewOp::Create:
            r.U32(), r.U32(), r.Str(), r.Str();
            break;
        case ViewOp::Destroy:
            break;
        case ViewOp::SetActive:
        case ViewOp::SetInteractable:
        case ViewOp::SetHitTest:
        case ViewOp::SetFocus:
            r.U8();
            break;
        case ViewOp::SetText:
        case ViewOp::SetSprite:
        case ViewOp::SetInputValue:
        case ViewOp::SetName:
            r.Str();
            break;
        case ViewOp::SetColor:
        case ViewOp::SetSibling:
            r.U32();
            break;
        case ViewOp::SetFill:
        case ViewOp::SetRotation:
            r.F32();
            break;
        case ViewOp::Reparent:
            r.U32(), r.U32();
            break;
        case ViewOp::SetPosition:
        case ViewOp::SetSize:
            r.F32(), r.F32();
            break;
        case ViewOp::PlayClip:
            r.Str(), r.F32(), r.F32(), r.U8();
            break;
        case ViewOp::SetParam:
            r.Str(), r.F32();
            break;
        case ViewOp::SetClass:
            r.Str(), r.U8();
            break;
        case ViewOp::SetLine: {
            r.F32(), r.U8();
            const std::uint32_t n = r.U32();
            for (std::uint32_t i = 0; i < n; ++i)
                r.F32(), r.F32();
            break;
        }
        case ViewOp::SetAttr:
            r.Str(), r.Str();
            break;
        }
    }
    return ids;
}

void Subtree(const Engine::GameObject& o, std::set<std::uint32_t>& out) {
    out.insert(o.Id());
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        Subtree(*o.Child(i), out);
}

class Game {
public:
    explicit Game(bool windowOpen) {
        Engine::Log::SetSink(&quiet);
        PrivacyConsent::Reset();
        Testing::HeadlessHost::Options options;
        options.frameTime = 1.0 / 32;
        host = std::make_unique<Testing::HeadlessHost>(options);
        PlayerData data;
        data.Faction = FactionType::Human;
        data.FirstPlay = false;
        for (auto& level : data.BuildingsCount)
            level.data = BigNumber{100};
        host->preferences.Put(PrivacyConsent::PolicyPrefsKey(),
                              R"({"advertising":2,"wasConsentShown":true})");
        host->preferences.Put(Player::GameKey,
                              SaveCodec::Encode(data, host->crypto, host->device.identifier));
        scene = ::Game::BuildMainScene(host->Runtime());
        host->StepUntil([this] { return scene.loadManager->isGameLoaded; }, 10);
        if (windowOpen) {
            scene.upgradeWindow->OpenWindow();
            host->Advance(0.5);
        }
        // Every obtainable upgrade has its row: what a running game has after its first checks.
        Check();
        host->Step();
        host->Runtime().Ops().Clear();
    }
    ~Game() {
        scene = {};
        host.reset();
        Engine::Log::SetSink(nullptr);
    }
    void Check() { scene.ui.userInterface->CheckForUIUpdates(); }
    UI::Windows::NormalUpgradeSection& section() { return *scene.upgradeWindow->normalUpgradeSection; }

    struct Quiet : Engine::ILogSink {
        void Write(Engine::LogLevel, std::string_view) override {}
    } quiet;
    std::unique_ptr<Testing::HeadlessHost> host;
    ::Game::MainScene scene;
};

void BM_CheckFindingNothingNew(benchmark::State& state) {
    Game game(state.range(0) != 0);
    auto& ops = game.host->Runtime().Ops();
    std::size_t opsTotal = 0;
    std::int64_t checks = 0;
    for (auto _ : state) {
        game.Check();
        opsTotal += ops.Count();
        ops.Clear();
        ++checks;
    }
    state.counters["window_open"] = static_cast<double>(state.range(0));
    state.counters["rows"] = static_cast<double>(game.section().upgradeList.size());
    state.counters["ops_per_check"] = static_cast<double>(opsTotal) / static_cast<double>(checks);
}
BENCHMARK(BM_CheckFindingNothingNew)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Before each check the newest row goes (its upgrade counts as not yet offered), so every check
// makes exactly one row.
void BM_CheckFindingOneNewUpgrade(benchmark::State& state) {
    Game game(state.range(0) != 0);
    auto& ops = game.host->Runtime().Ops();
    auto& section = game.section();
    std::size_t opsTotal = 0;
    std::size_t outside = 0;
    std::int64_t checks = 0;
    Engine::GameObject* badge = section.upgradeNotify;
    Engine::GameObject* popup = &section.popupNotify->Object();
    for (auto _ : state) {
        state.PauseTiming();
        UI::Windows::UpgradeItem* last = section.upgradeList.back();
        section.upgradeList.pop_back();
        section.createdUpgradesList.erase(std::find(section.createdUpgradesList.begin(),
                                                    section.createdUpgradesList.end(), last->myUpgrade));
        game.host->Runtime().Destroy(last->Object());
        ops.Clear();
        state.ResumeTiming();

        game.Check();

        state.PauseTiming();
        opsTotal += ops.Count();
        std::set<std::uint32_t> allowed;
        Subtree(section.upgradeList.back()->Object(), allowed);
        Subtree(*badge, allowed);
        Subtree(*popup, allowed);
        for (std::uint32_t id : Touched(ops))
            if (!allowed.count(id)) ++outside;
        ops.Clear();
        ++checks;
        state.ResumeTiming();
    }
    state.counters["window_open"] = static_cast<double>(state.range(0));
    state.counters["ops_per_check"] = static_cast<double>(opsTotal) / static_cast<double>(checks);
    state.counters["nodes_touched_outside_new_row"] = static_cast<double>(outside);
}
BENCHMARK(BM_CheckFindingOneNewUpgrade)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
