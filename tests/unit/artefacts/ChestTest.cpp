// The ancient chest: its roll, its price, and what a payment buys however the reveal is cut short.
#include "tests/unit/artefacts/ArtefactFixture.hpp"

using namespace Testing;

namespace {

constexpr std::int16_t Ring = 1, Candle = 2, Pendant = 3, Crown = 4, Tusk = 5;

// In the small catalogue the weights are Ring 60, Candle 60, Pendant 15, Crown 1, Tusk 30.
struct PickCase {
    std::vector<std::int16_t> owned;
    int r;
    std::int16_t expected; // 0: none
};
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.owned.size() << " owned, r = " << c.r;
}

class ChestRoll : public ArtefactTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ChestRoll, WalksTheUnownedInCatalogueOrderEachCoveringItsWeight) {
    const PickCase& c = GetParam();
    PlayerData data = RecordOwning(FactionType::Human, {});
    for (std::int16_t id : c.owned)
        data.Artefacts.push_back({id, BigNumber::zero, false});
    Play(data);
    const Artefact* picked = manager().PickArtefact(c.r);
    EXPECT_EQ(picked ? picked->Id : 0, c.expected) << "r = " << c.r;
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ChestRoll,
    ::testing::Values(PickCase{{}, 1, Ring}, PickCase{{}, 60, Ring}, PickCase{{}, 61, Candle},
                      PickCase{{}, 120, Candle}, PickCase{{}, 121, Pendant}, PickCase{{}, 135, Pendant},
                      PickCase{{}, 136, Crown}, PickCase{{}, 137, Tusk}, PickCase{{}, 166, Tusk},
                      PickCase{{}, 167, 0}, PickCase{{}, 0, 0},
                      // Owned ones take no room: the Candle starts at 1, the Tusk follows the Pendant.
                      PickCase{{Ring, Crown}, 1, Candle}, PickCase{{Ring, Crown}, 60, Candle},
                      PickCase{{Ring, Crown}, 61, Pendant}, PickCase{{Ring, Crown}, 75, Pendant},
                      PickCase{{Ring, Crown}, 76, Tusk}, PickCase{{Ring, Crown}, 105, Tusk},
                      PickCase{{Ring, Crown}, 106, 0}, PickCase{{Ring, Candle, Pendant, Crown, Tusk}, 1, 0}));

TEST_F(ArtefactTest, TheRandomRollDrawsOverTheUnownedWeightOnly) {
    Play(RecordOwning(FactionType::Human, {{Ring, 0}, {Candle, 0}, {Pendant, 0}, {Tusk, 0}}));
    EXPECT_EQ(manager().UnownedWeight(), 1);
    for (int i = 0; i < 20; ++i) {
        const Artefact* a = manager().GetRandomArtefact(host.Runtime().GetRandom());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Id, Crown);
    }
    ASSERT_TRUE(manager().GrantRandomArtefact().has_value());
    EXPECT_EQ(manager().UnownedWeight(), 0);
    EXPECT_EQ(manager().GetRandomArtefact(host.Runtime().GetRandom()), nullptr);
}

