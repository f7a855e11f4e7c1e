#include "game/buildings/BuildingsWindow.hpp"
#include "game/buildings/BuyCountWindow.hpp"
#include "game/numbers/MoneyParser.hpp"
#include "tests/unit/flow/GameFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* Window = "UI/Windows/BuildingsWindow";

std::string Row(int i, const char* part) {
    return std::string(Window) + "/scroll/listContener/BuildingItem[" + std::to_string(i) + "]/" + part;
}

// A lesson of six steps that writes down each step it runs, with the gold at that moment.
class BuyLesson : public TutorialState {
public:
    int index = 0;
    std::vector<std::string>* ran = nullptr;

protected:
    void RegisterActions() override {
        for (int i = 0; i < 6; ++i)
            RegisterTutorialAction([this, i] {
                ran->push_back(std::to_string(index) + "." + std::to_string(i) + " at " +
                               Player::Instance()->CurrencyToString(CurrencyType::NormalCoin));
                SetProgress(i + 1);
            });
    }
};

class BuildingsWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayAs(FactionType::Orc);
        // The lessons are over: every task-bar button shows.
        host.PressKey("u");
    }
    void Open() {
        ASSERT_TRUE(host.Visible("UI/Taskbar/buttons/buildingBtn"));
        ASSERT_TRUE(host.Click("UI/Taskbar/buttons/buildingBtn"));
        host.Advance(UI::Windows::BuildingsWindow::CreateDelay + Frame);
    }
    void Give(int gold) { game().AddCurrency(BigNumber::From(gold), CurrencyType::NormalCoin); }
    UI::Windows::BuildingsWindow& window() { return *scene.buildingsWindow; }
};

TEST_F(BuildingsWindowTest, TheRowsComeAShortWhileAfterTheFirstOpeningWithTheFactionsBuildings) {
    ASSERT_TRUE(host.Click("UI/Taskbar/buttons/buildingBtn"));
    host.Step();
    EXPECT_TRUE(host.Visible(Window));
    EXPECT_TRUE(window().buildingItemList.empty());
    host.Advance(UI::Windows::BuildingsWindow::CreateDelay);
    ASSERT_EQ(window().buildingItemList.size(), 10u);
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingName")), "Orcish Den");
    EXPECT_EQ(host.TextAt(Row(9, "texts/buildingName")), "Battle Totem");
    EXPECT_EQ(host.Node(Row(9, "buildingIcon"))->sprite, "world-totem");
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingLevel")), "Level: 0 ");
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingEfficiency")), "Efficiency: 1/s");
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/buildingPrice")), "Buy: 10");
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingGain")), "+1/s");
    EXPECT_EQ(host.TextAt(Row(5, "texts/buildingEfficiency")), "Efficiency: 7.00 K/s");
    EXPECT_EQ(host.TextAt(Row(5, "buyButton/buildingPrice")), "Buy: 1.50 M");
    EXPECT_FALSE(host.Interactable(Row(0, "buyButton")));
}

TEST_F(BuildingsWindowTest, BuyingPaysRaisesTheLevelAndShowsTheNewProduction) {
    Open();
    Give(9);
    EXPECT_FALSE(host.Interactable(Row(0, "buyButton")));
    // The gold refresh reaches the open window's buttons.
    Give(91);
    host.Step();
    EXPECT_TRUE(host.Interactable(Row(0, "buyButton")));
    EXPECT_FALSE(host.Interactable(Row(2, "buyButton")));

    ASSERT_TRUE(host.Click(Row(0, "buyButton")));
    EXPECT_EQ(Gold(), BigNumber{90});
    EXPECT_EQ(PlayerBuildings::GetBuildingLevel(0), BigNumber::one);
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingLevel")), "Level: 1 ");
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/buildingPrice")), "Buy: 11");
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 1 /s");
    EXPECT_EQ(player().GetFlag("totalProduction"), BigNumber::one);
    EXPECT_TRUE(host.Visible("World/buildings/Building[0]/model"));
    EXPECT_FALSE(host.Visible("World/buildings/Building[0]/shadow"));
}

TEST_F(BuildingsWindowTest, ABatchOfTenCosts145AndRaisesTheLevelByTen) {
    Open();
    game().SetBuyCount(BigNumber{10}, 1, true);
    window().RefreshAllBuildingItems();
    host.Step();
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/buildingPrice")), "Buy \xC3\x97"
                                                              "10: 145");
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingGain")), "+10/s");
    Give(150);
    host.Step();
    ASSERT_TRUE(host.Click(Row(0, "buyButton")));
    EXPECT_EQ(Gold(), BigNumber{5});
    EXPECT_EQ(PlayerBuildings::GetBuildingLevel(0), BigNumber{10});
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/buildingPrice")), "Buy \xC3\x97"
                                                              "10: 245");
}

