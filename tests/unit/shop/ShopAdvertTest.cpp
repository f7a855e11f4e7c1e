// The shop's advert buttons: the question, the reward once, and cooldowns that show their time
// left, keep each advert apart, run on while the game is away and end only with their time.
#include "game/shop/ShopText.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "game/tutorial/TutorialTexts.hpp"
#include "tests/unit/shop/ShopFixture.hpp"

using namespace Testing;
using Result = Engine::IAdverts::Result;

namespace {

class ShopAdverts : public ShopTest {
protected:
    static std::string Button(int advert) {
        return std::string(Window) + (advert == 0 ? "/adverts/lowAdvertButton" : "/adverts/bigAdvertButton");
    }
    std::string TimeText(int advert) {
        return host->TextAt(Button(advert) + (advert == 0 ? "/lowAdvertText" : "/bigAdvertText"));
    }
    void WatchToTheEnd(int advert) {
        ASSERT_TRUE(host->Click(Button(advert)));
        ASSERT_EQ(host->TextAt(AskText), ShopText::Fill(ShopText::AskWatchAd, {advert == 0 ? "5" : "30"}));
        Accept();
        host->Advance(1.6);
        ASSERT_TRUE(host->adverts.Finish(Result::Completed));
        host->Step();
    }
};

TEST_F(ShopAdverts, AWatchedAdvertPaysOnceAndItsCooldownCountsDownApartFromTheOther) {
    Play(Record(FactionType::Human));
    OpenShop();
    EXPECT_EQ(TimeText(0), ShopText::Ready);
    EXPECT_EQ(TimeText(1), ShopText::Ready);
    EXPECT_EQ(host->TextAt(Button(0) + "/reward/lowRewardText"), "+5");
    WatchToTheEnd(0);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(TimeText(0), "05:00");
    EXPECT_EQ(TimeText(1), ShopText::Ready) << "the other advert stays ready";
    host->Advance(1.0);
    EXPECT_EQ(TimeText(0), "04:59") << "refreshed every 0.9 s while it cools down";

    // Pressed while cooling down: no question, no advert.
    ASSERT_TRUE(host->Click(Button(0)));
    host->Advance(0.3);
    EXPECT_FALSE(host->Visible("UI/Windows/AskWindow"));
    EXPECT_EQ(host->adverts.loadCount, 1);

    WatchToTheEnd(1);
    EXPECT_EQ(Gems(), 35);
    EXPECT_EQ(TimeText(1), "45:00");

    // Five minutes on, the first advert reads "Ready" at the next refresh and asks again.
    host->Advance(300);
    EXPECT_EQ(TimeText(0), ShopText::Ready);
    ASSERT_TRUE(host->Click(Button(0)));
    host->Advance(0.3);
    EXPECT_TRUE(host->Visible("UI/Windows/AskWindow"));
}

TEST_F(ShopAdverts, ACooldownLosesTheTimeAwayOnceAndNotOnEveryFocusChange) {
    Play(Record(FactionType::Human));
    OpenShop();
    WatchToTheEnd(1);
    ASSERT_EQ(manager().AdvertTimeLeft(1), 2700);
    host->Background(600);
    host->Step();
    const int afterAbsence = manager().AdvertTimeLeft(1);
    EXPECT_LE(afterAbsence, 2100);
    EXPECT_GE(afterAbsence, 2090);
    // The tab loses and gains focus again and again without another absence.
    for (int i = 0; i < 5; ++i) {
        host->Focus(false);
        host->Focus(true);
        host->Step();
    }
    EXPECT_GE(manager().AdvertTimeLeft(1), afterAbsence - 2) << "only time not yet charged counts";

    // A day away ends it at 0, never below, and a cooldown survives leaving the game as a stored
    // affect.
    host->Background(86'400);
    host->Advance(1.1);
    EXPECT_TRUE(manager().IsAdvertReady(1));
    WatchToTheEnd(0);
    host->Pause(true);
    Restart();
    EXPECT_GT(manager().AdvertTimeLeft(0), 290) << "stored with the gems; only the seconds of loading passed";
    EXPECT_EQ(Gems(), 35);
}

TEST_F(ShopAdverts, OpeningTheShopMovesTheShopLessonOn) {
    // The shop lesson waits for the shop at step 5, then tells of its items.
    Play(Record(FactionType::Human));
    TutorialManager& tutorial = *TutorialManager::Existing();
    TutorialState& lesson = *tutorial.GetState(2);
    lesson.SetProgress(5);
    OpenShop();
    EXPECT_EQ(lesson.GetProgress(), 6);
    ASSERT_TRUE(host->StepUntil([&] { return host->Visible("UI/TutorialPanel/buttonBar/nextButton"); }, 10));
    EXPECT_EQ(host->TextAt("UI/TutorialPanel/description"),
              TutorialTexts::Get().Text("achievements.shopItems"));

    // The panel put away (its blocker holds every window back), the shop opens again.
    window().CloseWindow();
    tutorial.tutPanel->Hide();
    host->Advance(0.3);
    OpenShop();
    EXPECT_EQ(lesson.GetProgress(), 6) << "at progress 6 the opening waits for nothing";
    EXPECT_FALSE(host->Visible("UI/TutorialPanel"));
}

} // namespace
