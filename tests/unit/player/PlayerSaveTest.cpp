#include "tests/unit/player/PlayerFixture.hpp"

#include "engine/Log.hpp"
#include "game/player/Cryptor.hpp"

namespace {

using Op = Testing::MemoryPreferences::Op;

PlayerData Progressed() {
    PlayerData d;
    d.Faction = FactionType::Orc;
    d.Currencies[0].Value = BigNumber{250, 3};
    d.Currencies[8].Value = BigNumber{7};
    d.Points[static_cast<int>(PointType::TotalProduction)] = 125;
    d.Upgrades[4].data[17].data = BigNumber{2};
    d.Flags = {{"earnedMoney", BigNumber{250, 3}}, {"tapCount", BigNumber{40}}};
    d.Affects = {{AffectType::HarvestTimeCooldown, PointType::None, 0, 120, true}};
    d.FirstPlay = false;
    return d;
}

TEST_F(PlayerTest, FirstStartMakesANewRecordAndStoresNothing) {
    Player& player = MakePlayer();
    EXPECT_TRUE(player.IsNewRecord());
    EXPECT_TRUE(player.Data.FirstPlay);
    EXPECT_EQ(player.Data.Faction, FactionType::None);
    ASSERT_EQ(player.Data.Currencies.size(), 9u);
    for (const auto& c : player.Currencies)
        EXPECT_EQ(c, BigNumber::zero);
    EXPECT_EQ(player.GetPoint(PointType::Mana), 100);
    EXPECT_EQ(player.GetPoint(PointType::MaxMana), 100);
    EXPECT_EQ(Writes(), 0u);
    EXPECT_FALSE(StoredText());
}

TEST_F(PlayerTest, LoadsTheStoredRecordExactly) {
    Store(Progressed());
    Player& player = MakePlayer();
    EXPECT_FALSE(player.IsNewRecord());
    EXPECT_TRUE(PlayerDataJson::Write(player.Data) == PlayerDataJson::Write(Progressed()));
    EXPECT_EQ(player.GetCurrencyValue(CurrencyType::NormalCoin), (BigNumber{250, 3}));
    EXPECT_EQ(player.GetFlag("tapCount"), BigNumber{40});
    EXPECT_EQ(player.GetUpgradeLevel(FactionType::Orc, 17), BigNumber{2});
    EXPECT_EQ(player.GetAffectLeftDuration(AffectType::HarvestTimeCooldown), 120);
}

TEST_F(PlayerTest, WritesGiveDifferentTextsOfTheSameRecord) {
    Player& player = MakePlayer();
    player.AddCurrency(BigNumber{5}, CurrencyType::Gem);
    ASSERT_TRUE(player.Save());
    const auto first = *StoredText();
    ASSERT_TRUE(player.Save());
    const auto second = *StoredText();
    EXPECT_NE(first, second);
    Cryptor cryptor(host->crypto, host->device.identifier);
    EXPECT_EQ(cryptor.Decrypt(first), cryptor.Decrypt(second));
    EXPECT_TRUE(cryptor.Decrypt(first) == PlayerDataJson::Write(player.Data));
    // Persisted, not only set.
    EXPECT_EQ(host->preferences.Durable().at(Player::GameKey), second);
}

TEST_F(PlayerTest, ShortListsAreRepairedOnLoad) {
    PlayerData d = Progressed();
    d.Currencies.resize(8);
    d.Points.resize(40);
    d.Points[39] = 33;
    Store(d);
    Player& player = MakePlayer();
    EXPECT_EQ(player.GetCurrencyValue(CurrencyType::ExpeditionKey), BigNumber::zero);
    EXPECT_EQ(player.GetCurrencyValue(CurrencyType::NormalCoin), (BigNumber{250, 3}));
    ASSERT_EQ(player.Data.Points.size(), 41u);
    EXPECT_EQ(player.Data.Points[39], 33);
    EXPECT_EQ(player.Data.Points[40], 0);
    EXPECT_EQ(player.Data.Currencies.size(), 8u);
    player.Synchronise();
    ASSERT_EQ(player.Data.Currencies.size(), 9u);
    EXPECT_EQ(player.Data.Currencies[8].Value, BigNumber::zero);
    EXPECT_EQ(player.Data.Currencies[0].Value, (BigNumber{250, 3}));
}

TEST_F(PlayerTest, RemovedLastFlagStaysRemoved) {
    Store(Progressed());
    Player& player = MakePlayer();
    player.SetFlag("earnedMoney", BigNumber::zero, true);
    player.SetFlag("tapCount", BigNumber::zero, true);
    EXPECT_TRUE(player.Flags.empty());
    EXPECT_TRUE(player.Data.Flags.empty());
    player.Synchronise();
    EXPECT_TRUE(player.Flags.empty());
    ASSERT_TRUE(player.Save());
    const std::string stored = *StoredText();
    host.reset();
    host = std::make_unique<Testing::HeadlessHost>(Fast());
    host->preferences.Put(Player::GameKey, stored);
    EXPECT_TRUE(MakePlayer().Flags.empty());
}

// A save this player cannot read: another device's, damaged text, or not a record.
struct Unreadable {
    const char* name;
    std::function<std::string(PlayerTest&)> text;
};

class PlayerUnreadable : public PlayerTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(PlayerUnreadable, IsKeptUnderABackupKeyAndAFreshGameStarts) {
    const std::string text = GetParam().text(*this);
    host->preferences.Put(Player::GameKey, text);
    Player& player = MakePlayer();
    EXPECT_TRUE(player.IsNewRecord());
    EXPECT_TRUE(PlayerDataJson::Write(player.Data) == PlayerDataJson::Write(PlayerData()));
    // Kept durably before anything could overwrite it; the save itself is untouched until a write.
    EXPECT_EQ(host->preferences.Durable().at(GameKey::Backup(1)), text);
    EXPECT_EQ(*StoredText(), text);
    player.AddCurrency(BigNumber{3}, CurrencyType::NormalCoin);
    host->Advance(31);
    EXPECT_NE(*StoredText(), text);
    EXPECT_EQ(host->preferences.Current().at(GameKey::Backup(1)), text);
    EXPECT_EQ(host->preferences.Count(Op::Set), 2u); // the backup once, then the autosave
}

INSTANTIATE_TEST_SUITE_P(
    Saves, PlayerUnreadable,
    ::testing::Values(
        Unreadable{"OtherDevice",
                   [](PlayerTest& test) { return test.Encode(Progressed(), "some-other-device"); }},
        Unreadable{"NotBase64", [](PlayerTest&) { return std::string("this is not a save"); }},
        Unreadable{"Truncated",
                   [](PlayerTest& test) {
                       auto s = test.Encode(Progressed(), test.host->device.identifier);
                       return s.substr(0, s.size() / 2 / 4 * 4);
                   }},
        Unreadable{
            "NotJson",
            [](PlayerTest& test) {
                return Cryptor(test.host->crypto, test.host->device.identifier).Encrypt("{\"Faction\":");
            }},
        Unreadable{
            "WrongShape",
            [](PlayerTest& test) {
                return Cryptor(test.host->crypto, test.host->device.identifier).Encrypt(R"({"Faction":9})");
            }}),
    [](const auto& save) { return std::string(save.param.name); });

TEST_F(PlayerTest, ASecondFailureNeverOverwritesAnEarlierBackup) {
    host->preferences.Put(GameKey::Backup(1), "first unreadable save");
    host->preferences.Put(Player::GameKey, "second unreadable save");
    MakePlayer();
    EXPECT_EQ(host->preferences.Current().at(GameKey::Backup(1)), "first unreadable save");
    EXPECT_EQ(host->preferences.Current().at(GameKey::Backup(2)), "second unreadable save");

    // Started again before any write: the same text is not kept twice.
    host.reset();
    host = std::make_unique<Testing::HeadlessHost>(Fast());
    host->preferences.Put(GameKey::Backup(1), "first unreadable save");
    host->preferences.Put(GameKey::Backup(2), "second unreadable save");
    host->preferences.Put(Player::GameKey, "second unreadable save");
    MakePlayer();
    EXPECT_FALSE(host->preferences.Current().count(GameKey::Backup(3)));
}

TEST_F(PlayerTest, NoWriteReplacesAnUnreadableSaveThatCouldNotBeKept) {
    host->preferences.Put(Player::GameKey, "unreadable");
    host->preferences.FailFrom(1);
    Player& player = MakePlayer();
    EXPECT_TRUE(player.IsNewRecord());
    EXPECT_FALSE(player.Save());
    EXPECT_EQ(*StoredText(), "unreadable");
    host->preferences.ClearFaults();
    ASSERT_TRUE(player.Save());
    EXPECT_EQ(host->preferences.Durable().at(GameKey::Backup(1)), "unreadable");
    EXPECT_TRUE(StoredJson() == PlayerDataJson::Write(player.Data));
}

TEST_F(PlayerTest, AutosaveEveryThirtyTicks) {
    Player& player = MakePlayer();
    host->Advance(29.5);
    EXPECT_EQ(Writes(), 0u);
    host->Advance(0.5); // the 30th tick
    EXPECT_EQ(Writes(), 1u);
    EXPECT_TRUE(StoredJson() == PlayerDataJson::Write(player.Data));
    host->Advance(29.75);
    EXPECT_EQ(Writes(), 1u);
    host->Step();
    EXPECT_EQ(Writes(), 2u);
}

TEST_F(PlayerTest, AFailedWriteKeepsThePreviousSave) {
    Player& player = MakePlayer();
    player.AddCurrency(BigNumber{1}, CurrencyType::Gem);
    ASSERT_TRUE(player.Save());
    const std::string before = StoredJson();
    player.AddCurrency(BigNumber{1}, CurrencyType::Gem);
    // Each operation of a write failing in turn: the set, then the persist.
    for (Op failing : {Op::Set, Op::Persist}) {
        host->preferences.ResetCounts();
        host->preferences.FailAt(failing == Op::Set ? 1 : 2);
        EXPECT_FALSE(player.Save());
        EXPECT_EQ(host->preferences.Failures(), 1u);
        if (failing == Op::Set) {
            EXPECT_TRUE(StoredJson() == before);
        }
        host->preferences.ClearFaults();
        host->preferences.Crash();
        EXPECT_TRUE(StoredJson() == before);
    }
}

TEST_F(PlayerTest, ChoosingAFactionWritesAtOnceAndOnlyForRealFactions) {
    Player& player = MakePlayer();
    for (FactionType ignored : {FactionType::None, FactionType::Max, static_cast<FactionType>(-1)}) {
        player.ChooseFaction(ignored);
        EXPECT_EQ(player.Data.Faction, FactionType::None);
    }
    EXPECT_EQ(Writes(), 0u);
    player.ChooseFaction(FactionType::Elf);
    EXPECT_EQ(Writes(), 1u);
    EXPECT_NE(StoredJson().find(R"({"Faction":2,)"), std::string::npos);
}

} // namespace
