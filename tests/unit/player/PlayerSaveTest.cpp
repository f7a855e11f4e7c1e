/*
 * Follows a save through its whole life: loading when the player is created, repair of short
 * lists, writing, backups, replacement by an imported record, and failure at each stage. A write
 * encrypts the record as JSON, sets it in the preferences and then persists it; Current() shows
 * what was set and Durable() what would survive a crash. Text that cannot be read is kept under a
 * backup key while a new game starts. The tests plant the stored text before making the player,
 * and build a new host where they need a second start.
 */
#include "tests/unit/player/PlayerFixture.hpp"

#include "engine/Log.hpp"
#include "game/player/Cryptor.hpp"
#include "game/player/SaveBackups.hpp"

namespace {

using Op = Testing::MemoryPreferences::Op;

// A record with values unlike those of a new game in several of its lists, so that a load which
// skipped one of them would show. Upgrades[4] is the Orc list, which the load test reads back as
// level 2 of upgrade 17.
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
    // Loading alone must not write. A new record reaches the store only through a save, so
    // starting the game and leaving at once changes nothing there.
    EXPECT_EQ(Writes(), 0u);
    EXPECT_FALSE(StoredText());
}

TEST_F(PlayerTest, LoadsTheStoredRecordExactly) {
    Store(Progressed());
    Player& player = MakePlayer();
    EXPECT_FALSE(player.IsNewRecord());
    // Compares the whole record as JSON. The getters below then check that the player's own lists
    // were filled from it too.
    EXPECT_TRUE(PlayerDataJson::Write(player.Data) == PlayerDataJson::Write(Progressed()));
    EXPECT_EQ(player.GetCurrencyValue(CurrencyType::NormalCoin), (BigNumber{250, 3}));
    EXPECT_EQ(player.GetFlag("tapCount"), BigNumber{40});
    EXPECT_EQ(player.GetUpgradeLevel(FactionType::Orc, 17), BigNumber{2});
    // No frame has run since the load, so the full 120 is still left.
    EXPECT_EQ(player.GetAffectLeftDuration(AffectType::HarvestTimeCooldown), 120);
}

TEST_F(PlayerTest, WritesGiveDifferentTextsOfTheSameRecord) {
    Player& player = MakePlayer();
    player.AddCurrency(BigNumber{5}, CurrencyType::Gem);
    ASSERT_TRUE(player.Save());
    const auto first = *StoredText();
    ASSERT_TRUE(player.Save());
    const auto second = *StoredText();
    // Encrypting the same record twice gives different text, so stored texts cannot be compared to
    // tell whether a record changed. Decrypt them first, as the next lines do.
    EXPECT_NE(first, second);
    Cryptor cryptor(host->crypto, host->device.identifier);
    EXPECT_EQ(cryptor.Decrypt(first), cryptor.Decrypt(second));
    EXPECT_TRUE(cryptor.Decrypt(first) == PlayerDataJson::Write(player.Data));
    // Persisted, not only set.
    EXPECT_EQ(host->preferences.Durable().at(Player::GameKey), second);
}

