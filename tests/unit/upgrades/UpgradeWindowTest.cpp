#include <algorithm>

#include "game/ui/CannotBuyNotify.hpp"
#include "tests/unit/upgrades/UpgradesFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* Window = "UI/Windows/UpgradeWindow";
constexpr const char* Badge = "UI/Taskbar/buttons/upgradeBtn/upgradeNotify";
constexpr const char* Popup = "UI/popupNotify";
constexpr const char* Notice = "UI/Windows/UpgradeWindow/notify";
const std::string NormalSection = std::string(Window) + "/normalUpgradeSection";
const std::string Offered = NormalSection + "/notPurchasedListParent/";
const std::string Purchased = NormalSection + "/purchasedListParent/";
const std::string Tree = std::string(Window) + "/factionUpgradeSection/scrollRect/FactionUpgradeTree";

std::string Card(const char* faction, int id) {
    return Tree + "/FactionSection[" + faction + "]/FactionUpgradeItem[" + faction + "." +
           std::to_string(id) + "]";
}

class UpgradeWindowTest : public UpgradesGame {
protected:
    // A Human with nine Peasant Huts and nothing bought.
    void BeginHuman(std::int64_t gold = 0) {
        PlayerData data = Record(FactionType::Human);
        data.BuildingsCount[0].data = BigNumber{9};
        data.Currencies[0].Value = BigNumber::From(gold);
        Begin(data);
    }
    void Open() {
        ASSERT_TRUE(host().Click("UI/Taskbar/buttons/upgradeBtn"));
        host().Advance(0.3);
        ASSERT_EQ(window().GetState(), UI::UIWindow::State::Open);
    }
    void Close() {
        ASSERT_TRUE(host().Click(std::string(Window) + "/closeButton"));
        host().Advance(0.3);
    }
    // The names of the rows under a list, in their order.
    std::vector<std::string> Rows(const std::string& list) {
        std::vector<std::string> names;
        const MirrorNode* parent = host().Node(list.substr(0, list.size() - 1));
        for (std::uint32_t id : parent->children)
            if (const MirrorNode* row = host().View().Get(id))
                names.push_back(host().TextAt(list + row->name + "/texts/upgradeNameText"));
        return names;
    }
    UI::Windows::NormalUpgradeSection& normal() { return *window().normalUpgradeSection; }
};

TEST_F(UpgradeWindowTest, TheCheckOffersWhatBecameObtainableWithinThreeSecondsWhetherTheWindowIsOpenOrNot) {
    BeginHuman();
    ASSERT_TRUE(host().StepUntil([&] { return !normal().upgradeList.empty(); }, 3.1));
    // Offered while the window was never opened: a row made, the badge and the popup shown.
    EXPECT_EQ(Rows(Offered), std::vector<std::string>{"Calloused Fingers"});
    EXPECT_TRUE(host().Visible(Badge));
    EXPECT_TRUE(host().Visible(Popup));
    EXPECT_EQ(host().TextAt(Popup), "New upgrade available!");
    EXPECT_FALSE(host().Interactable(Offered + "UpgradeItem[None.41]/buyButton")) << "50 gold, none held";

    // The tenth hut: Sturdy Peasant Hut is offered at the next check, at most 3 s later.
    host().Advance(2.5); // the popup's clip is over
    SetLevel(0, 10);
    const double changed = host().Runtime().Time();
    ASSERT_TRUE(host().StepUntil([&] { return host().Exists(Offered + "UpgradeItem[None.0]"); }, 3.1));
    EXPECT_LE(host().Runtime().Time() - changed, 3.0 + Frame);
    EXPECT_EQ(Rows(Offered), (std::vector<std::string>{"Calloused Fingers", "Sturdy Peasant Hut"}));

    Open();
    EXPECT_FALSE(host().Visible(Badge)) << "opening hides the badge";
    EXPECT_FALSE(host().Visible(NormalSection + "/informationNotPurchased"));
    EXPECT_TRUE(host().Visible(NormalSection + "/informationPurchased")) << "nothing bought yet";
    // With the window open a new offer raises neither badge nor popup.
    SetLevel(0, 25);
    host().Advance(3.1);
    EXPECT_EQ(Rows(Offered).back(), "Bustling Peasant Hut");
    EXPECT_FALSE(host().Visible(Badge));
    EXPECT_FALSE(host().Visible(Popup));
}

