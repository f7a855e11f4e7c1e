#include "tests/unit/upgrades/UpgradesFixture.hpp"
#include <ostream>

using namespace Testing;
using UI::Windows::FactionSelectWindow;

namespace {

// A game closed at a moment of the faction reload (seconds after the choice was accepted) and
// started again.
struct Moment {
    double at;
    const char* when;
    FactionType factionAfterRestart;
};
void PrintTo(const Moment& c, std::ostream* os) {
    *os << c.when;
}

const Moment Moments[] = {
    {0.25, "before the choice is written", FactionType::None},
    {0.6, "just after the choice and its mark are written", FactionType::Elf},
    {2.6, "after the skills", FactionType::Elf},
    {3.1, "after the talents came back in memory", FactionType::Elf},
    {4.6, "after the Elf mana and the keys", FactionType::Elf},
    {6.0, "after the reload's final write", FactionType::Elf},
};

class ReapplyMarkTest : public UpgradesGame, public ::testing::WithParamInterface<Moment> {
protected:
    int Mark() { return BigNumber::GetInt(player().GetFlag(FactionSelectWindow::ReapplyPendingFlag)); }
};

// Whenever the game is closed, what the choice brings back comes back exactly once: the Elf mana,
// the talents' points, the keys and the play count.
TEST_P(ReapplyMarkTest, WhateverTheMomentTheGameIsClosedTheChoiceBringsEverythingBackOnce) {
    const Moment& m = GetParam();
    PlayerData data = Record(FactionType::Human);
    data.FactionUpgrades[static_cast<std::size_t>(FactionType::Elf)].data[0].data =
        BigNumber::one;                                     // max mana +10
    data.FactionUpgrades[0].data[34].data = BigNumber::one; // +5 keys at every choice
    data.FactionUpgrades[0].data[33].data = BigNumber::one; // production +5 %
    Begin(data);
    SoulReset();
    const int maxMana = player().GetExactPointValue(PointType::MaxMana);
    ASSERT_EQ(player().GetExactPointValue(PointType::TotalProduction), 0);

    scene.factionSelectWindow->SetFaction(FactionType::Elf);
    host().Advance(m.at);
    Restart();
    ASSERT_EQ(player().Data.Faction, m.factionAfterRestart) << m.when;
    if (m.factionAfterRestart == FactionType::None) {
        // Nothing was written: the choice is asked again and runs whole.
        EXPECT_TRUE(host().Visible("UI/Windows/FactionSelectWindow"));
        host().Advance(0.5);
        ChooseFaction(FactionType::Elf);
    }
    EXPECT_EQ(Mark(), 0) << "the mark is cleared";
    EXPECT_EQ(player().GetExactPointValue(PointType::MaxMana), maxMana + 10 + 10)
        << "Elf mana and the talent";
    EXPECT_EQ(player().GetExactPointValue(PointType::TotalProduction), 50);
    EXPECT_EQ(Amount(CurrencyType::ExpeditionKey), BigNumber{20});
    EXPECT_EQ(player().GetFlag("elfPlayCount"), BigNumber::one);
    EXPECT_FALSE(host().Visible("UI/Windows/FactionSelectWindow"));

    // And it stays once: the next start finds nothing pending.
    ASSERT_TRUE(player().Save());
    Restart();
    EXPECT_EQ(player().GetExactPointValue(PointType::MaxMana), maxMana + 20);
    EXPECT_EQ(player().GetExactPointValue(PointType::TotalProduction), 50);
    EXPECT_EQ(player().GetFlag("elfPlayCount"), BigNumber::one);
}

INSTANTIATE_TEST_SUITE_P(Moments, ReapplyMarkTest, ::testing::ValuesIn(Moments));

// A save that another writer stored half-way (the hold ended early, say) carries the parts already
// back in its mark: the start finishes from there and nothing comes back twice.
TEST_F(UpgradesGame, TheMarkSaysWhichPartsAreStillToComeBack) {
    PlayerData data = Record(FactionType::Elf);
    data.FactionUpgrades[0].data[33].data = BigNumber::one; // production +5 %, already back
    data.Points[static_cast<std::size_t>(PointType::TotalProduction)] = 50;
    data.Flags.push_back({FactionSelectWindow::ReapplyPendingFlag,
                          BigNumber::From(static_cast<int>(FactionSelectWindow::ReloadPart::BoughtBoosts))});
    Begin(data);
    EXPECT_EQ(player().GetExactPointValue(PointType::TotalProduction), 50) << "the talents were back";
    EXPECT_EQ(player().GetExactPointValue(PointType::MaxMana), 110) << "the Elf mana was not";
    EXPECT_EQ(player().GetFlag("elfPlayCount"), BigNumber::one);
    EXPECT_EQ(player().GetFlag(FactionSelectWindow::ReapplyPendingFlag), BigNumber::zero);
    ASSERT_TRUE(host().preferences.Durable().count(Player::GameKey));
}

} // namespace
