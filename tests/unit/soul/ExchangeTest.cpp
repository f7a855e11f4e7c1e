/*
 * Plays the exchange of faction coins for Goddess Coins in a headless game, through its window.
 * PlayWith stores a record with chosen balances, starts the game and goes through the soul window
 * to the exchange. The tests then press the button and compare balances, text and button state.
 * Coins and Of build lists in one order, so a whole wallet is checked in a single comparison.
 */
#include "game/buildings/BuyCountWindow.hpp"
#include "tests/unit/numbers/NumberPrinting.hpp"
#include "tests/unit/soul/SoulFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* Exchange = "UI/Windows/CurrencyWindow/exchangeButton";
constexpr const char* Text = "UI/Windows/CurrencyWindow/exchangeText";

class ExchangeTest : public SoulGame {
protected:
    // An Orc player with these faction coins: Elven, Human, Orc, Undead.
    void PlayWith(int elven, int human, int orc, int undead) {
        PlayerData data;
        data.Faction = FactionType::Orc;
        // The enum value is the index into Currencies, so the record must be filled before Store
        // hands it over and Start brings the game up.
        auto set = [&data](CurrencyType type, int n) {
            data.Currencies[static_cast<std::size_t>(type)].Value = BigNumber::From(n);
        };
        set(CurrencyType::ElvenCoin, elven);
        set(CurrencyType::HumanCoin, human);
        set(CurrencyType::OrcCoin, orc);
        set(CurrencyType::UndeadCoin, undead);
        Store(data);
        Start();
        ASSERT_TRUE(OpenSoul());
        ASSERT_TRUE(host().Click("UI/Windows/SoulWindow/currencyButton"));
        ASSERT_TRUE(host().StepUntil([this] { return scene.currencyWindow->IsOpen(); }, 2));
    }
    std::vector<BigNumber> Coins() {
        return {Amount(CurrencyType::ElvenCoin), Amount(CurrencyType::HumanCoin),
                Amount(CurrencyType::OrcCoin), Amount(CurrencyType::UndeadCoin),
                Amount(CurrencyType::GoddessCoin)};
    }
    // The numbers must follow the order of Coins(): Elven, Human, Orc, Undead, then Goddess.
    static std::vector<BigNumber> Of(std::initializer_list<int> n) {
        std::vector<BigNumber> out;
        for (int v : n)
            out.push_back(BigNumber::From(v));
        return out;
    }
};

TEST_F(ExchangeTest, EachExchangeTakesOneOfEveryFactionsCoinsUntilOneRunsOut) {
    PlayWith(3, 5, 2, 4);
    EXPECT_TRUE(host().Visible("UI/Windows/SoulWindow")) << "the exchange opens over the soul window";
    EXPECT_EQ(host().TextAt(Text), "Exchange 1  of each faction coin for 1  Goddess Coin.");
    ASSERT_TRUE(host().Interactable(Exchange));
    ASSERT_TRUE(host().Click(Exchange));
    ASSERT_TRUE(host().Click(Exchange));
    // Two exchanges of one each turn 3, 5, 2, 4 into 1, 3, 0, 2 and give 2 Goddess Coins.
    EXPECT_EQ(Coins(), Of({1, 3, 0, 2, 2}));
    EXPECT_EQ(player().GetFlag("goddessCoinCount"), BigNumber{2});
    EXPECT_FALSE(host().Interactable(Exchange)) << "the Orc coins are gone";
    // The window's rows are numbered differently from Coins(): Coin[3] is the Orc row and Coin[2]
    // the Human one.
    EXPECT_EQ(host().TextAt("UI/Windows/CurrencyWindow/coins/Coin[3]/amount"), "0 ") << "and the window says so";
    EXPECT_EQ(host().TextAt("UI/Windows/CurrencyWindow/coins/Coin[2]/amount"), "3 ");
    // Calling the method directly bypasses the disabled button, so the method itself has to
    // refuse.
    scene.currencyWindow->ExchangeCoins(); // a stale press
    EXPECT_EQ(Coins(), Of({1, 3, 0, 2, 2}));
}

TEST_F(ExchangeTest, TheBuyAmountIsHowManyOfEachAndTheTextFollowsIt) {
    PlayWith(12, 15, 10, 11);
    // The buy amount changes while the exchange shows.
    scene.buyCountWindow->SaveBuyCount(1, true);
    host().Step(2);
    EXPECT_EQ(host().TextAt(Text), "Exchange 10  of each faction coin for 10  Goddess Coin.");
    ASSERT_TRUE(host().Interactable(Exchange));
    // A double press with coins for one exchange of ten: one exchange.
    const std::uint32_t id = host().Node(Exchange)->id;
    // No frame is stepped between the clicks. The first leaves 2, 5, 0, 1, too little for another
    // ten.
    host().Runtime().Click(id);
    host().Runtime().Click(id);
    host().Step();
    EXPECT_EQ(Coins(), Of({2, 5, 0, 1, 10}));
    scene.buyCountWindow->SaveBuyCount(2, true); // 25
    host().Step(2);
    EXPECT_EQ(host().TextAt(Text), "Exchange 25  of each faction coin for 25  Goddess Coin.");
    EXPECT_FALSE(host().Interactable(Exchange));
}

} // namespace