TEST_F(PlayerTest, ShortListsAreRepairedOnLoad) {
    PlayerData d = Progressed();
    // One currency and one point short of the full lists of 9 and 41.
    d.Currencies.resize(8);
    d.Points.resize(40);
    // A value in the last slot of the short list shows that the repair appends the missing point
    // and leaves the others where they were.
    d.Points[39] = 33;
    Store(d);
    Player& player = MakePlayer();
    EXPECT_EQ(player.GetCurrencyValue(CurrencyType::ExpeditionKey), BigNumber::zero);
    EXPECT_EQ(player.GetCurrencyValue(CurrencyType::NormalCoin), (BigNumber{250, 3}));
    ASSERT_EQ(player.Data.Points.size(), 41u);
    EXPECT_EQ(player.Data.Points[39], 33);
    EXPECT_EQ(player.Data.Points[40], 0);
    // Loading fills up the points in the record, but the record's currencies stay at eight. The
    // player's own list already answers zero for the ninth, and Synchronise() writes all nine
    // back.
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
    // Removes the second and last flag. An empty list is a real state: if Synchronise() took it to
    // mean that there is nothing to copy, removed flags could come back.
    player.SetFlag("tapCount", BigNumber::zero, true);
    EXPECT_TRUE(player.Flags.empty());
    EXPECT_TRUE(player.Data.Flags.empty());
    player.Synchronise();
    EXPECT_TRUE(player.Flags.empty());
    ASSERT_TRUE(player.Save());
    // Copied out before the reset, because the store goes away with the host. The new host starts
    // with an empty store and gets the text put back by hand.
    const std::string stored = *StoredText();
    host.reset();
    host = std::make_unique<Testing::HeadlessHost>(Fast());
    host->preferences.Put(Player::GameKey, stored);
    EXPECT_TRUE(MakePlayer().Flags.empty());
}

// A save this player cannot read: another device's, damaged text, or not a record.
struct Unreadable {
    const char* name;
    // A function and not a finished string: the text needs the crypto and device identifier of a
    // running test, and those do not exist yet when the parameters are listed.
    std::function<std::string(PlayerTest&)> text;
};

class PlayerUnreadable : public PlayerTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(PlayerUnreadable, IsKeptUnderABackupKeyAndAFreshGameStarts) {
    const std::string text = GetParam().text(*this);
    host->preferences.Put(Player::GameKey, text);
    Player& player = MakePlayer();
    EXPECT_TRUE(player.IsNewRecord());
    // Nothing of the unreadable text leaks into the new game; the record equals a default one.
    EXPECT_TRUE(PlayerDataJson::Write(player.Data) == PlayerDataJson::Write(PlayerData()));
    // Kept durably before anything could overwrite it; the save itself is untouched until a write.
    EXPECT_EQ(host->preferences.Durable().at(GameKey::Backup(1)), text);
    EXPECT_EQ(*StoredText(), text);
    player.AddCurrency(BigNumber{3}, CurrencyType::NormalCoin);
    // Long enough for exactly one autosave, which comes at the 30th tick. Put() is not counted by
    // Writes(), so the single write checked below is that autosave.
    host->Advance(31);
    EXPECT_NE(*StoredText(), text);
    EXPECT_EQ(host->preferences.Current().at(GameKey::Backup(1)), text);
    // The backup was set once, at load, and the later save did not set it again.
    EXPECT_EQ(host->preferences.SetsOf(GameKey::Backup(1)), 1u);
    EXPECT_EQ(Writes(), 1u);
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
                       // Half the text, rounded down to a multiple of four: a length of 1002 gives
                       // 501 and then 500. Base64 works in groups of four characters, so what is
                       // left still decodes, and the damage has to be found after that step.
                       return s.substr(0, s.size() / 2 / 4 * 4);
                   }},
        Unreadable{
            "NotJson",
            [](PlayerTest& test) {
                // Encrypted with the right key, so decryption succeeds and it is the JSON parser
                // that has to refuse the cut-off text.
                return Cryptor(test.host->crypto, test.host->device.identifier).Encrypt("{\"Faction\":");
            }},
        Unreadable{
            "WrongShape",
            [](PlayerTest& test) {
                // Decrypts and parses, but is not accepted as a record.
                return Cryptor(test.host->crypto, test.host->device.identifier).Encrypt(R"({"Faction":9})");
            }}),
    [](const auto& save) { return std::string(save.param.name); });

