// Fuzz target: loading the player from whatever the store holds. The first byte picks the form of
// the rest: 0 the stored text as it is, anything else a JSON text that is encrypted with this
// device's key first, so the fuzzer reaches the record reader. Every input must end as a record
// that is safe to use (or a fresh one), and a record that loads must save and load back unchanged.
// The same bytes also go through the export text's reader and its unpacking, which take pastes.
#include "engine/Log.hpp"
#include "game/player/Cryptor.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "game/player/SaveExport.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

class QuietLog : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

void RequireUsable(const Player& p) {
    const PlayerData& d = p.Data;
    Require(d.Faction >= FactionType::None && d.Faction < FactionType::Max);
    Require(d.Currencies.size() == PlayerData::CurrencyCount);
    Require(d.Points.size() == PlayerData::PointCount);
    Require(d.BuildingsCount.size() == PlayerData::BuildingCount);
    Require(d.Achievements.size() == PlayerData::AchievementCount);
    const std::pair<const std::vector<UpgradesWrapper>*, int> lists[] = {
        {&d.FactionUpgrades, PlayerData::FactionUpgradeCount},
        {&d.Upgrades, PlayerData::UpgradeCount},
        {&d.Units, PlayerData::UnitCount},
        {&d.Skills, PlayerData::SkillCount}};
    for (const auto& [list, levels] : lists) {
        Require(list->size() == PlayerData::FactionCount);
        for (const auto& faction : *list)
            Require(faction.data.size() == static_cast<std::size_t>(levels));
    }
    for (const Affect& a : d.Affects) {
        Require(a.type >= AffectType::None && a.type < AffectType::Max);
        Require(a.point >= PointType::None && a.point < PointType::Max);
        Require(a.handle != 0);
    }
    for (const auto& [name, value] : p.Flags)
        Require(value > BigNumber::zero);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietLog quiet;
    Engine::Log::SetSink(&quiet);
    if (size == 0) return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);

    Testing::HeadlessHost host;
    // A paste: refused with a reason, or a record; the packing gives back exactly what it packed.
    const auto pasted = SaveExport::Decode(body, host.crypto);
    Require(pasted.data.has_value() != !pasted.error.empty());
    Require(SaveExport::Unpack(SaveExport::Pack(body), body.size()) == body);
    if (auto unpacked = SaveExport::Unpack(body, size * 4)) Require(unpacked->size() == size * 4);

    const std::string stored =
        data[0] == 0 ? body : Cryptor(host.crypto, host.device.identifier).Encrypt(body);
    host.preferences.Put(Player::GameKey, stored);
    Player* player = Player::Instance();
    Require(player != nullptr);
    player->Synchronise();
    RequireUsable(*player);

    if (player->IsNewRecord()) {
        // Unreadable: kept under the backup key, and the game is a new one.
        Require(host.preferences.Current().at(GameKey::Backup(1)) == stored);
        const PlayerData& d = player->Data;
        Require(d.Faction == FactionType::None && d.FirstPlay &&
                d.Points == PlayerData::GetNewPointDataTable());
        Require(d.Affects.empty() && d.Flags.empty() && d.Artefacts.empty() && player->Flags.empty());
        for (const auto& c : player->Currencies)
            Require(c == BigNumber::zero);
        return 0;
    }
    // The ledger works on what was loaded.
    player->CountDownAffects();
    player->AddPoint(PointType::MaxMana, -1);
    player->AddCurrency(BigNumber::one, CurrencyType::ExpeditionKey);
    RequireUsable(*player);
    // The whole save and reload parses the full record again, which costs more than everything
    // above; a fixed sixteenth of the inputs (by content) takes that path.
    if (std::hash<std::string>{}(body) % 16 != 0) return 0;
    const std::string json = PlayerDataJson::Write(player->Data);
    Require(player->Save());
    auto again = PlayerDataJson::Read(*Cryptor(host.crypto, host.device.identifier)
                                           .Decrypt(host.preferences.Current().at(Player::GameKey)));
    Require(again.data.has_value());
    Require(PlayerDataJson::Write(*again.data) == json);
    return 0;
}