TEST_F(ArtefactTest, TheChestAsksItsPriceThenChargesAndGrantsAtTheAcceptAndWritesBoth) {
    Play(RecordOwning(FactionType::Human, {{Tusk, 0}}, 174));
    OpenWindow();
    EXPECT_EQ(host.TextAt(std::string(Window) + "/header/chestButton/chestPrice"), "175 ");
    ASSERT_TRUE(host.Click(std::string(Window) + "/header/chestButton"));
    EXPECT_TRUE(host.Visible(std::string(Window) + "/notify"));
    EXPECT_EQ(host.TextAt(std::string(Window) + "/notify/description"), "Required 175  Ancient Coins.");
    EXPECT_FALSE(host.Visible("UI/Windows/AskWindow"));

    GiveCoins(26);
    host.Advance(2); // the notice ends
    AcceptChest();
    // Paid and owned in the frame of the accept; the store already holds both.
    EXPECT_EQ(Coins(), BigNumber::From(25));
    ASSERT_EQ(OwnedIds().size(), 2u);
    const PlayerData stored = StoredRecord();
    ASSERT_EQ(stored.Artefacts.size(), 2u);
    EXPECT_EQ(stored.Artefacts[1].id, OwnedIds()[1]);
    EXPECT_EQ(stored.Currencies[static_cast<std::size_t>(CurrencyType::AncientCoin)].Value,
              BigNumber::From(25));
    // The prize is listed at once, behind the reveal, and the next chest costs more.
    EXPECT_EQ(window().artefactItemList.size(), 2u);
    EXPECT_EQ(host.TextAt(std::string(Window) + "/header/obtainedText"), "Obtained: 2/5");
    EXPECT_EQ(host.TextAt(std::string(Window) + "/header/chestButton/chestPrice"), "250 ");

    // The reveal: the panel's clip, the chest, 1.4 s, the prize with its name and the close button.
    EXPECT_TRUE(host.Visible(Chest));
    EXPECT_FALSE(host.Visible(std::string(Chest) + "/chestObject"));
    host.Advance(0.4);
    EXPECT_TRUE(host.Visible(std::string(Chest) + "/chestObject"));
    EXPECT_FALSE(host.Visible(std::string(Chest) + "/closeButton"));
    host.Advance(1.4);
    EXPECT_EQ(host.TextAt(std::string(Chest) + "/loot/lootName"),
              manager().GetArtefactById(OwnedIds()[1]).Name);
    EXPECT_EQ(host.Node(std::string(Chest) + "/loot/lootIcon")->sprite,
              manager().GetArtefactById(OwnedIds()[1]).Icon);
    ASSERT_TRUE(host.Click(std::string(Chest) + "/closeButton"));
    EXPECT_FALSE(host.Visible(Chest));
    EXPECT_EQ(host.TextAt(std::string(Chest) + "/loot/lootName"), "");
}

// How the reveal is cut short, and when.
enum class Cut { CloseTheWindow, PauseAndCrash, DestroyThePanel };
struct CutCase {
    Cut cut;
    double after; // seconds after the accept
};
void PrintTo(const CutCase& c, std::ostream* os) {
    const char* names[] = {"close the window", "pause and crash", "destroy the panel"};
    *os << names[static_cast<int>(c.cut)] << " after " << c.after << " s";
}

class ChestCut : public ArtefactTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(ChestCut, ThePlayerIsChargedIfAndOnlyIfThePrizeIsOwnedAndTheNextRollWorks) {
    const CutCase& c = GetParam();
    Play(RecordOwning(FactionType::Human, {}, 1000));
    OpenWindow();
    AcceptChest();
    host.Advance(c.after);
    switch (c.cut) {
    case Cut::CloseTheWindow:
        window().CloseWindow();
        break;
    case Cut::PauseAndCrash:
        host.Pause(true);
        host.preferences.Crash();
        break;
    case Cut::DestroyThePanel:
        ASSERT_NE(host.Runtime().Find(Chest), nullptr);
        host.Runtime().Destroy(*host.Runtime().Find(Chest));
        break;
    }
    host.Advance(0.5);
    // What a new start would read: the prize and the payment together.
    const PlayerData stored = StoredRecord();
    EXPECT_EQ(stored.Artefacts.size(), 1u);
    EXPECT_EQ(stored.Currencies[static_cast<std::size_t>(CurrencyType::AncientCoin)].Value,
              BigNumber::From(900));
    EXPECT_EQ(OwnedIds().size(), 1u);
    EXPECT_EQ(Coins(), BigNumber::From(900));