TEST_F(BuildingsWindowTest, MaxBuysWhatTheGoldAffordsAndLeavesLessThanTheNextLevel) {
    Open();
    scene.buyCountWindow->SaveBuyCount(scene.buyCountWindow->maxBuyCountPosition, true);
    // Nothing affordable: the price of one level, greyed.
    host.Step();
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/buildingPrice")), "Buy: 10");
    EXPECT_FALSE(host.Interactable(Row(0, "buyButton")));
    // 1,000 gold buys 36 levels of the first building (10 + 11 + ... + 45 = 990); a 37th costs 46.
    Give(1000);
    host.Step();
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/buildingPrice")), "Buy \xC3\x97"
                                                              "36: 990");
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingGain")), "+36/s");
    EXPECT_EQ(host.TextAt(Row(1, "buyButton/buildingPrice")), "Buy \xC3\x97"
                                                              "11: 935")
        << "70 + 73 + ... + 100";
    ASSERT_TRUE(host.Click(Row(0, "buyButton")));
    EXPECT_EQ(PlayerBuildings::GetBuildingLevel(0), BigNumber{36});
    EXPECT_EQ(Gold(), BigNumber{10});
    // The other rows follow the gold that is left.
    EXPECT_EQ(host.TextAt(Row(1, "buyButton/buildingPrice")), "Buy: 70");
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/buildingPrice")), "Buy: 46");
}

TEST_F(BuildingsWindowTest, AGreyedButtonShowsWhenTheProductionPaysForIt) {
    Open();
    // No production yet: no time to show.
    EXPECT_FALSE(host.Interactable(Row(2, "buyButton")));
    EXPECT_FALSE(host.Visible(Row(2, "buyButton/affordTime")));
    SetLevel(0, BigNumber{7}); // 7 gold a second
    Give(90);
    host.Step();
    // 300 - 90 = 210 at 7 a second; 3,500 - 90 at 7 a second is 487.1, so 488 seconds.
    EXPECT_EQ(host.TextAt(Row(2, "buyButton/affordTime")), "in 30 s");
    EXPECT_EQ(host.TextAt(Row(3, "buyButton/affordTime")), "in 8 m 8 s");
    EXPECT_TRUE(host.Visible(Row(3, "buyButton/affordTime")));
    // Affordable: the time goes.
    EXPECT_TRUE(host.Interactable(Row(0, "buyButton")));
    EXPECT_FALSE(host.Visible(Row(0, "buyButton/affordTime")));
    Give(210);
    host.Step();
    EXPECT_FALSE(host.Visible(Row(2, "buyButton/affordTime")));
}

TEST_F(BuildingsWindowTest, APurchaseThePlayerCannotPayChangesNothing) {
    Open();
    Give(5);
    const auto* item = window().buildingItemList[0];
    window().BuyBuilding(std::any(item->myBuilding), std::any(window().buildingItemList[0]));
    EXPECT_EQ(Gold(), BigNumber{5});
    EXPECT_EQ(PlayerBuildings::GetBuildingLevel(0), BigNumber::zero);
    EXPECT_EQ(PlayerFaction()->earnPerSecond, BigNumber::zero);
}

TEST_F(BuildingsWindowTest, PurchasesReportToTheirLessonsBeforeThePaymentIsTried) {
    std::vector<std::string> ran;
    // This build has no lesson scripts yet: the test gives the list its eight places.
    auto& lessons = scene.tutorial.manager->tutorialStateList;
    lessons.resize(TutorialManager::StateCount, nullptr);
    {
        Engine::Runtime::BuildScope scope(host.Runtime());
        for (int i : {1, 2, 3, 4, 6}) {
            auto* lesson = scene.tutorial.manager->Object()
                               .CreateChild("BuyLesson" + std::to_string(i))
                               .AddComponent<BuyLesson>();
            lesson->stateProgressFlag = "buyLesson" + std::to_string(i);
            lesson->index = i;
            lesson->ran = &ran;
            lessons[static_cast<std::size_t>(i)] = lesson;
        }
    }
    Open();
    auto buy = [&](int id) {
        auto* item = window().buildingItemList[static_cast<std::size_t>(id)];
        window().BuyBuilding(std::any(item->myBuilding), std::any(item));
    };
    scene.tutorial.manager->GetState(1)->SetProgress(4);
    buy(0); // no gold: the lesson still hears of it
    for (int id : {3, 5, 7, 9, 1, 2, 4, 6, 8})
        buy(id);
    EXPECT_EQ(ran,
              (std::vector<std::string>{"1.4 at 0 ", "2.0 at 0 ", "3.0 at 0 ", "4.0 at 0 ", "6.0 at 0 "}));
    // Each hook waits for its own progress: a second purchase of building 3 runs nothing more.
    buy(3);
    EXPECT_EQ(ran.size(), 5u);
}