TEST_F(PlayerTest, ASecondFailureNeverOverwritesAnEarlierBackup) {
    // The first slot is taken, so the new text has to go to the second one and leave the older
    // backup alone.
    host->preferences.Put(GameKey::Backup(1), "first unreadable save");
    host->preferences.Put(Player::GameKey, "second unreadable save");
    MakePlayer();
    EXPECT_EQ(host->preferences.Current().at(GameKey::Backup(1)), "first unreadable save");
    EXPECT_EQ(host->preferences.Current().at(GameKey::Backup(2)), "second unreadable save");

    // Started again before any write: the same text is not kept twice.
    host.reset();
    // The new host knows nothing of the first run, so the state that run left behind is laid out
    // again by hand.
    host = std::make_unique<Testing::HeadlessHost>(Fast());
    host->preferences.Put(GameKey::Backup(1), "first unreadable save");
    host->preferences.Put(GameKey::Backup(2), "second unreadable save");
    host->preferences.Put(Player::GameKey, "second unreadable save");
    MakePlayer();
    EXPECT_FALSE(host->preferences.Current().count(GameKey::Backup(3)));
}

// Storage nearly full when a damaged save was found: there is room to replace the save, none for a
// copy of it. The new game's saves still go ahead, and the damaged text stays offered from memory
// until the store has room for it.
TEST_F(PlayerTest, AnUnreadableSaveThatCannotBeKeptHoldsNoSaveBack) {
    const std::string damaged(200'000, 'x');
    host->preferences.Put(Player::GameKey, damaged);
    // Leaves 1,000 spare beyond what is in use, while a second copy of the damaged text would need
    // 200,000 more. Replacing the save fits, because the new text takes the place of the old one.
    host->preferences.SetQuota(host->preferences.Used() + 1000);
    Player& player = MakePlayer();
    EXPECT_TRUE(player.IsNewRecord());
    ASSERT_TRUE(player.Damaged());
    EXPECT_EQ(player.Damaged()->text, damaged);
    EXPECT_EQ(player.Damaged()->keptUnder, "");
    ASSERT_TRUE(player.Save());
    EXPECT_TRUE(StoredJson() == PlayerDataJson::Write(player.Data));
    EXPECT_EQ(player.Damaged()->keptUnder, "");
    const auto backups = player.Backups();
    ASSERT_FALSE(backups.empty());
    EXPECT_TRUE(backups[0].damaged);
    EXPECT_EQ(backups[0].key, "") << "offered from memory";
    EXPECT_EQ(backups[0].text, damaged);
    // With room, the next save keeps it after all.
    host->preferences.SetQuota(0);
    // Each save tries again to keep the damaged text, and keptUnder names the backup key once that
    // has worked.
    ASSERT_TRUE(player.Save());
    EXPECT_EQ(host->preferences.Durable().at(GameKey::Backup(1)), damaged);
    EXPECT_EQ(player.Damaged()->keptUnder, GameKey::Backup(1));
}

// What the player is told about saving: a refused write shows the store's reason until a save
// succeeds; a store that commits later decides with each commit's end.
TEST_F(PlayerTest, ASaveFailureIsReportedUntilASaveSucceeds) {
    Player& player = MakePlayer();
    int told = 0;
    player.hooks.saveStateChanged = [&] { ++told; };
    host->preferences.SetFailureReason("the browser's storage is full");
    // Operations are numbered from the start of the history, so size() + 1 is the very next one.
    // It and those after it fail until ClearFaults().
    host->preferences.FailFrom(host->preferences.History().size() + 1);
    EXPECT_FALSE(player.Save());
    EXPECT_EQ(player.SaveFailure(), "the browser's storage is full");
    // Fails for the same reason as before. The hook reports changes of state, not attempts, so the
    // count stays at one; the success further down is the second change.
    EXPECT_FALSE(player.Save());
    EXPECT_EQ(told, 1) << "told once, not at every save";
    host->preferences.ClearFaults();
    ASSERT_TRUE(player.Save());
    EXPECT_EQ(player.SaveFailure(), "");
    EXPECT_EQ(told, 2);
}

TEST_F(PlayerTest, AStoreThatCommitsLaterReportsTheEndOfEachCommit) {
    host->preferences.ReportCommits(true);
    Player& player = MakePlayer();
    // A commit can fail without any call to Save() before it in this test, and the player still
    // takes over the reason.
    host->preferences.EndCommit(false, "the save could not be made safe on disk");
    EXPECT_EQ(player.SaveFailure(), "the save could not be made safe on disk");
    // Accepted by the store, not yet committed: still failing.
    ASSERT_TRUE(player.Save());
    EXPECT_EQ(player.SaveFailure(), "the save could not be made safe on disk");
    host->preferences.EndCommit(true);
    EXPECT_EQ(player.SaveFailure(), "");
    // A listener never outlives its player.
    host->Runtime().Destroy(player.Object());
    host->Step();
    // Nothing is checked after this call: a listener left behind would be called on a player that
    // has been destroyed.
    host->preferences.EndCommit(false, "late");
}

// The last good saves: the first save of a game is kept, then at most one more an hour, three in
// all, newest first, each listed with its time, faction, gold and soul level.
TEST_F(PlayerTest, GoodSavesAreKeptAtMostOnceAnHourThreeInAll) {
    Player& player = MakePlayer();
    player.ChooseFaction(FactionType::Elf);
    const std::int64_t start = host->device.now;
    // Four hours give four backups, and the fourth pushes out the first. The saves fall exactly
    // 3600 seconds apart, which is enough for a new backup; 1800 is not.
    for (int hour = 0; hour < 4; ++hour) {
        player.SetCurrency(BigNumber::From(100 + hour), CurrencyType::NormalCoin);
        ASSERT_TRUE(player.Save());
        host->AddWallClock(1800);
        ASSERT_TRUE(player.Save()); // half an hour later: no new backup
        host->AddWallClock(1800);
    }
    const auto backups = player.Backups();
    ASSERT_EQ(backups.size(), 3u);
    // Worked through for the ends of the list: i = 0 is the save at start + 10800 with 103 gold,
    // and i = 2 the one at start + 3600 with 101. Keys count from 1 while the list counts from 0.
    for (std::size_t i = 0; i < backups.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(backups[i].damaged);
        EXPECT_TRUE(backups[i].readable);
        EXPECT_EQ(backups[i].key, SaveBackups::GoodKey(static_cast<int>(i) + 1));
        EXPECT_EQ(backups[i].time, start + 3600 * (3 - static_cast<std::int64_t>(i)));
        EXPECT_EQ(backups[i].faction, FactionType::Elf);
        EXPECT_EQ(backups[i].gold, BigNumber::From(103 - static_cast<std::int64_t>(i)));
    }
    EXPECT_EQ(host->preferences.Durable().count(SaveBackups::GoodKey(3)), 1u) << "persisted";
}

TEST_F(PlayerTest, AReplacedSaveKeepsThisRunAsABackupAndIsNeverWrittenOver) {
    Player& player = MakePlayer();
    player.SetCurrency(BigNumber{7}, CurrencyType::NormalCoin);
    PlayerData imported = Progressed();
    std::string error;
    // On success the imported record is in the store, a restart has been asked for, and this
    // player stops writing for good.
    ASSERT_TRUE(player.ReplaceStoredSave(imported, error)) << error;
    EXPECT_TRUE(player.HasGivenWay());
    EXPECT_EQ(host->device.restarts, 1);
    EXPECT_TRUE(StoredJson() == PlayerDataJson::Write(imported));
    EXPECT_TRUE(host->preferences.Durable().count(Player::GameKey));
    const auto backups = player.Backups();
    ASSERT_EQ(backups.size(), 1u);
    // The 7 gold was never saved before, so the backup was made from the running game by the
    // replacement itself.
    EXPECT_EQ(backups[0].gold, BigNumber{7});
    // Neither the autosave nor a pause writes over it before the restart.
    host->Advance(31);
    EXPECT_FALSE(player.Save());
    EXPECT_TRUE(StoredJson() == PlayerDataJson::Write(imported));
    // A player that has given way refuses a second replacement as well, so the first import
    // stands.
    EXPECT_FALSE(player.ReplaceStoredSave(PlayerData(), error));
}

TEST_F(PlayerTest, AReplacementTheStoreRefusesLeavesTheRunAsItWas) {
    Player& player = MakePlayer();
    player.SetCurrency(BigNumber{7}, CurrencyType::NormalCoin);
    ASSERT_TRUE(player.Save());
    const std::string before = StoredJson();
    host->preferences.SetFailureReason("the disk is full");
    // Operations 1 to 5 keep this run as the newest good backup (reading and moving the slots);
    // the sixth, the new save, is refused.
    host->preferences.FailFrom(host->preferences.History().size() + 6);
    std::string error;
    EXPECT_FALSE(player.ReplaceStoredSave(Progressed(), error));
    EXPECT_EQ(error, "the save could not be stored: the disk is full");
    // The player gives way only after the new save has been stored. After a refusal it goes on
    // playing, asks for no restart, and can save again once the store accepts writes.
    EXPECT_FALSE(player.HasGivenWay());
    EXPECT_EQ(host->device.restarts, 0);
    EXPECT_TRUE(StoredJson() == before);
    host->preferences.ClearFaults();
    EXPECT_TRUE(player.Save());
}

TEST_F(PlayerTest, AutosaveEveryThirtyTicks) {
    Player& player = MakePlayer();
    // At 0.25 a frame this is 118 frames, or 29 whole ticks and two frames. The next half brings
    // it to 120 frames, which is the 30th tick.
    host->Advance(29.5);
    EXPECT_EQ(Writes(), 0u);
    host->Advance(0.5); // the 30th tick
    EXPECT_EQ(Writes(), 1u);
    EXPECT_TRUE(StoredJson() == PlayerDataJson::Write(player.Data));
    // 119 frames, one short of the next 30 ticks; the single Step() below completes them.
    host->Advance(29.75);
    EXPECT_EQ(Writes(), 1u);
    host->Step();
    EXPECT_EQ(Writes(), 2u);
}

TEST_F(PlayerTest, AFailedWriteKeepsThePreviousSave) {
    Player& player = MakePlayer();
    player.AddCurrency(BigNumber{1}, CurrencyType::Gem);
    // This first save also takes the backup of good saves for the hour. The saves in the loop
    // therefore consist of just two operations, which is what the numbers 1 and 2 count on.
    ASSERT_TRUE(player.Save());
    const std::string before = StoredJson();
    player.AddCurrency(BigNumber{1}, CurrencyType::Gem);
    // Each operation of a write failing in turn: the set, then the persist.
    for (Op failing : {Op::Set, Op::Persist}) {
        // Starts the numbering again, so that 1 is the set and 2 the persist in both rounds.
        host->preferences.ResetCounts();
        host->preferences.FailAt(failing == Op::Set ? 1 : 2);
        EXPECT_FALSE(player.Save());
        EXPECT_EQ(host->preferences.Failures(), 1u);
        // Checked only for a failed set. When the persist fails, the new text may already be the
        // current one, and it is the crash below that brings back the last persisted text.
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
    // None, Max and a negative value are no factions to play, so each call leaves both the record
    // and the store alone.
    for (FactionType ignored : {FactionType::None, FactionType::Max, static_cast<FactionType>(-1)}) {
        player.ChooseFaction(ignored);
        EXPECT_EQ(player.Data.Faction, FactionType::None);
    }
    EXPECT_EQ(Writes(), 0u);
    player.ChooseFaction(FactionType::Elf);
    // No frame has run, so this write comes from the choice itself and not from the autosave.
    EXPECT_EQ(Writes(), 1u);
    EXPECT_NE(StoredJson().find(R"({"Faction":2,)"), std::string::npos);
}

} // namespace
