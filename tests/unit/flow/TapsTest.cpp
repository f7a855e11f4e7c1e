/*
 * Checks what a tap pays and when it counts. A tap on the world adds to tapCount and pays gold or,
 * once a drop point is set, sometimes faction coins instead, and a floating text shows the amount.
 * Some tests send touches, clicks or frames through the host to cover how taps are recognised;
 * others call the game's tap methods directly to check the amounts. Random drops are judged over
 * many taps, not by exact results.
 */
#include <set>

#include "tests/unit/flow/GameFixture.hpp"

using namespace Testing;

namespace {

class TapsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayAs(FactionType::Orc);
    }
    BigNumber Coins(CurrencyType type) { return player().GetCurrencyValue(type); }
    BigNumber TapCount() { return player().GetFlag("tapCount"); }
    // The floating texts on screen now, as "<text>@<x>,<y>".
    std::vector<std::string> FloatingTexts() {
        std::vector<std::string> out;
        // The entries are numbered without gaps, so the first missing node ends the search; a
        // hidden one is passed over, since a visible one may come after it.
        for (std::size_t i = 0;; ++i) {
            const std::string path = "UI/screenShower/EarnTapMoney[" + std::to_string(i) + "]";
            const MirrorNode* n = host.Node(path);
            if (!n) break;
            if (!host.Visible(path)) continue;
            out.push_back(host.TextAt(path + "/moneyValueText") + "@" + std::to_string(int(n->position.x)) +
                          "," + std::to_string(int(n->position.y)));
        }
        return out;
    }
};

// One gold tap pays 1 + T plus P tenths of a percent of the production per second E.
struct TapCase {
    int tapProduction;      // T
    int production;         // E
    int tapOfProductionPct; // P
    int expected;
};
class TapValueTest : public TapsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapValueTest, AGoldTapPaysOnePlusTapPointsPlusItsShareOfProduction) {
    const TapCase c = GetParam();
    player().SetPoint(PointType::TapProduction, c.tapProduction);
    player().SetPoint(PointType::TapProductionOfTotalPct, c.tapOfProductionPct);
    // Production is written straight into the faction, and no frame runs before the tap, so the
    // tap sees just this value. For T 4, E 2000 and P 100 it pays 1 + 4 + 2000 × 100 / 1000 = 205.
    PlayerFaction()->earnPerSecond = BigNumber::From(c.production);
    game().AddTapMoney({300, 700, 0});
    EXPECT_EQ(Gold(), BigNumber::From(c.expected));
}

// With E 500 and P 100 the share is 50 and the tap pays 51; with no production even P 1000 adds
// nothing and the 1 remains.
INSTANTIATE_TEST_SUITE_P(Cases, TapValueTest,
                         ::testing::Values(TapCase{0, 0, 0, 1}, TapCase{4, 2000, 100, 205},
                                           // Below 1000 the share is counted in whole units.
                                           TapCase{0, 500, 100, 51}, TapCase{0, 0, 1000, 1},
                                           TapCase{0, 1'000'000, 1000, 1'000'001}));

TEST_F(TapsTest, ATapOnTheWorldPaysAtTheFingerAndShowsItsAmountThere) {
    host.TapWorld({300, 700});
    EXPECT_EQ(Gold(), BigNumber::one);
    EXPECT_EQ(TapCount(), BigNumber::one);
    // The text stands 50 and 75 units off the finger's point: 300 + 50 and 700 + 75.
    EXPECT_EQ(FloatingTexts(), (std::vector<std::string>{"1 @350,775"}));
    EXPECT_EQ(host.TextAt("UI/TopBar/currencyUIHandler/Currency[0]/value"), "1");
    EXPECT_EQ(host.Node("UI/screenShower/EarnTapMoney[0]/moneyIcon")->sprite, "coin-gold");
}

TEST_F(TapsTest, TouchesOverTheInterfaceOrHeldFromAnEarlierFramePayNothing) {
    host.TapNode("UI/TopBar/totalValue");
    host.TapNode("UI/Taskbar");
    EXPECT_EQ(Gold(), BigNumber::zero);

    // One finger held down for ten frames is one tap.
    host.Runtime().PointerDown(7, true, {400, 900}, 0);
    host.Step(10);
    host.Runtime().PointerUp(7, {400, 900});
    host.Step();
    EXPECT_EQ(Gold(), BigNumber::one);

    // Two fingers that land in the same frame are two taps.
    host.Runtime().PointerDown(8, true, {200, 900}, 0);
    // The different ids, 8 and 9, keep the two fingers apart; with the held finger's tap they
    // bring the gold to 3.
    host.Runtime().PointerDown(9, true, {800, 900}, 0);
    host.Step();
    host.Runtime().PointerUp(8, {200, 900});
    host.Runtime().PointerUp(9, {800, 900});
    host.Step();
    EXPECT_EQ(Gold(), BigNumber{3});
    EXPECT_EQ(TapCount(), BigNumber{3});
}

