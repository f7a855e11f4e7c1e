/*
 * Tests how GameManager changes currencies and flags on the player and which callbacks it fires as
 * a result. The fixture creates the player first, then takes the shared manager and points two of
 * its routes at vectors, so a test can compare the exact order of notifications. Setting a
 * currency directly on the player bypasses those routes, which lets tests arrange a balance
 * without recording anything.
 */
#include "game/flow/GameManager.hpp"
#include "tests/unit/player/PlayerFixture.hpp"

namespace {

class GameManagerTest : public PlayerTest {
protected:
    // The player comes before Instance() because the manager is expected to exist once MakePlayer
    // has run. Tests that need the tutorial routes set them on their own.
    void SetUp() override {
        player = &MakePlayer();
        manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->routes.refreshCurrencyValue = [this](CurrencyType c) { refreshed.push_back(c); };
        manager->routes.refreshAchievementFlag = [this](const std::string& f) {
            achievementFlags.push_back(f);
        };
    }
    Player* player = nullptr;
    GameManager* manager = nullptr;
    std::vector<CurrencyType> refreshed;
    std::vector<std::string> achievementFlags;
};

TEST_F(GameManagerTest, AddingCurrencyRefreshesItsDisplayAndFeedsItsCounter) {
    manager->AddCurrency(BigNumber{5}, CurrencyType::NormalCoin);
    manager->AddCurrency(BigNumber{5}, CurrencyType::NormalCoin);
    EXPECT_EQ(player->GetFlag("earnedMoney"), BigNumber{10});
    manager->AddCurrency(BigNumber{2}, CurrencyType::GoddessCoin);
    EXPECT_EQ(player->GetFlag("goddessCoinCount"), BigNumber{2});
    manager->AddCurrency(BigNumber{5}, CurrencyType::ExpeditionKey);
    // Keys have no counter: the balance rises and the display refreshes, but the two flags from
    // the coins stay the only ones.
    EXPECT_EQ(player->Flags.size(), 2u);
    EXPECT_EQ(player->GetCurrencyValue(CurrencyType::ExpeditionKey), BigNumber{5});
    EXPECT_EQ(refreshed, (std::vector<CurrencyType>{CurrencyType::NormalCoin, CurrencyType::NormalCoin,
                                                    CurrencyType::GoddessCoin, CurrencyType::ExpeditionKey}));
    EXPECT_EQ(achievementFlags, (std::vector<std::string>{"earnedMoney", "earnedMoney", "goddessCoinCount"}));
    // The flags reached the record.
    ASSERT_EQ(player->Data.Flags.size(), 2u);
}

TEST_F(GameManagerTest, OnlyAPaymentThatHappenedRefreshes) {
    player->SetCurrency(BigNumber{999}, CurrencyType::NormalCoin);
    // {1, 1} is more than 999, so the payment is refused and no refresh may follow.
    EXPECT_FALSE(manager->RemoveCurrency(BigNumber{1, 1}, CurrencyType::NormalCoin));
    EXPECT_TRUE(refreshed.empty());
    // Paying the exact balance is allowed and leaves zero.
    EXPECT_TRUE(manager->RemoveCurrency(BigNumber{999}, CurrencyType::NormalCoin));
    EXPECT_EQ(refreshed, std::vector<CurrencyType>{CurrencyType::NormalCoin});
    EXPECT_EQ(player->GetCurrencyValue(CurrencyType::NormalCoin), BigNumber::zero);
}

// The last argument decides whether the achievement route hears of the change; the flag itself is
// stored either way, as tutorialStep0 shows.
TEST_F(GameManagerTest, FlagsRefreshAchievementsOnlyWhenTheyAreAchievementFlags) {
    manager->SetFlag("tutorialStep0", BigNumber{100}, false);
    manager->AddFlag("tapCount", BigNumber{1}, true);
    manager->AddFlag("tapCount", BigNumber{1}, true);
    manager->SetFlag("weakButBrave", BigNumber{1}, true);
    EXPECT_EQ(player->GetFlag("tapCount"), BigNumber{2});
    EXPECT_EQ(player->GetFlag("tutorialStep0"), BigNumber{100});
    EXPECT_EQ(achievementFlags, (std::vector<std::string>{"tapCount", "tapCount", "weakButBrave"}));
    // Setting a flag to zero removes its entry instead of storing a zero.
    manager->SetFlag("weakButBrave", BigNumber::zero, true);
    EXPECT_FALSE(player->Flags.count("weakButBrave"));
}

TEST_F(GameManagerTest, GoldNudgesTheSecondLessonOnceTheFirstIsDone) {
    struct Case {
        int first, second, goldBefore;
        bool nudged;
    };
    // Each refused row breaks one condition. In the last, 50 + 5 = 55 gold is plenty and the first
    // lesson stands at 100, but the second is at 10 rather than 0.
    const Case cases[] = {
        {100, 0, 5, true},   // 5 + 5 reaches 10
        {100, 0, 4, false},  // 9 is not enough
        {99, 0, 50, false},  // the first lesson is not done
        {100, 10, 50, false} // the second lesson already started
    };
    for (const Case& c : cases) {
        std::vector<int> performed;
        // State 0 is the first lesson and state 1 the second. Both routes are replaced on each
        // pass before any currency is added, because the previous ones refer to a vector that no
        // longer exists.
        manager->routes.tutorialStateProgress = [&](int state) { return state == 0 ? c.first : c.second; };
        manager->routes.tutorialPerformNextAction = [&](int state) { performed.push_back(state); };
        player->SetCurrency(BigNumber::From(c.goldBefore), CurrencyType::NormalCoin);
        manager->AddCurrency(BigNumber{5}, CurrencyType::NormalCoin);
        // Expects a single call for state 1, or none at all.
        EXPECT_EQ(performed, c.nudged ? std::vector<int>{1} : std::vector<int>{}) << c.goldBefore;
    }
    // Other currencies never nudge.
    std::vector<int> performed;
    manager->routes.tutorialPerformNextAction = [&](int state) { performed.push_back(state); };
    // Both lessons are in the state that allows a nudge and 50 is above the threshold, so only the
    // currency can hold it back.
    manager->routes.tutorialStateProgress = [](int state) { return state == 0 ? 100 : 0; };
    manager->AddCurrency(BigNumber{50}, CurrencyType::Gem);
    EXPECT_TRUE(performed.empty());
}

TEST_F(GameManagerTest, WorksWithNothingRegistered) {
    // Clears the fixture's callbacks too. The 20 gold also passes the 10 needed for a nudge, so
    // the balance and counter must work with no tutorial to ask.
    manager->routes = {};
    manager->AddCurrency(BigNumber{20}, CurrencyType::NormalCoin);
    EXPECT_TRUE(manager->RemoveCurrency(BigNumber{20}, CurrencyType::NormalCoin));
    // The counter tracks what was earned, so spending the gold does not lower it.
    EXPECT_EQ(player->GetFlag("earnedMoney"), BigNumber{20});
}

} // namespace
