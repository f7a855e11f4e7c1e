// Bought boosts through a soul reset and the faction choice after it, with the game killed at every
// step of the faction reload: the boosts' points count once whatever moment it died.
#include "tests/unit/shop/ShopFixture.hpp"

using namespace Testing;

namespace {

class BoostRoundTrip : public ShopTest, public ::testing::WithParamInterface<double> {
protected:
    // What the points are once the bought tiers are back: a fresh table plus the mill's first two
    // tiers (+10 % production each, +20 maximum mana), the pack (+5 keys) and the Elves' +10 mana.
    void ExpectBoostsCountedOnce(const char* when) {
        EXPECT_EQ(PointOf(PointType::TotalProduction), 200) << when;
        EXPECT_EQ(PointOf(PointType::MaxMana), 100 + 20 + 10) << when;
        EXPECT_EQ(PointOf(PointType::ExpeditionKeyBaseValue), 15 + 5) << when;
        EXPECT_EQ(player().GetCurrencyValue(CurrencyType::ExpeditionKey), BigNumber::From(20)) << when;
    }
};

TEST_P(BoostRoundTrip, EachBoostCountsOnceWhereverTheReloadIsCut) {
    Play(Record(FactionType::Human, 200, 5));
    for (const char* key : {"mill", "mill", "pack"})
        ASSERT_EQ(manager().BuyShopItem(*manager().ShopItemHolder().Find(key)).result,
                  ShopManager::Result::Bought);
    ASSERT_EQ(PointOf(PointType::TotalProduction), 200);

    // The soul reset: a new record that keeps the gems and the boost flags, with fresh points.
    scene.ui.userInterface->hooks.resetPlayer = [this] {
        PlayerData next;
        next.FirstPlay = false;
        next.ShopBoosts = player().Data.ShopBoosts;
        next.Currencies[static_cast<std::size_t>(CurrencyType::Gem)].Value =
            player().GetCurrencyValue(CurrencyType::Gem);
        player().ReplaceData(next);
        player().Save();
    };
    scene.ui.userInterface->ResetWholeProgress();
    host->Advance(0.5);
    ASSERT_EQ(PointOf(PointType::TotalProduction), 0);

    const double cutAfter = GetParam();
    if (cutAfter < 0) {
        ChooseFaction(FactionType::Elf);
    } else {
        ASSERT_TRUE(host->Click("UI/Windows/FactionSelectWindow/factions/FactionButton[2]"));
        Accept();
        host->Advance(cutAfter - 0.3);
        Restart();
        if (player().Data.Faction == FactionType::None) ChooseFaction(FactionType::Elf);
    }
    ASSERT_EQ(player().Data.Faction, FactionType::Elf);
    ExpectBoostsCountedOnce("after the choice");
    Restart();
    ExpectBoostsCountedOnce("after an ordinary start");
    EXPECT_EQ(player().Data.ShopBoosts, StoredRecord().ShopBoosts);
}

// Seconds after the choice was accepted at which the game dies (-1: never). The reload reaches the
// bought boosts at 3.25 s and writes the record at 4.75 s.
INSTANTIATE_TEST_SUITE_P(EveryStep, BoostRoundTrip,
                         ::testing::Values(-1.0, 0.4, 1.0, 2.6, 2.9, 3.1, 3.3, 3.6, 4.1, 4.4, 4.6, 4.8, 6.0));

} // namespace
