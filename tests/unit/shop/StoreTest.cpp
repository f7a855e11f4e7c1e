// Gems for real money and for adverts, however the store or the advert provider answers: each
// purchase is credited once, and the record holding it is written before the store lets go of it.
#include "game/shop/ShopText.hpp"
#include "game/ui/AdRequestWindow.hpp"
#include "tests/unit/shop/ShopFixture.hpp"

using namespace Testing;
using Result = Engine::IAdverts::Result;

namespace {

constexpr const char* Pack100 = "thornvale.gems.100";

// Holds the scripts that the table further down runs through member pointers. A script brings the
// game to one outcome and leaves the gems, confirmations and cooldowns for the test body to check.
// The members are public because the table takes their addresses from outside the class.
class Outcomes : public ShopTest {
public:
    // The hook is only stored here and takes effect once a test calls Play, so a test can still
    // replace it first, as the last one in the file does.
    void SetUp() override {
        ShopTest::SetUp();
        beforeStart = [this](HeadlessHost& h) {
            h.purchases.prices = {{Pack100, "$0.99"}};
            // At every confirmation the store reads what a new start would: the gems are there.
            h.purchases.onConfirm = [this](const std::string& transaction) {
                const PlayerData stored = StoredRecord();
                // The store may deliver while the scene is still being built: the player by its instance.
                const int gems = BigNumber::GetInt(Player::Instance()->GetCurrencyValue(CurrencyType::Gem));
                EXPECT_EQ(GemsOf(stored), gems) << "confirmed before the gems were written";
                const auto& ids = stored.CreditedPurchases;
                EXPECT_NE(std::find(ids.begin(), ids.end(), transaction), ids.end());
                // Counts the attempts to confirm, including one that the store then loses.
                ++confirmations;
            };
        };
    }
    // Stops once the store has been asked for the pack; the answer is left to the calling script.
    // Unlike a purchase with gems, no question has to be accepted here.
    void BuyInShop() {
        OpenShop();
        ASSERT_TRUE(host->Click(Tab("Gems")));
        host->Step();
        const std::string buy = std::string(Window) + "/buyGemSection/listParent/GemItem[100]/buyButton";
        EXPECT_EQ(host->TextAt(buy + "/realPriceValue"), "$0.99");
        ASSERT_TRUE(host->Click(buy));
        ASSERT_EQ(host->purchases.bought.back(), Pack100);
    }
    void CloseShop() {
        window().CloseWindow();
        host->Advance(0.5);
        ASSERT_FALSE(host->Visible(Window));
    }
    // Advert 0 is the small one, any other number the big one. A failed ASSERT in a helper such as
    // this leaves the helper but not its caller, which goes on with its next step.
    void Watch(int advert, Result result) {
        OpenShop();
        ASSERT_TRUE(host->Click(std::string(Window) +
                                (advert == 0 ? "/adverts/lowAdvertButton" : "/adverts/bigAdvertButton")));
        Accept();
        host->Advance(1.6);
        // With no advert available nothing is showing, so there is nothing to finish; the caller
        // checks the message instead.
        if (result == Result::Failed) return;
        ASSERT_EQ(host->adverts.showing.size(), 1u);
        // A copy of the callback, taken before Finish, so that it can be called a second time with
        // the same result after the advert is over.
        auto done = host->adverts.showing.front();
        host->adverts.Finish(result);
        if (repeatAdvert) done(result);
        host->Step();
    }
    // --- the outcomes ----------------------------------------------------------------------
    void Completed() {
        BuyInShop();
        host->purchases.Complete(Pack100, "t1");
    }
    void CompletedAfterTheShopClosed() {
        BuyInShop();
        CloseShop();
        host->Advance(30);
        host->purchases.Complete(Pack100, "t1");
    }
    // Both deliveries carry the transaction "t1". The second adds no gems but is confirmed again,
    // which is why the table expects 100 gems with 2 confirmations.
    void CompletedTwice() {
        BuyInShop();
        host->purchases.Complete(Pack100, "t1");
        host->purchases.Deliver(Pack100, "t1");
    }
    void PendingAtStartUp() {
        // The entry holds the transaction first and the store key second, the reverse of the
        // argument order of Complete.
        host->purchases.unconfirmed = {{"t1", Pack100}};
        Restart();
    }
    void Failed() {
        BuyInShop();
        host->purchases.Fail(Pack100, "PaymentDeclined");
        host->Step();
        EXPECT_EQ(host->TextAt(std::string(Window) + "/notify/description"), ShopText::PurchaseFailed);
    }
    // The gems and the transaction are already in the record when the confirmation is lost. The
    // store therefore delivers again after the restart, and the stored transaction id keeps the
    // 100 gems from becoming 200.
    void KilledBetweenTheWriteAndTheConfirm() {
        host->purchases.confirmsLost = true;
        host->purchases.Complete(Pack100, "t1");
        Restart();
    }
    // The credit exists in memory only, so the restart begins from the older record without it.
    // Because the purchase was not confirmed, the store still holds it and delivers it again: 100
    // gems in the end and one confirmation.
    void KilledBeforeTheWrite() {
        // The disk refuses every write from now on, then the game dies.
        host->preferences.FailFrom(host->preferences.History().size() + 1);
        host->purchases.Complete(Pack100, "t1");
        EXPECT_EQ(Gems(), 100) << "credited in memory";
        EXPECT_TRUE(host->purchases.confirmed.empty()) << "not confirmed unwritten";
        Restart();
    }
    // One write is refused, the next one after those already in the history. The purchase waits in
    // the manager's unconfirmed list until the retry delay has passed, and the extra 0.1 s takes
    // the clock beyond it.
    void AWriteThatFailsOnceIsRetried() {
        host->preferences.FailAt(host->preferences.History().size() + 1);
        host->purchases.Complete(Pack100, "t1");
        EXPECT_EQ(manager().Unconfirmed().size(), 1u);
        host->Advance(ShopManager::ConfirmRetryDelay + 0.1);
    }
    // The key belongs to no pack, so nothing is credited and nothing confirmed. The transaction
    // stays with the store, hence the 1 at the end of its row in the table.
    void AnUnknownStoreKey() { host->purchases.Complete("thornvale.gems.7", "t1"); }
    void AdvertWatched() { Watch(0, Result::Completed); }
    void AdvertSkipped() { Watch(0, Result::Skipped); }
    void AdvertReportedTwice() {
        repeatAdvert = true;
        Watch(1, Result::Completed);
    }
    void NoAdvertAvailable() {
        host->adverts.ready = false;
        Watch(0, Result::Failed);
        host->Advance(scene.adRequestWindow->requestDelay);
        EXPECT_TRUE(host->Visible(std::string(Panel) + "/cannotRequestText"));
    }