TEST_F(TapsTest, AMouseClickOnTheWorldTapsAndOneOnTheInterfaceDoesNot) {
    host.Runtime().PointerDown(-1, false, {540, 900}, 0);
    host.Step();
    host.Runtime().PointerUp(-1, {540, 900});
    host.Step();
    EXPECT_EQ(Gold(), BigNumber::one);
    const MirrorNode* bar = host.Node("UI/TopBar");
    // The last argument is the node under the pointer: the bar's id makes this a press on the
    // interface, while the 0 above reaches the world.
    host.Runtime().PointerDown(-1, false, {540, 1800}, bar->id);
    host.Step();
    host.Runtime().PointerUp(-1, {540, 1800});
    host.Step();
    EXPECT_EQ(Gold(), BigNumber::one);
}

TEST_F(TapsTest, WithoutADropPointEveryTapPaysGold) {
    for (int i = 0; i < 50; ++i)
        game().AddTapCurrency({540, 900, 0});
    EXPECT_EQ(Gold(), BigNumber{50});
    EXPECT_EQ(Coins(CurrencyType::OrcCoin), BigNumber::zero);
}

TEST_F(TapsTest, ADropTapPaysOneOrTwoCoinsOfTheFactionAndNeverGoldAsWell) {
    // 1500 thousandths are one sure coin and a 500 in 1000 chance of a second, so a drop pays 1 or
    // 2.
    player().SetPoint(PointType::FactionCoinDrop, 1500);
    std::set<int> drops;
    int coinTaps = 0;
    for (int i = 0; i < 400; ++i) {
        // Balances are compared around each tap, so that a single tap paying both gold and coins
        // is caught; the totals at the end could not show it.
        const BigNumber gold = Gold(), coins = Coins(CurrencyType::OrcCoin);
        game().AddTapCurrency({540, 900, 0});
        const int gainedGold = BigNumber::GetInt(Gold() - gold);
        const int gainedCoins = BigNumber::GetInt(Coins(CurrencyType::OrcCoin) - coins);
        ASSERT_TRUE((gainedGold == 1 && gainedCoins == 0) ||
                    (gainedGold == 0 && (gainedCoins == 1 || gainedCoins == 2)))
            << "tap " << i << ": " << gainedGold << " gold, " << gainedCoins << " coins";
        if (gainedCoins > 0) {
            ++coinTaps;
            drops.insert(gainedCoins);
        }
    }
    EXPECT_EQ(drops, (std::set<int>{1, 2}));
    // One tap in five tries a drop.
    EXPECT_GT(coinTaps, 50);
    // One in five of 400 taps is 80 on average, with a spread of about 8, so both bounds lie far
    // out.
    EXPECT_LT(coinTaps, 110);
    EXPECT_EQ(Coins(CurrencyType::HumanCoin), BigNumber::zero);
}

TEST_F(TapsTest, TheDropRuleCountsThousandthsOfACoin) {
    struct Case {
        int drop;
        std::set<int> possible;
    } cases[] = {{1000, {1}}, {2000, {2}}, {1500, {1, 2}}, {999, {0, 1}}, {1, {0, 1}}};
    // Whole thousands are paid for certain and the rest is the chance of one more coin: 2000 gives
    // 2, while 999 gives 1 in 999 of 1000 draws and otherwise 0.
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(game().GetFactionCoinDropValue(c.drop));
        EXPECT_EQ(seen, c.possible) << "drop point " << c.drop;
    }
    // A drop point of 1 pays about one time in a thousand.
    int ones = 0;
    for (int i = 0; i < 20000; ++i)
        ones += game().GetFactionCoinDropValue(1);
    EXPECT_GT(ones, 5);
    EXPECT_LT(ones, 45);
}

