/*
 * Drives a live player through its currencies, flags, levels, achievements, expedition and clock,
 * and checks the results both through the getters and in Data, the record that gets saved. The
 * player keeps lists of its own, such as Flags, beside that record, so a change that reached just
 * one of the two would show here. Indices outside a list have to be refused with a logged error
 * and leave the record as it was. Each test makes its player first, because Player::Instance() is
 * what creates it and loads the empty store.
 */
#include "tests/unit/player/PlayerFixture.hpp"

#include "engine/Log.hpp"

namespace {

using Engine::LogLevel;

TEST_F(PlayerTest, RemoveCurrencyTakesOnlyWhatIsThere) {
    struct Case {
        int held, removed;
        bool paid;
        int left;
    };
    Player& player = MakePlayer();
    // Being one short refuses the whole payment: 999 held against 1000 leaves 999, with nothing
    // taken in part. An exact match pays down to 0, and removing 0 from 0 counts as paid.
    for (const Case& c : {Case{999, 1000, false, 999}, Case{1000, 1000, true, 0}, Case{1500, 1, true, 1499},
                          Case{0, 0, true, 0}}) {
        // Sets the balance afresh, so no case depends on what the one before it left.
        player.SetCurrency(BigNumber::From(c.held), CurrencyType::NormalCoin);
        EXPECT_EQ(player.RemoveCurrency(BigNumber::From(c.removed), CurrencyType::NormalCoin), c.paid)
            << c.held;
        EXPECT_EQ(player.GetCurrencyValue(CurrencyType::NormalCoin), BigNumber::From(c.left)) << c.held;
        // Every change reaches the record at once.
        EXPECT_EQ(player.Data.Currencies[0].Value, BigNumber::From(c.left)) << c.held;
    }
    // ExpeditionKey sits at index 8, the last of the nine currencies, so this covers the far end
    // of the list.
    player.AddCurrency(BigNumber{250, 1}, CurrencyType::ExpeditionKey);
    EXPECT_EQ(player.Data.Currencies[8].Value, (BigNumber{250, 1}));
    EXPECT_EQ(player.CurrencyToString(CurrencyType::ExpeditionKey), BigNumber({250, 1}).ToString());
}

TEST_F(PlayerTest, FlagsNeverHoldZero) {
    Player& player = MakePlayer();
    // A zero is not stored as an entry, so a missing flag and a zero flag mean the same, and
    // GetFlag answers zero for a name it does not find.
    player.SetFlag("tapCount", BigNumber::zero, true);
    EXPECT_FALSE(player.Flags.count("tapCount"));
    player.SetFlag("tapCount", BigNumber{3}, true);
    EXPECT_EQ(player.GetFlag("tapCount"), BigNumber{3});
    ASSERT_EQ(player.Data.Flags.size(), 1u);
    EXPECT_EQ(player.Data.Flags[0].flagName, "tapCount");
    // With false as the last argument the record's list is left alone and still holds 3. The next
    // call passes true, and the entry disappears from both lists.
    player.SetFlag("tapCount", BigNumber{7}, false); // not synchronised yet
    EXPECT_EQ(player.Data.Flags[0].bigValue, BigNumber{3});
    player.SetFlag("tapCount", BigNumber::zero, true);
    EXPECT_FALSE(player.Flags.count("tapCount"));
    EXPECT_EQ(player.GetFlag("tapCount"), BigNumber::zero);
    EXPECT_TRUE(player.Data.Flags.empty());
}

TEST_F(PlayerTest, LevelsAdvanceExactlyAndObtainingSetsOne) {
    Player& player = MakePlayer();
    player.AdvanceUpgrade(FactionType::Elf, 5, BigNumber{999});
    // 999 + 2 = 1001, which carries past the first group of three digits and compares equal to
    // BigNumber{1, 1}.
    player.AdvanceUpgrade(FactionType::Elf, 5, BigNumber{2});
    EXPECT_EQ(player.GetUpgradeLevel(FactionType::Elf, 5), (BigNumber{1, 1}));
    // Obtaining assigns level one and does not add to what is there: the level drops from 1001 to
    // 1.
    player.ObtainUpgrade(5, FactionType::Elf);
    EXPECT_EQ(player.GetUpgradeLevel(FactionType::Elf, 5), BigNumber::one);
    player.AdvanceUnit(FactionType::Orc, 31, BigNumber{12});
    EXPECT_EQ(player.GetUnitLevel(FactionType::Orc, 31), BigNumber{12});
    player.AdvanceSkill(FactionType::None, 63, BigNumber{4});
    EXPECT_EQ(player.GetSkillLevel(FactionType::None, 63), BigNumber{4});
    // 127 is the last valid index here, as 31 is for units and 63 for skills above. The refusal
    // test further down starts one past each of them.
    player.ObtainFactionUpgrade(127, FactionType::Undead);
    EXPECT_TRUE(player.IsFactionUpgradeObtained(127, FactionType::Undead));
    EXPECT_FALSE(player.IsFactionUpgradeObtained(126, FactionType::Undead));
    // A copy: changing it changes nothing in the record.
    BigNumber copy = player.GetUnitLevel(FactionType::Orc, 31);
    copy.Add(5, BigNumberPostfix::none);
    EXPECT_EQ(player.GetUnitLevel(FactionType::Orc, 31), BigNumber{12});
}

TEST_F(PlayerTest, UpgradesOfAnotherFactionCountOnlyAsTalents) {
    Player& player = MakePlayer();
    player.ChooseFaction(FactionType::Human);
    player.ObtainUpgrade(5, FactionType::Elf);
    player.ObtainUpgrade(6, FactionType::None);
    player.ObtainUpgrade(7, FactionType::Human);
    player.ObtainFactionUpgrade(5, FactionType::Elf);
    // The player is Human, so an Elf upgrade counts only when the last argument asks for talents
    // too. Upgrades held under None count without it.
    EXPECT_FALSE(player.IsUpgradeObtained(5, FactionType::Elf, false));
    EXPECT_TRUE(player.IsUpgradeObtained(5, FactionType::Elf, true));
    EXPECT_TRUE(player.IsUpgradeObtained(6, FactionType::None, false));
    // Upgrade 7 was obtained for Human. Each faction has its own list, so asking for 7 under None
    // finds nothing.
    EXPECT_FALSE(player.IsUpgradeObtained(7, FactionType::None, false));
    EXPECT_TRUE(player.IsUpgradeObtained(7, FactionType::Human, false));
}

TEST_F(PlayerTest, IndicesOutsideTheListsAreRefusedNotFollowed) {
    Player& player = MakePlayer();
    // A snapshot of the whole record, so that a stray write to a neighbouring list is caught as
    // well as one to the list named in the call.
    const std::string before = PlayerDataJson::Write(player.Data);
    Engine::CaptureLog log;
    const FactionType badFaction = static_cast<FactionType>(5);
    player.AdvanceUpgrade(FactionType::Elf, 256, BigNumber{1});
    player.AdvanceUpgrade(FactionType::Elf, -1, BigNumber{1});
    player.AdvanceUpgrade(badFaction, 0, BigNumber{1});
    player.ObtainFactionUpgrade(128, FactionType::Elf);
    player.AdvanceUnit(static_cast<FactionType>(-1), 0, BigNumber{1});
    player.AdvanceUnit(FactionType::Orc, 32, BigNumber{1});
    player.AdvanceSkill(FactionType::Orc, 64, BigNumber{1});
    player.ObtainShopBoost(64);
    player.ObtainShopBoost(-1);
    player.AddCurrency(BigNumber{1}, static_cast<CurrencyType>(9));
    EXPECT_EQ(player.GetUpgradeLevel(badFaction, 0), BigNumber::zero);
    EXPECT_FALSE(player.IsShopBoostObtained(64));
    EXPECT_FALSE(player.SetPoint(PointType::Max, 5));
    EXPECT_FALSE(player.SetPoint(static_cast<PointType>(-1), 5));
    // The 14 calls above give 15 errors, so at least one of them logs more than once. A change in
    // how these methods call each other can move this number without any index being let through.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 15);
    EXPECT_TRUE(PlayerDataJson::Write(player.Data) == before);
    // The last valid index still works after the refusals.
    player.ObtainShopBoost(63);
    EXPECT_TRUE(player.IsShopBoostObtained(63));
}

TEST_F(PlayerTest, AchievementIdsOutsideTheTableFailWithTheMessage) {
    Player& player = MakePlayer();
    ASSERT_TRUE(player.SetAchievementProgress(511, 42));
    EXPECT_EQ(player.GetAchievementProgress(511), 42);
    EXPECT_EQ(player.Data.Achievements[511].progress, 42);
    for (int bad : {512, 1000, -1}) {
        // A new capture for each id. The two errors expected are one from the read and one from
        // the write; the read answers nullopt, which keeps a bad id apart from a progress of 0.
        Engine::CaptureLog log;
        EXPECT_EQ(player.GetAchievementProgress(bad), std::nullopt) << bad;
        EXPECT_FALSE(player.SetAchievementProgress(bad, 1)) << bad;
        EXPECT_EQ(log.Count(LogLevel::Error, "Wrong Achievement ID.. Must be less than 512"), 2) << bad;
    }
}

TEST_F(PlayerTest, ExpeditionAndPlayTime) {
    Player& player = MakePlayer();
    player.SetExpedition(2);
    EXPECT_TRUE(player.IsExpeditionActive());
    EXPECT_EQ(player.Data.Expedition.difficulty, 2);
    player.ClearExpedition();
    EXPECT_FALSE(player.IsExpeditionActive());
    EXPECT_EQ(player.Data.Expedition.difficulty, 0);

    host->device.now = 1'700'000'123;
    // Copies the device clock into the record; the test sets that clock itself, so the values are
    // exact.
    player.SaveLastPlayedTime();
    EXPECT_EQ(player.Data.LastPlayedTime, 1'700'000'123);
    // A clock past 2038 is kept whole.
    host->device.now = 5'000'000'000;
    EXPECT_EQ(player.GetCurrentTime(), 5'000'000'000);
    player.SaveLastPlayedTime();
    EXPECT_EQ(player.Data.LastPlayedTime, 5'000'000'000);
}

} // namespace
