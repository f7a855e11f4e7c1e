// The skills in the main scene, with a window of all 14 skills of the catalogue (made faction-free
// so that one player has them all), every one learned: a cast, and what the window does every
// 0.9 s while 13 cooldowns and 9 active times run (each row's cooldown, each icon's time left).
// Reports the time and the view ops each emits.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Log.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "game/skills/ActiveSkillIcon.hpp"
#include "game/skills/ResetCooldownSkill.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillWindow.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace {

// The shipped catalogue with every skill moved to the faction-free table (ids 0..13).
std::shared_ptr<SkillCatalogue> AllSkillsForOnePlayer() {
    Data::Reader shipped(SkillCatalogue::File);
    Data::Json root = shipped.Root();
    int id = 0;
    for (auto& skill : root["skills"]) {
        skill["faction"] = "None";
        skill["id"] = id++;
    }
    root.erase("retiredIds");
    Data::Reader reader(SkillCatalogue::File, root.dump());
    auto catalogue = std::make_shared<SkillCatalogue>(SkillCatalogue::Read(reader));
    if (!catalogue->Ok()) std::abort();
    return catalogue;
}

struct Quiet : Engine::ILogSink {
    void Write(Engine::LogLevel, std::string_view) override {}
};

class Game {
public:
    Game() {
        Engine::Log::SetSink(&quiet);
        PrivacyConsent::Reset();
        host.preferences.Put(PrivacyConsent::PolicyPrefsKey(), R"({"advertising":2,"wasConsentShown":true})");
        PlayerData data;
        data.Faction = FactionType::Human;
        data.FirstPlay = false;
        for (int b = 0; b < 10; ++b)
            data.BuildingsCount[static_cast<std::size_t>(b)].data = BigNumber{50};
        host.preferences.Put(Player::GameKey, SaveCodec::Encode(data, host.crypto, host.device.identifier));
        scene = ::Game::BuildMainScene(host.Runtime());
        host.StepUntil([&] { return scene.loadManager->isGameLoaded; }, 20);
        scene.skillManager->UseCatalogue(AllSkillsForOnePlayer());
        Player& player = *scene.player;
        player.SetPoint(PointType::MaxMana, 2'000'000'000);
        player.SetPoint(PointType::Mana, 2'000'000'000);
        for (const Skill* skill : scene.skillManager->skillList)
            player.AdvanceSkill(skill->Faction, skill->Id, BigNumber::one);
        scene.skillWindow->OpenWindow();
        host.Advance(1);
    }
    ~Game() {
        Engine::Log::SetSink(nullptr);
        PrivacyConsent::Reset();
    }

    UI::Windows::SkillWindow& window() { return *scene.skillWindow; }
    Player& player() { return *scene.player; }
    const Skill& Named(const std::string& name) {
        for (const Skill* skill : scene.skillManager->skillList)
            if (skill->Name == name) return *skill;
        std::abort();
    }

    Quiet quiet;
    Testing::HeadlessHost host;
    ::Game::MainScene scene;
};

// One cast of Time Warp from its row, as the player's click runs it: the mana, the gold and the
// refreshes of the 14 rows they reach, the cooldown display. Ending the cooldown again (so the next
// iteration can cast) is part of the figure.
void BM_CastFromTheWindow(benchmark::State& state) {
    Game game;
    auto& ops = game.host.Runtime().Ops();
    UI::Windows::Skills::SkillItem* row = game.window().skillItemList.front();
    if (row->mySkill->Name != "Time Warp") std::abort();
    ops.Clear();
    std::size_t emitted = 0;
    for (auto _ : state) {
        row->UseSkill();
        game.player().RemoveAffect(AffectType::TimeWarpCooldown);
        emitted += ops.Count();
        ops.Clear();
    }
    state.counters["ops"] = static_cast<double>(emitted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CastFromTheWindow)->Unit(benchmark::kNanosecond);

// The rule alone: Skill::OnUse of Market Day (mana, its active time and cooldown, the production
// refresh), then both affects ended again.
void BM_CastRule(benchmark::State& state) {
    Game game;
    game.window().CloseWindow();
    game.host.Advance(1);
    const Skill& skill = game.Named("Market Day");
    for (auto _ : state) {
        skill.OnUse();
        game.player().RemoveAffect(AffectType::BruteMoneyDuration);
        game.player().RemoveAffect(AffectType::BruteMoneyCooldown);
    }
}
BENCHMARK(BM_CastRule)->Unit(benchmark::kNanosecond);

// Every skill cast once: 13 cooldowns (all but the reset's, which is not cast) and 9 active times,
// each long enough not to end during the run.
void CastAll(Game& game) {
    for (const Skill* skill : game.scene.skillManager->skillList)
        if (skill->Kind() != "ResetCooldownSkill")
            for (auto* item : game.window().skillItemList)
                if (item->mySkill == skill) item->UseSkill();
    game.host.Step();
    for (Affect& affect : game.player().Data.Affects)
        affect.duration = 1'000'000'000;
}

// One refresh of the window's timers, after the second of countdown that makes every text change.
void BM_Refresh09(benchmark::State& state) {
    Game game;
    CastAll(game);
    auto& ops = game.host.Runtime().Ops();
    std::vector<UI::Windows::Skills::ActiveSkillIcon*> icons;
    game.host.Runtime().FindObjectsOfType(icons);
    std::size_t ticking = 0;
    for (auto* item : game.window().skillItemList)
        if (item->timerTick) ++ticking;
    if (icons.size() != 9 || ticking != 13) std::abort();
    ops.Clear();
    std::size_t emitted = 0;
    for (auto _ : state) {
        game.player().CountDownAffects();
        for (auto* item : game.window().skillItemList)
            if (item->timerTick) item->RefreshTimer();
        for (auto* icon : icons)
            icon->RefreshDuration();
        emitted += ops.Count();
        ops.Clear();
    }
    state.counters["ops"] = static_cast<double>(emitted) / static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(game.window().skillItemList.size());
    state.counters["icons"] = static_cast<double>(icons.size());
}
BENCHMARK(BM_Refresh09)->Unit(benchmark::kNanosecond);

// The second of countdown alone, to tell the refresh's share.
void BM_CountDownOnly(benchmark::State& state) {
    Game game;
    CastAll(game);
    for (auto _ : state)
        game.player().CountDownAffects();
}
BENCHMARK(BM_CountDownOnly)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
