// Every purchase for gems: (kind, gems, state) -> (gem change, effect change). A purchase gives the
// item and takes its price together and writes both; a refusal changes nothing at all.
#include <set>

#include "game/shop/ShopText.hpp"
#include "tests/unit/shop/ShopFixture.hpp"

using namespace Testing;
using Op = MemoryPreferences::Op;

namespace {

// One row of the table: the state before, what is bought, and what must differ afterwards. The
// defaults mean no change, so a refusal lists only its setup. The rows use designated
// initializers, which must follow the order of the fields here.
struct PurchaseCase {
    const char* what;
    int gems;
    // Boost ids as indices into ShopBoosts: the mill's tiers are 0, 1 and 2, and the pack is 8.
    std::vector<int> ownedTiers{};
    int building0 = 0;
    bool everyArtefactOwned = false;
    const char* item = "";
    // An option of a select item; -1 buys the item itself.
    int option = -1;
    // What changes.
    int gemChange = 0;
    // Compared as a set, so the order does not matter.
    std::vector<int> tiersGained{};
    int production = 0, maxMana = 0, keyBase = 0, keys = 0, artefacts = 0;
    bool goldPaid = false;
    // The exact message of the result. It stays empty for purchases and also for refusals that
    // carry no text, such as too few gems.
    const char* refusal = "";
};
// gtest finds this by the argument's type and prints the description of a failing row instead of
// its raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.what;
}

// Take fills this by position, so a new or moved field must change in both places.
struct Snapshot {
    int gems, production, maxMana, keyBase, keys, artefacts;
    BigNumber gold;
    std::set<int> tiers;
};

class Purchases : public ShopTest, public ::testing::WithParamInterface<PurchaseCase> {
protected:
    // Reads the running game and not the store. The test compares two of these, so the values a
    // fresh record starts with do not matter.
    Snapshot Take() {
        Snapshot s{Gems(),
                   PointOf(PointType::TotalProduction),
                   PointOf(PointType::MaxMana),
                   PointOf(PointType::ExpeditionKeyBaseValue),
                   BigNumber::GetInt(player().GetCurrencyValue(CurrencyType::ExpeditionKey)),
                   static_cast<int>(player().Data.Artefacts.size()),
                   player().GetCurrencyValue(CurrencyType::NormalCoin),
                   {}};
        for (int id = 0; id < ShopBoost::MaxBoosts; ++id)
            if (player().IsShopBoostObtained(id)) s.tiers.insert(id);
        return s;
    }
};

// Starts a game from the row's state, takes a snapshot, buys, and takes another. The differences
// must match the row in full, so an effect that the row does not name fails the test as well.
TEST_P(Purchases, ChangeExactlyWhatTheyBuy) {
    const PurchaseCase& c = GetParam();
    PlayerData data = Record(FactionType::Human, c.gems, c.building0);
    for (int id : c.ownedTiers)
        data.ShopBoosts[static_cast<std::size_t>(id)] = true;
    // With each artefact of the catalogue already owned, a chest has nothing left to give and must
    // refuse before it takes gems.
    if (c.everyArtefactOwned)
        for (const Artefact& a : ArtefactCatalogue::Get().Artefacts())
            data.Artefacts.push_back({a.Id, BigNumber::zero, false});
    Play(data);
    const Snapshot before = Take();
    // Counted after the game has started, so the writes of the start itself are left out.
    const std::size_t writes = host->preferences.Count(Op::Set);

    // Find gives a pointer that is used unchecked, so a row has to name an item of the fixture's
    // shop.
    ShopItem& item = *manager().ShopItemHolder().Find(c.item);
    // A cast to a reference throws when the item is not a select item, so a row with a wrong
    // option fails here and not further on.
    const ShopManager::Purchase result =
        c.option < 0 ? manager().BuyShopItem(item)
                     : manager().BuySelectOption(dynamic_cast<ShopSelectItem&>(item), c.option);
    const Snapshot after = Take();

    EXPECT_EQ(after.gems - before.gems, c.gemChange);
    // Holds the tiers owned now that were not owned before. Buying behind a gap must give the
    // missing tier: with only tier 1 owned, the mill sells tier 0.
    std::set<int> gained;
    for (int id : after.tiers)
        if (!before.tiers.count(id)) gained.insert(id);
    EXPECT_EQ(gained, std::set<int>(c.tiersGained.begin(), c.tiersGained.end()));
    EXPECT_EQ(after.production - before.production, c.production);
    EXPECT_EQ(after.maxMana - before.maxMana, c.maxMana);
    EXPECT_EQ(after.keyBase - before.keyBase, c.keyBase);
    EXPECT_EQ(after.keys - before.keys, c.keys);
    EXPECT_EQ(after.artefacts - before.artefacts, c.artefacts);
    // Only whether gold came in is checked, not how much.
    EXPECT_EQ(after.gold > before.gold, c.goldPaid);
    EXPECT_EQ(result.refusal, c.refusal);
    // The gem change also tells the two kinds of row apart, since each purchase in the table costs
    // gems. Bought rows must be in the store already, without a later save. Refused rows must
    // leave the number of writes as it was.
    if (c.gemChange != 0) {
        EXPECT_EQ(result.result, ShopManager::Result::Bought);
        // What a new start reads: the price and the item together.
        const PlayerData stored = StoredRecord();
        EXPECT_EQ(GemsOf(stored), after.gems);
        EXPECT_EQ(stored.ShopBoosts, player().Data.ShopBoosts);
        EXPECT_EQ(stored.Points, player().Data.Points);
        EXPECT_EQ(stored.Artefacts.size(), player().Data.Artefacts.size());
    } else {
        EXPECT_NE(result.result, ShopManager::Result::Bought);
        // The count catches even a write that would store the same values again.
        EXPECT_EQ(host->preferences.Count(Op::Set), writes) << "a refusal writes nothing";
    }
}