TEST_F(UpgradeWindowTest, BuyingMovesTheRowOffersWhatWaitedForItAtOnceAndARefusalSaysWhy) {
    BeginHuman(49);
    Open();
    const std::string fingers = Offered + "UpgradeItem[None.41]";
    ASSERT_TRUE(host().Exists(fingers));
    EXPECT_TRUE(host().Visible(NormalSection + "/informationPurchased"));
    EXPECT_FALSE(host().Interactable(fingers + "/buyButton"));
    Give(CurrencyType::NormalCoin, 1);
    host().Step();
    EXPECT_TRUE(host().Interactable(fingers + "/buyButton")) << "the gold refresh reaches the open section";

    ASSERT_TRUE(host().Click(fingers + "/buyButton"));
    EXPECT_EQ(Amount(CurrencyType::NormalCoin), BigNumber::zero);
    EXPECT_TRUE(player().IsUpgradeObtained(41, FactionType::None, false));
    EXPECT_EQ(Rows(Purchased), std::vector<std::string>{"Calloused Fingers"});
    EXPECT_FALSE(host().Visible(Purchased + "UpgradeItem[None.41]/buyButton"));
    EXPECT_FALSE(host().Visible(NormalSection + "/informationPurchased"));
    // Lucky Purse waited for it: offered in the same frame, not at the next check.
    EXPECT_EQ(Rows(Offered), (std::vector<std::string>{"Iron Knuckles", "Lucky Purse"}));

    // A click the price no longer covers (a stale button) pays nothing and says why.
    UI::Windows::UpgradeItem* purse = normal().upgradeList.back();
    purse->buyButton->Click();
    host().Step();
    EXPECT_FALSE(player().IsUpgradeObtained(45, FactionType::None, false));
    EXPECT_TRUE(host().Visible(Notice));
    EXPECT_EQ(host().TextAt(std::string(Notice) + "/description"), "Not enough Gold.");
    // A click on a row already bought does nothing at all.
    Give(CurrencyType::NormalCoin, 100);
    normal().BuyUpgrade(std::any(&Normal(FactionType::None, 41)),
                        std::any(normal().purchasedUpgradeItemList[0]));
    EXPECT_EQ(Amount(CurrencyType::NormalCoin), BigNumber{100});
}