TEST_F(TapsTest, WithTheAllFactionsUpgradeDropsComeInEveryFactionsCoinWithItsPicture) {
    // A point of 1000 is exactly one coin, so each of the 200 calls succeeds. Shared evenly, that
    // makes about 50 of each kind, well above the 20 asked for below.
    player().SetPoint(PointType::FactionCoinDrop, 1000);
    player().ObtainFactionUpgrade(38, FactionType::None);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(game().AddTapFactionCoin({540, 900, 0}));
    for (CurrencyType coin :
         {CurrencyType::HumanCoin, CurrencyType::ElvenCoin, CurrencyType::UndeadCoin, CurrencyType::OrcCoin})
        EXPECT_GT(Coins(coin), BigNumber{20}) << static_cast<int>(coin);
    EXPECT_EQ(Coins(CurrencyType::GoddessCoin), BigNumber::zero);
    host.Step();
    std::set<std::string> icons;
    for (std::size_t i = 0;
         const MirrorNode* n = host.Node("UI/screenShower/EarnTapMoney[" + std::to_string(i) + "]/moneyIcon");
         ++i)
        icons.insert(n->sprite);
    EXPECT_EQ(icons, (std::set<std::string>{"coin-human", "coin-elf", "coin-undead", "coin-orc"}));
}

// A lesson whose every step writes down the gold at that moment.
class GoldLesson : public TutorialState {
public:
    // The list belongs to the test and must be set before a step runs, because the steps write
    // through this pointer.
    std::vector<std::string>* ran = nullptr;

protected:
    void RegisterActions() override {
        for (int i = 0; i < 4; ++i)
            RegisterTutorialAction([this, i] {
                ran->push_back(std::to_string(i) + " at " +
                               Player::Instance()->CurrencyToString(CurrencyType::NormalCoin));
                SetProgress(i + 1);
            });
    }
};

TEST_F(TapsTest, ATapTellsTheFirstLessonWaitingAtStepThreeBeforeItPays) {
    std::vector<std::string> ran;
    // A stand-in for the first lesson, which notes the gold at each of its steps.
    auto& lessons = scene.tutorial.manager->tutorialStateList;
    {
        Engine::Runtime::BuildScope scope(host.Runtime());
        auto* lesson = scene.tutorial.manager->Object().CreateChild("GoldLesson").AddComponent<GoldLesson>();
        lesson->stateProgressFlag = "goldLesson";
        lesson->ran = &ran;
        lessons[0] = lesson;
    }
    host.TapWorld({500, 900});
    scene.tutorial.manager->GetState(0)->SetProgress(3);
    // The first tap found the lesson before step three and paid 1. This one runs step 3 while the
    // gold is still 1, then pays. The step moves progress on to 4, so the third tap adds no note.
    host.TapWorld({500, 900});
    host.TapWorld({500, 900});
    EXPECT_EQ(ran, (std::vector<std::string>{"3 at " + BigNumber::one.ToString()}));
    EXPECT_EQ(Gold(), BigNumber{3});
}

TEST_F(TapsTest, TheAutoTapperShowsWithItsPointsAndTapsBesideItselfAtThatRate) {
    EXPECT_FALSE(host.Visible("UI/Taskbar/autoTapper"));
    host.Advance(2);
    EXPECT_EQ(TapCount(), BigNumber::zero);

    player().SetPoint(PointType::AutoTapPerSecond, 3);
    host.Step();
    EXPECT_TRUE(host.Visible("UI/Taskbar/autoTapper"));
    EXPECT_FLOAT_EQ(host.Node("UI/Taskbar/autoTapper")->params.at("TapPerSecond"), 3.0f);
    host.Advance(2);
    EXPECT_EQ(TapCount(), BigNumber{6});
    const std::vector<std::string> texts = FloatingTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "1 @700,440");

    player().SetPoint(PointType::AutoTapPerSecond, 0);
    // With the point back at 0, two more seconds would reveal any further tap; the count stays at
    // the 3 × 2 = 6 of before.
    host.Advance(2);
    EXPECT_FALSE(host.Visible("UI/Taskbar/autoTapper"));
    EXPECT_EQ(TapCount(), BigNumber{6});
}

class NoFactionTapsTest : public GameTest {};

TEST_F(NoFactionTapsTest, WithNoFactionChosenTapsPayNothing) {
    StoreConsent();
    Start();
    Load();
    // The faction choice covers the screen; a tap that reaches the world still pays nothing.
    game().AddTapCurrency({540, 900, 0});
    host.TapWorld({540, 900});
    EXPECT_EQ(Gold(), BigNumber::zero);
    EXPECT_EQ(player().GetFlag("tapCount"), BigNumber::zero);
    player().SetPoint(PointType::AutoTapPerSecond, 2);
    // The auto-tapper is asked directly, so the refusal is seen in the call itself and not just in
    // a hidden button.
    scene.autoTapper->AutoTapMoney();
    EXPECT_EQ(Gold(), BigNumber::zero);
}

} // namespace