TEST_F(BuildingsWindowTest, AfterAFactionChangeTheRowsAreRebuiltForTheNewWorld) {
    Open();
    SetLevel(0, BigNumber{3});
    player().Data.Faction = FactionType::Human;
    scene.factionManager->OnChangeFaction();
    // Until the reset, the old rows keep working on their own copies: no world behind them.
    Give(1000);
    host.Step();
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingName")), "Orcish Den");
    ASSERT_TRUE(host.StepUntil([&] { return !scene.factionManager->IsLoadingWorld(); }, 2));
    const std::size_t handlers = window().OnWindowOpen.Count();
    scene.ui.userInterface->ResetWindows();
    host.Step();
    EXPECT_TRUE(window().buildingItemList.empty());
    host.Advance(UI::Windows::BuildingsWindow::CreateDelay + Frame);
    ASSERT_EQ(window().buildingItemList.size(), 10u);
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingName")), "Peasant Hut");
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingLevel")), "Level: 3 ");
    EXPECT_EQ(host.Exists(Row(10, "texts/buildingName")), false);
    // Rebuilt rows do not add another refresh for every opening.
    EXPECT_EQ(window().OnWindowOpen.Count(), handlers);
}

// A row keeps its worked-out price and gain between gold changes; a bonus that changes with no
// purchase (an upgrade, a spell running out) still reaches its gain at the next gold change.
TEST_F(BuildingsWindowTest, AProductionBonusReachesTheGainWithoutAPurchase) {
    Open();
    SetLevel(0, BigNumber{10});
    Give(5);
    host.Step();
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingGain")), "+1/s");
    player().SetPoint(PointType::TotalProduction, 1000);
    Give(5);
    host.Step();
    EXPECT_EQ(host.TextAt(Row(0, "texts/buildingGain")), "+2/s");
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/buildingPrice")), "Buy: 20");
}

TEST_F(BuildingsWindowTest, ReopeningRefreshesRowsThatChangedWhileHidden) {
    Open();
    ASSERT_TRUE(host.Click(std::string(Window) + "/closeButton"));
    host.Advance(1);
    SetLevel(4, BigNumber{7});
    ASSERT_TRUE(host.Click("UI/Taskbar/buttons/buildingBtn"));
    host.Step();
    EXPECT_EQ(host.TextAt(Row(4, "texts/buildingLevel")), "Level: 7 ");
}

TEST_F(BuildingsWindowTest, AnOpenWindowFollowsAChangeOfNotation) {
    Open();
    SetLevel(5, BigNumber{2});
    host.Step();
    ASSERT_TRUE(host.Click("UI/TopBar/settingsButton"));
    host.Advance(0.5);
    ASSERT_TRUE(host.Visible(Window)) << "the settings open over it";
    ASSERT_TRUE(host.Click("UI/Windows/SettingsWindow/notation/NotationButton[1]"));
    EXPECT_EQ(host.TextAt(Row(5, "buyButton/buildingPrice")), "Buy: 1.51e6");
    EXPECT_EQ(host.TextAt(Row(5, "texts/buildingEfficiency")), "Efficiency: 1.40e4/s");
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 1.40e4 /s");
    MoneyParser::SetNotation(MoneyNotation::Suffix);
}

TEST_F(BuildingsWindowTest, TheHelpCirclesShowAndHideAsOneGroup) {
    EXPECT_FALSE(host.Visible("World/helpCircles"));
    window().SetHelpCircles(true);
    host.Step();
    EXPECT_TRUE(host.Visible("World/helpCircles/HelpCircle[0]"));
    window().SetHelpCircles(false);
    host.Step();
    EXPECT_FALSE(host.Visible("World/helpCircles"));
}

// They ring the first building for the buildings lesson (the walk-through shows them there); once
// it is done the window opens without them, and nothing turns at every step while it is open.
TEST_F(BuildingsWindowTest, AfterTheBuildingsLessonTheWindowOpensWithoutTheHelpCircles) {
    Open();
    ASSERT_TRUE(host.Visible(Window));
    EXPECT_FALSE(host.Visible("World/helpCircles"));
}

} // namespace