    if (c.cut == Cut::PauseAndCrash) host.Pause(false);
    if (c.cut == Cut::DestroyThePanel) {
        // Without its panel the chest button does nothing; the shop's roll still grants.
        if (!host.Visible(Window)) OpenWindow();
        ASSERT_TRUE(host.Click(std::string(Window) + "/header/chestButton"));
        host.Advance(0.3);
        EXPECT_FALSE(host.Visible("UI/Windows/AskWindow"));
        EXPECT_TRUE(manager().GrantRandomArtefact().has_value());
        EXPECT_EQ(OwnedIds().size(), 2u);
        return;
    }
    // The panel is not stuck "showing": the next roll asks, charges 175 and grants.
    if (!host.Visible(Window)) OpenWindow();
    host.Advance(2);
    if (host.Visible(std::string(Chest) + "/closeButton")) {
        ASSERT_TRUE(host.Click(std::string(Chest) + "/closeButton"));
    }
    AcceptChest();
    EXPECT_EQ(OwnedIds().size(), 2u);
    EXPECT_EQ(Coins(), BigNumber::From(725));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWait, ChestCut,
    ::testing::Values(CutCase{Cut::CloseTheWindow, 0.1}, CutCase{Cut::CloseTheWindow, 1.0},
                      CutCase{Cut::CloseTheWindow, 2.5}, CutCase{Cut::PauseAndCrash, 0.1},
                      CutCase{Cut::PauseAndCrash, 1.0}, CutCase{Cut::PauseAndCrash, 2.5},
                      CutCase{Cut::DestroyThePanel, 0.1}, CutCase{Cut::DestroyThePanel, 1.0},
                      CutCase{Cut::DestroyThePanel, 2.5}));

TEST_F(ArtefactTest, WithEveryArtefactOwnedTheChestSaysSoAndTakesNothing) {
    Play(RecordOwning(FactionType::Human, {{Ring, 0}, {Candle, 0}, {Pendant, 0}, {Crown, 0}, {Tusk, 0}},
                      5000));
    OpenWindow();
    ASSERT_TRUE(host.Click(std::string(Window) + "/header/chestButton"));
    EXPECT_EQ(host.TextAt(std::string(Window) + "/notify/description"), "You have obtained all artifacts.");
    EXPECT_FALSE(host.Visible("UI/Windows/AskWindow"));
    EXPECT_FALSE(manager().GrantRandomArtefact().has_value());
    EXPECT_EQ(Coins(), BigNumber::From(5000));
    EXPECT_EQ(OwnedIds().size(), 5u);
}

TEST_F(ArtefactTest, AQuestionWhosePriceNoLongerHoldsChargesNothingWhenAccepted) {
    Play(RecordOwning(FactionType::Human, {}, 1000));
    OpenWindow();
    ASSERT_TRUE(host.Click(std::string(Window) + "/header/chestButton"));
    host.Advance(0.3);
    // A shop roll lands while the question is open: the chest now costs 175, not the 100 asked.
    ASSERT_TRUE(manager().GrantRandomArtefact().has_value());
    ASSERT_TRUE(host.Click(AskAccept));
    EXPECT_EQ(Coins(), BigNumber::From(1000));
    EXPECT_EQ(OwnedIds().size(), 1u);
    EXPECT_FALSE(host.Visible(Chest));
}

// The shop's roll before the window was ever opened in this run, on a restart with five owned.
TEST_F(ArtefactTest, ARestartWithFiveOwnedThenAShopRollListsSixAndPricesTheChestForSix) {
    Play(RecordOwning(FactionType::Human, {{1, 0}, {2, 3}, {17, 0}, {27, 1}, {38, 0}}, 549), true);
    ASSERT_TRUE(manager().GrantRandomArtefact().has_value());
    OpenWindow();
    EXPECT_EQ(window().artefactItemList.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(host.TextAt(Item(i, "Name")),
                  manager().GetArtefactById(OwnedIds()[static_cast<std::size_t>(i)]).Name);
    EXPECT_EQ(host.TextAt(std::string(Window) + "/header/obtainedText"), "Obtained: 6/40");
    EXPECT_EQ(player().GetFlag(ArtefactManager::CountFlag), BigNumber::From(6));
    EXPECT_EQ(manager().GetChestPrice(), BigNumber::From(550));
    ASSERT_TRUE(host.Click(std::string(Window) + "/header/chestButton"));
    EXPECT_EQ(host.TextAt(std::string(Window) + "/notify/description"), "Required 550  Ancient Coins.");
}

} // namespace
