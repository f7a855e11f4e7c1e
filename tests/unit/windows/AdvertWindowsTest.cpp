/*
 * Tests two windows that deal with rewarded adverts: a request panel that waits for an advert and
 * runs a callback when it was watched to the end, and a welcome window that lists earned amounts
 * and pays them a second time for an advert. A test decides whether an advert is ready, lets game
 * time pass and then ends the one on screen with a result it picks. What was paid shows in a
 * counter raised by the callback, or in the player's currencies. Waits of 1.6 s recur because
 * readiness is first asked 1.5 s after a request starts.
 */
#include "tests/unit/windows/WindowsFixture.hpp"

using namespace Testing;
using Result = Engine::IAdverts::Result;

namespace {

constexpr const char* Panel = "UI/Windows/AdRequestWindow";
constexpr const char* Welcome = "UI/Windows/WelcomeAgainWindow";

class AdRequestTest : public WindowsTest {
protected:
    // The callback is handed over here but may run only when an advert completes. The single frame
    // after it lets the panel appear before a test looks at it.
    void Request() {
        adRequest->StartRequesting([this] { ++paid; });
        host().Step();
    }
    // Counts over all requests of a test, so a second request that pays nothing leaves the earlier
    // 1 in place.
    int paid = 0;
};

// How a shown advert ends decides the reward and what the panel shows.
struct EndCase {
    Result result;
    int paid;
    bool panelShown;
};

class AdvertEndTest : public AdRequestTest, public ::testing::WithParamInterface<EndCase> {};

// Looks at 1.4 s and at 1.6 s enclose the first readiness check, so an advert shown too early
// fails as surely as one that comes too late.
TEST_P(AdvertEndTest, PaysOnlyAnAdvertWatchedToTheEnd) {
    Request();
    EXPECT_TRUE(host().Visible(Panel));
    EXPECT_EQ(host().adverts.loadCount, 1);
    host().Advance(1.4);
    EXPECT_TRUE(host().adverts.showing.empty()) << "readiness is asked after 1.5 s";
    host().Advance(0.2);
    // ASSERT rather than EXPECT, because the results below mean nothing without an advert on
    // screen to end.
    ASSERT_EQ(host().adverts.showing.size(), 1u);
    host().Advance(20); // a long advert does not time the request out
    host().adverts.Finish(GetParam().result);
    host().Step();
    EXPECT_EQ(paid, GetParam().paid);
    EXPECT_EQ(host().Visible(Panel), GetParam().panelShown);
    if (GetParam().panelShown) {
        EXPECT_TRUE(host().Visible(std::string(Panel) + "/cannotRequestText"));
    }
}

// Completed and Skipped both close the panel and differ only in the reward, 1 against 0. Failed
// also pays 0 but leaves the panel open with its message.
INSTANTIATE_TEST_SUITE_P(Adverts, AdvertEndTest,
                         ::testing::Values(EndCase{Result::Completed, 1, false},
                                           EndCase{Result::Skipped, 0, false},
                                           // It could not be shown: the player reads why and cancels.
                                           EndCase{Result::Failed, 0, true}));

TEST_F(AdRequestTest, ReadinessIsAskedUntilRequestDelayRunsOutAndAGivenUpRequestShowsNoAdvert) {
    host().adverts.ready = false;
    // Ten seconds leave room for repeated checks: at 4.0 s the request is still open, and by 4.6 s
    // the advert that became ready in between is on screen.
    adRequest->requestDelay = 10.0f;
    Request();
    EXPECT_TRUE(host().Visible(std::string(Panel) + "/requestText"));
    EXPECT_FALSE(host().Visible(std::string(Panel) + "/cannotRequestText"));
    host().Advance(4.0);
    EXPECT_TRUE(adRequest->isRequesting) << "one check at 1.5 s would have given up already";
    EXPECT_TRUE(host().adverts.showing.empty());
    // An advert that loads late is shown while the request runs.
    host().adverts.ready = true;
    host().Advance(0.6);
    ASSERT_EQ(host().adverts.showing.size(), 1u);
    host().adverts.Finish(Result::Completed);
    host().Step();
    EXPECT_EQ(paid, 1);

    // None ready before requestDelay: given up, and one that is ready after that is not shown.
    host().adverts.ready = false;
    Request();
    // 9.8 s lies inside the 10 s limit and the next look, at 10.1 s, lies past it, so the request
    // has to end between the two.
    host().Advance(9.8);
    EXPECT_TRUE(adRequest->isRequesting);
    host().Advance(0.3);
    EXPECT_FALSE(adRequest->isRequesting);
    EXPECT_FALSE(host().Visible(std::string(Panel) + "/requestText"));
    EXPECT_TRUE(host().Visible(std::string(Panel) + "/cannotRequestText"));
    host().adverts.ready = true;
    // Two seconds are longer than the wait before a first check, so a request that was still
    // running would have shown the advert by now.
    host().Advance(2);
    EXPECT_TRUE(host().adverts.showing.empty()) << "shown only while its request runs";
    ASSERT_TRUE(host().Click(std::string(Panel) + "/cancelButton"));
    EXPECT_FALSE(host().Visible(Panel));
    EXPECT_EQ(paid, 1);
}

// However an advert provider misbehaves, one request pays at most once.
TEST_F(AdRequestTest, ACompletionPaysOnceAndOnlyForTheAdvertOnScreen) {
    Request();
    // Called by hand while the request is still waiting: a callback is stored, but without an
    // advert on screen it must stay unpaid.
    adRequest->RewardedAdCompletedHandler();
    EXPECT_EQ(paid, 0) << "no advert is on screen yet";
    host().Advance(1.6);
    ASSERT_EQ(host().adverts.showing.size(), 1u);
    // A copy, because Finish removes the entry from the list and the same report has to be made
    // again afterwards.
    auto done = host().adverts.showing.front();
    host().adverts.Finish(Result::Completed);
    done(Result::Completed); // the provider reports the same advert twice
    adRequest->RewardedAdCompletedHandler();
    host().Step();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(adRequest->successAction) << "taken before it ran";
}

TEST_F(AdRequestTest, TheDotsMoveEveryThreeTenthsAndCarryOnIntoTheNextRequest) {
    host().adverts.ready = false;
    const std::string text = std::string(Panel) + "/requestText";
    // Returns the text as it is now and after each step, so dots(4) yields five entries: one full
    // round of four texts and the first one again.
    auto dots = [&](int steps) {
        std::vector<std::string> seen{host().TextAt(text)};
        for (int i = 0; i < steps; ++i) {
            host().Advance(0.3);
            seen.push_back(host().TextAt(text));
        }
        return seen;
    };
    Request();
    EXPECT_EQ(dots(4), (std::vector<std::string>{"Requesting Ad", "Requesting Ad.", "Requesting Ad..",
                                                 "Requesting Ad...", "Requesting Ad"}));
    adRequest->CloseWindow();
    Request();
    // The first round ended without dots. Two steps here reach two dots, which is where the third
    // request has to begin.
    host().Advance(0.6);
    adRequest->CloseWindow();
    Request();
    EXPECT_EQ(dots(3), (std::vector<std::string>{"Requesting Ad..", "Requesting Ad...", "Requesting Ad",
                                                 "Requesting Ad."}))
        << "a new request continues the dots where they stopped";
}

TEST_F(AdRequestTest, AnAdvertEndingAfterThePanelWasClosedPaysNothing) {
    Request();
    host().Advance(1.6);
    ASSERT_EQ(host().adverts.showing.size(), 1u);
    // Cancelled while the advert is still on screen, so its Completed arrives when no request is
    // left to pay.
    host().Click(std::string(Panel) + "/cancelButton");
    host().adverts.Finish(Result::Completed);
    EXPECT_EQ(paid, 0);

    // One request shows one advert, however often it is asked for.
    Request();
    Request();
    host().Advance(1.6);
    EXPECT_EQ(host().adverts.showing.size(), 1u);
}

class WelcomeAgainTest : public WindowsTest {
protected:
    // The amounts go to the player first and are then listed in the window, as earnings already
    // received. What an advert pays later therefore comes on top: 1500 listed becomes 3000 in all.
    void Show(bool itemshop, std::vector<CurrencyProto> amounts) {
        welcome->SetWindow(itemshop);
        for (auto& a : amounts) {
            gameManager->AddCurrency(a.Value, a.Type);
            welcome->AddCurrency(a);
        }
        welcome->OpenWindow();
        host().Advance(0.5);
    }
    void WatchToTheEnd() {
        // A failed ASSERT leaves only this helper, not the test that called it, so later checks
        // still run and may fail as well.
        ASSERT_TRUE(host().Click(std::string(Welcome) + "/advertObjects/watchAdButton"));
        host().Advance(1.6);
        ASSERT_TRUE(host().adverts.Finish(Result::Completed));
        host().Advance(0.5);
    }
    const BigNumber& Gold() { return player->GetCurrencyValue(CurrencyType::NormalCoin); }
    const BigNumber& HumanCoins() { return player->GetCurrencyValue(CurrencyType::HumanCoin); }
};

TEST_F(WelcomeAgainTest, ListsWhatWasEarnedAndTheAdvertPaysItOnceMore) {
    Show(false, {{BigNumber::From(1500), CurrencyType::NormalCoin},
                 {BigNumber::zero, CurrencyType::OrcCoin},
                 {BigNumber::From(3), CurrencyType::HumanCoin}});
    // The two spaces are expected: the text of a number ends in a space of its own, as in "Buy 25
    // " on the task bar.
    EXPECT_EQ(host().TextAt(std::string(Welcome) + "/earnMoneyText"), "+ 1.50 K  Gold\n+ 3  Human Coins\n");
    EXPECT_EQ(welcome->earnCurrency.size(), 2u) << "amounts below 1 are not listed";
    EXPECT_TRUE(host().Visible(std::string(Welcome) + "/advertObjects"));
    EXPECT_FALSE(host().Visible(std::string(Welcome) + "/acceptButton"));

    WatchToTheEnd();
    EXPECT_EQ(Gold(), BigNumber::From(3000));
    EXPECT_EQ(HumanCoins(), BigNumber::From(6));
    EXPECT_FALSE(host().Visible(Welcome));
    EXPECT_TRUE(welcome->earnCurrency.empty());

    // Watching again pays nothing more.
    welcome->OpenWindow();
    // Opened without new amounts after the list was emptied, so this second advert has nothing to
    // repeat.
    host().Advance(0.5);
    WatchToTheEnd();
    EXPECT_EQ(Gold(), BigNumber::From(3000));
}

TEST_F(WelcomeAgainTest, TheShopsPayoutHasAnAcceptButtonAndNoAdvert) {
    Show(true, {{BigNumber::From(7200), CurrencyType::NormalCoin}});
    EXPECT_FALSE(host().Visible(std::string(Welcome) + "/advertObjects"));
    EXPECT_TRUE(host().Visible(std::string(Welcome) + "/acceptButton"));
    EXPECT_EQ(host().TextAt(std::string(Welcome) + "/earnMoneyText"), "+ 7.20 K  Gold\n");
    // Accepting only closes the window. The 7200 were credited before it opened, and the balance
    // must not move.
    host().Click(std::string(Welcome) + "/acceptButton");
    host().Advance(0.5);
    EXPECT_FALSE(host().Visible(Welcome));
    EXPECT_EQ(Gold(), BigNumber::From(7200));

    // The next showing starts empty.
    Show(false, {});
    EXPECT_EQ(host().TextAt(std::string(Welcome) + "/earnMoneyText"), "");
    EXPECT_TRUE(host().Visible(std::string(Welcome) + "/advertObjects"));
}

TEST_F(WelcomeAgainTest, AnAdvertWatchedForOneShowingNeverPaysTheNext) {
    Show(false, {{BigNumber::From(100), CurrencyType::NormalCoin}});
    host().Click(std::string(Welcome) + "/advertObjects/watchAdButton");
    host().Advance(1.6);
    Show(false, {{BigNumber::From(5000), CurrencyType::NormalCoin}});
    host().adverts.Finish(Result::Completed);
    host().Step();
    // 100 and 5000 were credited by the two showings. Had the old advert paid, the balance would
    // be 5200 for the first list or 10100 for the second.
    EXPECT_EQ(Gold(), BigNumber::From(5100));
    // One entry and not two: the 100 of the first showing is gone, and the late advert has not
    // used up the 5000.
    EXPECT_EQ(welcome->earnCurrency.size(), 1u);
}

} // namespace