// Prices are tested at their edge: 40 gems buy a mill tier and 39 do not, 100 buy a chest roll and
// 99 do not. The mill's first tier adds 100 production, which is 10 %, and the second adds 100 and
// 20 mana. The pack raises the base value of the keys by 5 and hands out none, while five keys do
// the reverse. The last row leaves the option at -1, so a select item is bought directly and
// refused.
INSTANTIATE_TEST_SUITE_P(
    Table, Purchases,
    ::testing::Values(
        PurchaseCase{.what = "a boost's first tier",
                     .gems = 40,
                     .ownedTiers = {},
                     .item = "mill",
                     .gemChange = -40,
                     .tiersGained = {0},
                     .production = 100},
        PurchaseCase{.what = "a boost one gem short", .gems = 39, .ownedTiers = {}, .item = "mill"},
        PurchaseCase{.what = "a boost's second tier",
                     .gems = 100,
                     .ownedTiers = {0},
                     .item = "mill",
                     .gemChange = -40,
                     .tiersGained = {1},
                     .production = 100,
                     .maxMana = 20},
        PurchaseCase{.what = "a boost whose first tier is missing behind an owned one",
                     .gems = 40,
                     .ownedTiers = {1},
                     .item = "mill",
                     .gemChange = -40,
                     .tiersGained = {0},
                     .production = 100},
        PurchaseCase{
            .what = "a boost with every tier owned", .gems = 500, .ownedTiers = {0, 1, 2}, .item = "mill"},
        PurchaseCase{.what = "a package",
                     .gems = 30,
                     .ownedTiers = {},
                     .item = "pack",
                     .gemChange = -30,
                     .tiersGained = {8},
                     .keyBase = 5},
        PurchaseCase{.what = "a package owned", .gems = 30, .ownedTiers = {8}, .item = "pack"},
        PurchaseCase{.what = "a chest roll",
                     .gems = 100,
                     .ownedTiers = {},
                     .item = "chest",
                     .gemChange = -100,
                     .artefacts = 1},
        PurchaseCase{.what = "a chest roll with every artefact owned",
                     .gems = 100,
                     .ownedTiers = {},
                     .everyArtefactOwned = true,
                     .item = "chest",
                     .refusal = ShopText::AllArtefactsOwned},
        PurchaseCase{.what = "a chest roll one gem short", .gems = 99, .ownedTiers = {}, .item = "chest"},
        PurchaseCase{.what = "an hour of time away",
                     .gems = 10,
                     .ownedTiers = {},
                     .building0 = 10,
                     .item = "hours",
                     .option = 0,
                     .gemChange = -10,
                     .goldPaid = true},
        PurchaseCase{.what = "time away while nothing is produced",
                     .gems = 10,
                     .ownedTiers = {},
                     .item = "hours",
                     .option = 0,
                     .refusal = ShopText::NothingToProduce},
        PurchaseCase{.what = "a day of time away short of gems",
                     .gems = 99,
                     .ownedTiers = {},
                     .building0 = 10,
                     .item = "hours",
                     .option = 1},
        PurchaseCase{.what = "five keys",
                     .gems = 15,
                     .ownedTiers = {},
                     .item = "keys",
                     .option = 0,
                     .gemChange = -15,
                     .keys = 5},
        PurchaseCase{.what = "an option that does not exist",
                     .gems = 500,
                     .ownedTiers = {},
                     .item = "keys",
                     .option = 3},
        PurchaseCase{.what = "a select item bought without an option",
                     .gems = 500,
                     .ownedTiers = {},
                     .building0 = 10,
                     .item = "hours"}));

// Two clicks on one stale button, or a question accepted after the last tier was bought: the
// second finds its gate closed.
TEST_F(ShopTest, ADoubleClickOnTheLastTierBuysItOnce) {
    PlayerData data = Record(FactionType::Human, 500);
    // The first two of the mill's three tiers are owned, so one tier is left to sell.
    data.ShopBoosts[0] = data.ShopBoosts[1] = true;
    Play(data);
    OpenShop();
    ASSERT_TRUE(host->Click(Tab("Boosts")));
    // The section needs a frame after the tab is opened before its row is looked up.
    host->Step();
    UI::Windows::ShopItemUI* row = window().itemShopSection->RowOf(&Item<ShopBoost>("mill"));
    ASSERT_NE(row, nullptr);
    // Both calls go straight to the row with no frame between them, so the second runs before the
    // window can redraw or disable anything.
    row->BuyShopItem();
    row->BuyShopItem();
    // One price of 40 off 500 leaves 460. A second sale would leave 420.
    EXPECT_EQ(Gems(), 460);
    EXPECT_EQ(PointOf(PointType::TotalProduction), 200);
}

} // namespace