    int confirmations = 0;
    // Set before Watch is called; makes it report the advert's result twice.
    bool repeatAdvert = false;
};

// The gems are expected both in memory and in the stored record. The cooldown defaults to false,
// so rows for purchases leave it out.
struct OutcomeCase {
    const char* what;
    void (Outcomes::*script)();
    int gems;
    int confirmations;
    // Transactions the store still holds at the end.
    std::size_t unconfirmed;
    bool cooldown = false;
};
// GoogleTest finds this overload by the argument's type and names a failing case by its text
// instead of printing its bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.what;
}

class Outcome : public Outcomes, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcome, PaysOnceAndConfirmsOnlyWhatIsWritten) {
    Play(Record(FactionType::Human));
    (this->*GetParam().script)();
    host->Step();
    EXPECT_EQ(Gems(), GetParam().gems);
    EXPECT_EQ(GemsOf(StoredRecord()), GetParam().gems) << "a new start has the same gems";
    EXPECT_EQ(confirmations, GetParam().confirmations);
    EXPECT_EQ(host->purchases.unconfirmed.size(), GetParam().unconfirmed);
    // True as soon as one of the two adverts is not ready, since a script watches one of them at
    // most.
    const bool cooling = !manager().IsAdvertReady(0) || !manager().IsAdvertReady(1);
    EXPECT_EQ(cooling, GetParam().cooldown);
}

INSTANTIATE_TEST_SUITE_P(
    StoreAndAdverts, Outcome,
    ::testing::Values(
        OutcomeCase{"completed while the shop shows", &Outcomes::Completed, 100, 1, 0},
        OutcomeCase{"completed after the shop closed", &Outcomes::CompletedAfterTheShopClosed, 100, 1, 0},
        OutcomeCase{"completed twice", &Outcomes::CompletedTwice, 100, 2, 0},
        OutcomeCase{"pending at start-up", &Outcomes::PendingAtStartUp, 100, 1, 0},
        OutcomeCase{"failed", &Outcomes::Failed, 0, 0, 0},
        // The lost confirmation is seen too; the second comes at the next start.
        OutcomeCase{"killed between the write and the confirm", &Outcomes::KilledBetweenTheWriteAndTheConfirm,
                    100, 2, 0},
        OutcomeCase{"killed before the write", &Outcomes::KilledBeforeTheWrite, 100, 1, 0},
        OutcomeCase{"a write that fails once", &Outcomes::AWriteThatFailsOnceIsRetried, 100, 1, 0},
        OutcomeCase{"an unknown store key", &Outcomes::AnUnknownStoreKey, 0, 0, 1},
        OutcomeCase{"an advert watched to the end", &Outcomes::AdvertWatched, 5, 0, 0, true},
        OutcomeCase{"an advert skipped", &Outcomes::AdvertSkipped, 0, 0, 0},
        OutcomeCase{"an advert reported twice", &Outcomes::AdvertReportedTwice, 30, 0, 0, true},
        OutcomeCase{"no advert available", &Outcomes::NoAdvertAvailable, 0, 0, 0}));

TEST_F(Outcomes, TheListenerIsThereBeforeTheStoreStartsAndAPackWithoutAPriceCannotBeBought) {
    // Replaces the hook from SetUp and prices a single pack, which leaves the 550 pack without a
    // price.
    beforeStart = [](HeadlessHost& h) { h.purchases.prices = {{Pack100, "$0.99"}}; };
    Play(Record(FactionType::Human));
    EXPECT_EQ(host->purchases.unheard, 0);
    ASSERT_EQ(host->purchases.catalogue.size(), 5u);
    EXPECT_EQ(host->purchases.catalogue[1].name, "550 Gems");
    OpenShop();
    ASSERT_TRUE(host->Click(Tab("Gems")));
    host->Step();
    const std::string pack = std::string(Window) + "/buyGemSection/listParent/GemItem[550]";
    EXPECT_EQ(host->TextAt(pack + "/body/packName"), "550 Gems");
    EXPECT_EQ(host->TextAt(pack + "/buyButton/realPriceValue"), ShopText::NoPrice);
    EXPECT_FALSE(host->Interactable(pack + "/buyButton"));
    // Goes past the disabled button to show that the purchase itself also refuses a pack without a
    // price.
    window().buyGemSection->BuyGem(manager().GemPacks()[1]);
    EXPECT_TRUE(host->purchases.bought.empty()) << "a stale button buys nothing either";
}

} // namespace
