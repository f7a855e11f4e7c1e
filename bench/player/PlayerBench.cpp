// The cost of the save: a write of a full record (Save()) against the floor of encrypting and
// encoding the same JSON bytes alone, loading it back, the export text both ways, and the
// synchronisation every ledger change makes (Synchronise()).
#include "engine/Log.hpp"
#include "game/player/Cryptor.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/player/SaveExport.hpp"
#include "platform/native/FilePreferences.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdlib.h>

namespace {

class QuietLog : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};
QuietLog quiet;

// A player deep into the game: every per-faction table filled, every achievement and boost touched,
// the achievement flags and a few artefacts and affects.
PlayerData FullRecord() {
    std::mt19937 random(7);
    auto level = [&] {
        BigNumber n;
        n.Array()[0] = static_cast<std::int16_t>(random() % 1000);
        n.Array()[1] = static_cast<std::int16_t>(random() % 1000);
        if (random() % 4 == 0) n.Array()[2] = static_cast<std::int16_t>(random() % 1000);
        return n;
    };
    PlayerData d;
    d.Faction = FactionType::Elf;
    for (auto& c : d.Currencies)
        c.Value = BigNumber{512, 301, 999, 12, 7};
    for (auto& b : d.BuildingsCount)
        b.data = level();
    for (auto* lists : {&d.FactionUpgrades, &d.Upgrades, &d.Units, &d.Skills})
        for (auto& list : *lists)
            for (auto& l : list.data)
                l.data = level();
    for (auto& boost : d.ShopBoosts)
        boost = true;
    for (auto& a : d.Achievements)
        a.progress = static_cast<std::int16_t>(random() % 300);
    for (int i = 0; i < 60; ++i)
        d.Artefacts.push_back({static_cast<std::int16_t>(i), level(), i % 2 == 0});
    for (int k = 1; k < 12; ++k)
        d.Affects.push_back({static_cast<AffectType>(k), PointType::None, 0, 100 * k, k % 2 == 0});
    for (const char* name :
         {"tapCount", "earnedMoney", "goddessCoinCount", "totalProduction", "armyTotalCount",
          "expeditionSuccessCount", "weakButBrave", "artifactCount", "artifactMaxLevelCount", "maxSkill",
          "soulTravel", "soulAbandon", "humanPlayCount", "elfPlayCount", "undeadPlayCount", "orcPlayCount"})
        d.Flags.push_back({name, level()});
    d.Soul = BigNumber{42};
    d.FirstPlay = false;
    d.LastPlayedTime = 1'700'000'000;
    return d;
}

// A game whose player has just loaded the full record from the store.
struct Game {
    Testing::HeadlessHost host;
    Player* player = nullptr;
    explicit Game(Engine::IPreferences* store = nullptr) {
        Engine::Log::SetSink(&quiet);
        if (store) host.Runtime().GetServices().preferences = store;
        auto& prefs = *host.Runtime().GetServices().preferences;
        prefs.Set(Player::GameKey, SaveCodec::Encode(FullRecord(), host.crypto, host.device.identifier));
        player = Player::Instance();
        player->Save(); // settles the first-write check, as the first autosave would
    }
};

void SaveToFile(benchmark::State& state) {
    Game game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.player->Save());
    const auto stored = game.host.preferences.Current().at(Player::GameKey);
    state.counters["stored_bytes"] = static_cast<double>(stored.size());
    state.counters["json_bytes"] = static_cast<double>(PlayerDataJson::Write(game.player->Data).size());
}
BENCHMARK(SaveToFile)->Unit(benchmark::kMicrosecond);

// The floor: AES-256-CBC and Base64 of the same JSON bytes, nothing else.
void EncryptJsonOnly(benchmark::State& state) {
    Game game;
    const std::string json = PlayerDataJson::Write(game.player->Data);
    Cryptor cryptor(game.host.crypto, game.host.device.identifier);
    for (auto _ : state)
        benchmark::DoNotOptimize(cryptor.Encrypt(json));
}
BENCHMARK(EncryptJsonOnly)->Unit(benchmark::kMicrosecond);

void WriteJsonOnly(benchmark::State& state) {
    Game game;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerDataJson::Write(game.player->Data));
}
BENCHMARK(WriteJsonOnly)->Unit(benchmark::kMicrosecond);

// The reader alone: the JSON of a full record parsed and checked, without the cipher.
void ReadJsonOnly(benchmark::State& state) {
    Game game;
    const std::string json = PlayerDataJson::Write(game.player->Data);
    for (auto _ : state) {
        auto read = PlayerDataJson::Read(json);
        if (!read.data) state.SkipWithError("the record does not read");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(ReadJsonOnly)->Unit(benchmark::kMicrosecond);

// Save() into the native file store on disk: the atomic replace with its fsyncs.
void SaveToFileStore(benchmark::State& state) {
    char pattern[] = "/tmp/thornvale-bench-XXXXXX";
    const std::string dir = ::mkdtemp(pattern) ? pattern : "/tmp";
    {
        Native::FilePreferences store(dir + "/preferences");
        Game game(&store);
        for (auto _ : state)
            benchmark::DoNotOptimize(game.player->Save());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SaveToFileStore)->Unit(benchmark::kMicrosecond);

// Load: decrypt, parse and check the stored text.
void Load(benchmark::State& state) {
    Game game;
    const auto stored = game.host.preferences.Current().at(Player::GameKey);
    for (auto _ : state) {
        auto decoded = SaveCodec::Decode(stored, game.host.crypto, game.host.device.identifier);
        if (!decoded.data) state.SkipWithError("the stored record does not load");
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

// "Export save" of a full record, and reading the text back as "Import save" does.
void ExportSave(benchmark::State& state) {
    Game game;
    std::string text;
    for (auto _ : state)
        benchmark::DoNotOptimize(text = SaveExport::Encode(game.player->Data, game.host.crypto));
    state.counters["export_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ExportSave)->Unit(benchmark::kMicrosecond);

void ImportSave(benchmark::State& state) {
    Game game;
    const std::string text = SaveExport::Encode(game.player->Data, game.host.crypto);
    for (auto _ : state) {
        auto decoded = SaveExport::Decode(text, game.host.crypto);
        if (!decoded.data) state.SkipWithError("the export does not read");
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(ImportSave)->Unit(benchmark::kMicrosecond);

// Synchronise(): what every ledger change costs (9 currencies and the 16 achievement flags).
void Synchronise(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.player->Synchronise();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Synchronise)->Unit(benchmark::kNanosecond);

// A ledger change as the game makes it: an amount added, then synchronised.
void AddCurrency(benchmark::State& state) {
    Game game;
    for (auto _ : state)
        game.player->AddCurrency(BigNumber::one, CurrencyType::NormalCoin);
}
BENCHMARK(AddCurrency)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
