// What owning and levelling artefacts does to the points, the production, the flags and the record.
#include "tests/unit/artefacts/ArtefactFixture.hpp"

using namespace Testing;

namespace {

constexpr std::int16_t Ring = 1, Candle = 2, Pendant = 3, Crown = 4, Tusk = 5;

// One level more on an artefact whose bonus the stored points already hold.
struct DeltaCase {
    const char* what;
    std::int16_t id;
    FactionType faction;
    int level;
    // What else the record holds before: the point and, for mana, the current mana.
    PointType point;
    int storedBefore;
    int manaBefore;
    int storedAfter;
    int manaAfter;
};
void PrintTo(const DeltaCase& c, std::ostream* os) {
    *os << c.what;
}

class EnchantDelta : public ArtefactTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(EnchantDelta, MovesEachPointByTheBonusDifferenceAndNothingElse) {
    const DeltaCase& c = GetParam();
    PlayerData data = RecordOwning(c.faction, {{c.id, c.level}}, 1000);
    data.Points[static_cast<std::size_t>(c.point)] = c.storedBefore;
    data.Points[static_cast<std::size_t>(PointType::Mana)] = c.manaBefore;
    Play(data);
    ASSERT_TRUE(manager().AdvanceArtefact(c.id, BigNumber::one)) << c.what;
    EXPECT_EQ(PointOf(c.point), c.storedAfter) << c.what;
    EXPECT_EQ(PointOf(PointType::Mana), c.manaAfter) << c.what;
    EXPECT_EQ(player().GetArtefactLevel(c.id), BigNumber::From(c.level + 1)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnchantDelta,
    ::testing::Values(
        // 500 from elsewhere plus the ring's 10 + 2 x 9; level 10 adds exactly 2.
        DeltaCase{"a plain point", Ring, FactionType::Human, 9, PointType::TotalProduction, 528, 100, 530,
                  100},
        // Full mana at 108 of 100 + 8: the maximum grows by 1 and the mana is not cut on the way.
        DeltaCase{"the mana maximum at full mana", Candle, FactionType::Human, 3, PointType::MaxMana, 108,
                  108, 109, 108},
        // The Elves' pendant while the Orcs are played: owned and levelled, no point moves.
        DeltaCase{"an artefact of another faction", Pendant, FactionType::Orc, 2, PointType::MaxMana, 100,
                  100, 100, 100},
        DeltaCase{"its own faction", Pendant, FactionType::Elf, 2, PointType::MaxMana, 126, 126, 129, 126}));

TEST_F(ArtefactTest, EnchantingPaysOnlyForALevelGainedAndCountsTheMaxLevelOnce) {
    PlayerData data = RecordOwning(FactionType::Human, {{Crown, 48}, {Pendant, 0}}, 1700);
    // The crown's bonus at 48 is already past its cap of 100.
    data.Points[static_cast<std::size_t>(PointType::TapProduction)] = 100;
    Play(data);
    auto paid = [&](std::int16_t id) {
        const BigNumber before = Coins();
        const bool done = manager().EnchantArtefact(id);
        return std::make_pair(done, before - Coins());
    };
    // Not owned, another faction's: refused before any payment.
    EXPECT_EQ(paid(Ring), std::make_pair(false, BigNumber::zero));
    EXPECT_EQ(paid(Pendant), std::make_pair(false, BigNumber::zero));
    // 48 -> 49 for 80 + 32 x 48; no count below the highest level.
    EXPECT_EQ(paid(Crown), std::make_pair(true, BigNumber::From(1616)));
    EXPECT_EQ(player().GetFlag(ArtefactManager::MaxLevelFlag), BigNumber::zero);
    // 49 -> 50 costs 1648 and there are 84 coins: nothing happens.
    EXPECT_EQ(paid(Crown), std::make_pair(false, BigNumber::zero));
    GiveCoins(1600);
    EXPECT_EQ(paid(Crown), std::make_pair(true, BigNumber::From(1648)));
    EXPECT_EQ(player().GetArtefactLevel(Crown), BigNumber::From(50));
    EXPECT_EQ(player().GetFlag(ArtefactManager::MaxLevelFlag), BigNumber::one);
    // At the highest level: nothing paid, nothing counted again.
    GiveCoins(5000);
    EXPECT_EQ(paid(Crown), std::make_pair(false, BigNumber::zero));
    EXPECT_EQ(player().GetFlag(ArtefactManager::MaxLevelFlag), BigNumber::one);
    // The cap of 100 gold per tap holds past level 19.
    EXPECT_EQ(PointOf(PointType::TapProduction), 100);
}

TEST_F(ArtefactTest, GainingAddsTheLevelZeroBonusOnceAndRecomputesProductionAtOnce) {
    Play(RecordOwning(FactionType::Human, {}));
    SetLevel(0, BigNumber{500});
    const BigNumber before = PlayerFaction()->earnPerSecond;
    ASSERT_TRUE(manager().GainArtefact(manager().GetArtefactById(Ring)));
    EXPECT_EQ(PointOf(PointType::TotalProduction), 10);
    const BigNumber after = PlayerFaction()->earnPerSecond;
    EXPECT_GT(after, before);
    game().RefreshTotalEfficiency();
    EXPECT_EQ(PlayerFaction()->earnPerSecond, after) << "the production already had the new bonus";
    EXPECT_EQ(player().GetFlag(ArtefactManager::CountFlag), BigNumber::one);

    // A second gain of the same artefact changes nothing.
    EXPECT_FALSE(manager().GainArtefact(manager().GetArtefactById(Ring)));
    EXPECT_EQ(PointOf(PointType::TotalProduction), 10);
    EXPECT_EQ(OwnedIds(), (std::vector<std::int16_t>{Ring}));
    // Another faction's artefact is owned but adds nothing yet.
    ASSERT_TRUE(manager().GainArtefact(manager().GetArtefactById(Tusk)));
    EXPECT_EQ(PointOf(PointType::ExpeditionReward), 0);
    // The placeholder of a lookup that finds nothing is never gained.
    EXPECT_EQ(manager().GetArtefactById(99).Name, "Null");
    EXPECT_FALSE(manager().GainArtefact(manager().GetArtefactById(99)));
}

// A soul reset keeps the artefacts and drops the points; the faction choice puts the bonuses back.
class ArtefactResetTest : public ArtefactTest {
protected:
    void SoulResetAndChoose(FactionType faction) {
        scene.ui.userInterface->hooks.resetFactionProperties();
        PlayerData fresh;
        fresh.Artefacts = player().Data.Artefacts;
        // A soul reset keeps the flags, and with them the lessons done.
        player().Synchronise();
        fresh.Flags = player().Data.Flags;
        player().ReplaceData(std::move(fresh));
        scene.ui.userInterface->StartGameWithoutFaction();
        host.Advance(0.5);
        const std::string button = "UI/Windows/FactionSelectWindow/factions/FactionButton[" +
                                   std::to_string(static_cast<int>(faction)) + "]";
        ASSERT_TRUE(host.Click(button));
        host.Advance(0.5);
        ASSERT_TRUE(host.Click(AskAccept));
        ASSERT_TRUE(host.StepUntil([&] { return !scene.factionSelectWindow->IsReloading(); }, 10));
        host.Advance(0.5);
    }
};

TEST_F(ArtefactResetTest, TwoSoulResetsLeaveTheLastingPointsEqual) {
    Play(RecordOwning(FactionType::Human, {{Ring, 10}, {Candle, 4}, {Pendant, 2}, {Tusk, 0}}));
    SoulResetAndChoose(FactionType::Elf);
    const std::vector<std::int32_t> first = player().Data.Points;
    // Ring 10 + 2 x 10 and the pendant's 40 + 8 x 2; mana maximum 100 + Candle 9 + pendant 26 + the
    // Elves' 10. The Orcs' tusk adds nothing.
    EXPECT_EQ(PointOf(PointType::TotalProduction), 30 + 56);
    EXPECT_EQ(PointOf(PointType::MaxMana), 145);
    EXPECT_EQ(PointOf(PointType::ExpeditionReward), 0);

    SoulResetAndChoose(FactionType::Elf);
    EXPECT_EQ(player().Data.Points, first);
    // The choice is what was written, with its bonuses.
    EXPECT_EQ(StoredRecord().Points, first);

    // The Orcs' artefact counts from the reset in which they are chosen, the Elves' stops.
    SoulResetAndChoose(FactionType::Orc);
    EXPECT_EQ(PointOf(PointType::ExpeditionReward), 10);
    EXPECT_EQ(PointOf(PointType::TotalProduction), 30);
    EXPECT_EQ(PointOf(PointType::MaxMana), 109);
}

TEST_F(ArtefactResetTest, ASaveThatListsAnArtefactTwiceOwnsItOnceAndPutsItsBonusBackOnce) {
    PlayerData data = RecordOwning(FactionType::Human, {{Ring, 5}, {Candle, 0}, {Ring, 7}});
    Play(data);
    EXPECT_EQ(OwnedIds(), (std::vector<std::int16_t>{Ring, Candle}));
    EXPECT_EQ(player().GetArtefactLevel(Ring), BigNumber::From(5));
    SoulResetAndChoose(FactionType::Human);
    EXPECT_EQ(PointOf(PointType::TotalProduction), 20);
}

} // namespace