TEST_F(UpgradeWindowTest, ARestartShowsEachPurchasedRowOnceAndOffersNoneOfThemAgain) {
    BeginHuman(10'000);
    SetLevel(0, 10);
    Open();
    host().Advance(0.5);
    for (const char* row : {"UpgradeItem[None.41]", "UpgradeItem[None.0]"})
        ASSERT_TRUE(host().Click(Offered + row + "/buyButton")) << row;
    ASSERT_TRUE(player().Save());

    Restart();
    // Purchased rows are looked for after a faction choice (at once) and when the section first
    // shows (0.25 s later): both happen here, and still each upgrade has one row.
    window().ResetWindow();
    Open();
    host().Advance(3.5);
    normal().CheckForPurchasedUpgrades();
    host().Step();
    auto purchased = Rows(Purchased);
    std::sort(purchased.begin(), purchased.end());
    EXPECT_EQ(purchased, (std::vector<std::string>{"Calloused Fingers", "Sturdy Peasant Hut"}));
    const auto offered = Rows(Offered);
    for (const char* bought : {"Calloused Fingers", "Sturdy Peasant Hut"})
        EXPECT_EQ(std::count(offered.begin(), offered.end(), bought), 0) << bought;
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Lucky Purse"), offered.end());
}

TEST_F(UpgradeWindowTest, TheTalentTreeShowsEveryTalentInItsPlaceRefusesWhatCannotBeLearnedAndSaysWhy) {
    BeginHuman();
    Give(CurrencyType::HumanCoin, 45);
    Open();
    ASSERT_TRUE(host().Click(std::string(Window) + "/upgradeCategories/talentsTab"));
    EXPECT_EQ(host().TextAt(std::string(Window) + "/subTitle"), "Talents");
    EXPECT_FALSE(host().Visible(NormalSection));

    // The player's faction first, then the goddess's, then the others; every talent has a card,
    // every prerequisite an arrow into the card that waits for it.
    const MirrorNode* tree = host().Node(Tree);
    ASSERT_NE(tree, nullptr);
    std::vector<std::string> sections;
    for (std::uint32_t id : tree->children)
        sections.push_back(host().View().Get(id)->name);
    EXPECT_EQ(sections, (std::vector<std::string>{"FactionSection[Human]", "FactionSection[None]",
                                                  "FactionSection[Elf]", "FactionSection[Undead]",
                                                  "FactionSection[Orc]"}));
    auto& items = window().factionUpgradeSection->currentFactionUpgradeTree->factionUpgradeItems;
    EXPECT_EQ(items.size(), 38u);
    std::size_t arrows = 0;
    for (const auto* item : items)
        arrows += item->arrowsToActivate.size();
    EXPECT_EQ(arrows, 31u);
    EXPECT_EQ(host().TextAt(Tree + "/FactionSection[Human]/heading/title"), "Human Talents");
    const MirrorNode* upper = host().Node(Card("Human", 0));
    const MirrorNode* lower = host().Node(Card("Human", 3));
    EXPECT_EQ(upper->position.x, lower->position.x);
    EXPECT_GT(upper->position.y, lower->position.y) << "the tier that waits sits below";

    // Royal Charter waits for Stone Foundations: its button is off and a tap on the card says why.
    EXPECT_FALSE(host().Interactable(Card("Human", 3) + "/buyButton"));
    ASSERT_TRUE(host().Click(Card("Human", 3)));
    EXPECT_TRUE(host().Visible(Notice));
    EXPECT_EQ(host().TextAt(std::string(Notice) + "/description"), "Buy Stone Foundations first.");
    EXPECT_EQ(Amount(CurrencyType::HumanCoin), BigNumber{45});
    host().Advance(2);
    ASSERT_TRUE(host().Click(Card("Orc", 0)));
    EXPECT_EQ(host().TextAt(std::string(Notice) + "/description"), "Works only for Orc faction.");

    ASSERT_TRUE(host().Click(Card("Human", 0) + "/buyButton"));
    EXPECT_TRUE(player().IsFactionUpgradeObtained(0, FactionType::Human));
    EXPECT_EQ(Amount(CurrencyType::HumanCoin), BigNumber{35});
    EXPECT_EQ(player().GetExactPointValue(PointType::TotalProduction), 50);
    EXPECT_FALSE(host().Visible(Card("Human", 0) + "/buyButton"));
    const auto* charter = items[3];
    ASSERT_EQ(charter->upgradeId, 3);
    EXPECT_EQ(charter->arrowsToActivate[0]->GetColor(), charter->deactiveArrow);
    EXPECT_TRUE(host().Interactable(Card("Human", 3) + "/buyButton"))
        << "30 coins of 35, its prerequisite owned";
    ASSERT_TRUE(host().Click(Card("Human", 3) + "/buyButton"));
    EXPECT_EQ(charter->arrowsToActivate[0]->GetColor(), charter->activeArrow) << "its arrow lights up";

    // A goddess coin reaches the tree while it shows, as a faction's coin does.
    EXPECT_FALSE(host().Interactable(Card("None", 33) + "/buyButton"));
    Give(CurrencyType::GoddessCoin, 1);
    host().Step();
    EXPECT_TRUE(host().Interactable(Card("None", 33) + "/buyButton"));
}

TEST_F(UpgradeWindowTest, NothingIsOfferedUntilAFactionIsChosenAndTheWindowFollowsTheChoice) {
    Begin(Record(FactionType::None));
    window().SetSection(UI::Windows::UpgradeWindow::TalentsSection);
    host().Advance(3.1);
    EXPECT_EQ(window().factionUpgradeSection->currentFactionUpgradeTree, nullptr);
    EXPECT_TRUE(normal().upgradeList.empty()) << "no offer over the faction choice";
    EXPECT_FALSE(normal().upgradeNotify->ActiveSelf());
    ChooseFaction(FactionType::Elf);
    ASSERT_NE(window().factionUpgradeSection->currentFactionUpgradeTree, nullptr);
    EXPECT_TRUE(host().Exists(Tree + "/FactionSection[Elf]"));
    // The faction's own upgrades join the normal list.
    const auto& list = handler().upgradeList;
    EXPECT_NE(std::find(list.begin(), list.end(), &Normal(FactionType::Elf, 0)), list.end());

    // After a soul reset the normal upgrades are gone; the next choice rebuilds the window from the
    // new record: no purchased row is left, what is obtainable is offered again.
    Give(CurrencyType::NormalCoin, 50);
    ASSERT_TRUE(UpgradeHandler::Buy(Normal(FactionType::None, 41)));
    host().Advance(3.1);
    normal().CheckForPurchasedUpgrades();
    ASSERT_EQ(normal().purchasedUpgradeItemList.size(), 1u);
    SoulReset();
    ChooseFaction(FactionType::Orc);
    EXPECT_TRUE(normal().purchasedUpgradeItemList.empty());
    host().Advance(3.1);
    EXPECT_EQ(Rows(Offered), std::vector<std::string>{"Calloused Fingers"});
    EXPECT_TRUE(host().Exists(Tree + "/FactionSection[Orc]"));
    EXPECT_EQ(host().View().Get(host().Node(Tree)->children[0])->name, "FactionSection[Orc]");
}

TEST_F(UpgradeWindowTest, ANoticeCutShortByClosingTheWindowComesBackEmpty) {
    BeginHuman();
    Open();
    ASSERT_TRUE(host().Click(std::string(Window) + "/upgradeCategories/talentsTab"));
    ASSERT_TRUE(host().Click(Card("Human", 3)));
    ASSERT_TRUE(host().Visible(Notice));
    Close();
    Open();
    EXPECT_FALSE(host().Visible(Notice));
    EXPECT_EQ(host().TextAt(std::string(Notice) + "/description"), "You cannot buy this yet.");
    // A later refusal shows its own text.
    ASSERT_TRUE(host().Click(Card("Human", 0)));
    EXPECT_EQ(host().TextAt(std::string(Notice) + "/description"), "Not enough Human Coins.");
}

class UpgradeLessonsTest : public UpgradeWindowTest {
protected:
    UpgradeLessonsTest() { withLessons = true; }
    void SetProgress(int lesson, int progress) {
        scene.tutorial.manager->GetState(lesson)->SetProgress(progress);
    }
    bool Ran(const std::string& step) {
        return std::find(lessonSteps.begin(), lessonSteps.end(), step) != lessonSteps.end();
    }
};

// The lessons hear of the opening once the window stands, and of the talents tab; as delayed calls
// they still come when the window is gone before they are due.
TEST_F(UpgradeLessonsTest, TheLessonsHearOfTheOpeningAndTheTalentsEvenWhenTheWindowIsGoneMeanwhile) {
    BeginHuman();
    SetProgress(1, 6);
    SetProgress(6, 7);
    window().OpenWindow();
    host().Step();
    EXPECT_FALSE(Ran("1.6"));
    window().Object().SetActive(false); // its parent hidden, say: routines would stop here
    host().Advance(0.3);
    EXPECT_TRUE(Ran("1.6"));
    EXPECT_TRUE(Ran("6.7")) << "the second lesson hears of the same opening";

    SetProgress(6, 9);
    window().OpenWindow();
    host().Advance(0.3);
    window().SetSection(UI::Windows::UpgradeWindow::TalentsSection);
    window().CloseWindow();
    host().Advance(0.3);
    EXPECT_TRUE(Ran("6.9"));
    EXPECT_EQ(std::count(lessonSteps.begin(), lessonSteps.end(), "1.6"), 1);
}

TEST_F(UpgradeLessonsTest, ThePopupWaitsForTheLessonAboutUpgrades) {
    BeginHuman();
    ASSERT_TRUE(host().StepUntil([&] { return !normal().upgradeList.empty(); }, 3.1));
    // The task bar's button waits for its lesson too; the badge on it is set all the same.
    EXPECT_TRUE(normal().upgradeNotify->ActiveSelf());
    EXPECT_FALSE(host().Visible(Popup)) << "lesson 1 is not done";
    scene.tutorial.manager->GetState(1)->CompleteState(false);
    SetLevel(0, 10);
    ASSERT_TRUE(host().StepUntil([&] { return normal().upgradeList.size() == 2; }, 3.1));
    EXPECT_TRUE(host().Visible(Popup));
}

} // namespace
