/*
 * Plays one headless game from its first start to the last lesson in a single test, so each block
 * begins in the state the block before it left. A block sets off its lesson with a game event,
 * follows the texts with Says, moves on with Next or by pressing the button the text asks for, and
 * checks that helper arrows come and go with their step. Progress runs from 0 to 100 for a lesson
 * and is stored in the player's flags, which the end of the test reads directly. Blocks can't be
 * reordered, since gold, open windows and revealed buttons carry over.
 */
#include "game/army/UnitWindow.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/upgrades/UpgradeWindow.hpp"
#include "tests/unit/tutorial/LessonsFixture.hpp"

using namespace Testing;

namespace {

class WalkThroughTest : public LessonsTest {
protected:
    // Prefix for the nodes inside the units window: its expedition tab, the send button and the
    // reward button.
    static constexpr const char* Units = "UI/Windows/UnitWindow";
};

// A new player from the first start to the last lesson, each lesson reached by its own event: the
// faction choice, a tap, 10 gold, the buildings window and building 0, the upgrade window; then
// buildings 3, 5 and 7, an expedition's reward and building 9, each with the window it points at.
TEST_F(WalkThroughTest, ANewPlayerIsGuidedThroughEveryLesson) {
    FirstStart();
    // The faction choice's first frame found all eight lessons ready.
    ASSERT_EQ(scene.tutorial.manager->tutorialStateList.size(), 8u);
    // A lesson without actions would have nothing to play, so the list's size alone doesn't prove
    // that the lessons are ready.
    for (TutorialState* lesson : scene.tutorial.manager->tutorialStateList)
        EXPECT_FALSE(lesson->StateActionList.empty());
    EXPECT_EQ(scene.tutorial.manager->CheckStates(), 0);

    // The faction lesson: two texts; the choice waits for the button.
    Says("faction.welcome");
    EXPECT_TRUE(Shows(Blocker));
    const std::string human = "UI/Windows/FactionSelectWindow/factions/FactionButton[1]";
    // This click is expected to achieve nothing. The half second gives the question time to appear
    // if the click got through, so the check after it doesn't pass merely by looking too early.
    host.Click(human);
    host.Advance(0.5);
    EXPECT_FALSE(Shows("UI/Windows/AskWindow")) << "the blocker holds the choice back";
    Next();
    Says("faction.changeLater");
    EXPECT_TRUE(Shows("UI/Windows/FactionSelectWindow/factionArrows"));
    EXPECT_FALSE(Shows(Blocker));
    // The same button as before, now with the blocker down, so this time the question opens and
    // can be accepted.
    Press(human);
    host.Advance(0.5);
    Press("UI/Windows/AskWindow/acceptButton");
    // An assertion rather than an expectation, because the lessons that follow need a chosen
    // faction and a closed choice window.
    ASSERT_TRUE(host.StepUntil([&] { return !scene.factionSelectWindow->Object().ActiveSelf(); }, 10));
    // The faction lesson plays first but has index 7; the lessons after it use 0 to 6 in the order
    // they play.
    EXPECT_EQ(Progress(7), 100);
    EXPECT_FALSE(Shows("UI/Windows/FactionSelectWindow/factionArrows"));

    // Taps: started by the faction reload.
    Says("taps.firstChoice");
    for (const char* b : {"buildingBtn", "upgradeBtn", "unitsBtn", "spellBtn", "artifactsBtn", "achievBtn",
                          "itemshopBtn", "soulBtn"})
        EXPECT_FALSE(ShowsButton(b)) << b << " comes with its lesson";
    Next();
    Says("taps.tapForGold");
    EXPECT_TRUE(Shows("UI/TapHelpArrow"));
    // Progress is already above 0 while the lesson waits for a tap; the single tap below takes it
    // from 3 to 100 and brings up the last text.
    EXPECT_EQ(Progress(0), 3);
    Tap();
    Says("taps.getTenGold");
    EXPECT_FALSE(Shows("UI/TapHelpArrow"));
    EXPECT_EQ(Progress(0), 100);
    EXPECT_TRUE(player().Data.FirstPlay);

    // Buildings and upgrades: the tenth gold starts it.
    while (Gold() < BigNumber{10} && Progress(1) == 0)
        Tap();
    Says("buildings.openWindow");
    EXPECT_TRUE(ShowsButton("buildingBtn/buildingButtonHelper"));
    // Kept for the end of this lesson: the panel moves to its centre position with the buildings
    // window and has to return here once it is put away.
    const Engine::Vec2 home = panel().Object().Position();
    PressTaskButton("buildingBtn");
    Says("buildings.buyFirst");
    EXPECT_FALSE(ShowsButton("buildingBtn/buildingButtonHelper"));
    EXPECT_EQ(panel().Object().Position(), scene.tutorial.panel->centerPosition->Position()) << "moved";
    EXPECT_TRUE(Shows(std::string(Buildings) + "/scroll/buildTier0Helper"));
    EXPECT_TRUE(Shows("World/helpCircles/HelpCircle[0]")) << "the circles turn while the window is open";
    // The purchase itself moves the lesson on. The new text is there at once, while the window
    // gets half a second to finish closing before its absence is checked.
    BuyBuilding(0);
    Says("buildings.openUpgrades");
    EXPECT_FALSE(Shows(std::string(Buildings) + "/scroll/buildTier0Helper"));
    host.Advance(0.5);
    EXPECT_FALSE(Shows(Buildings)) << "the lesson closed it";
    EXPECT_FALSE(Shows("World/helpCircles"));
    EXPECT_TRUE(ShowsButton("upgradeBtn/upgradeButtonHelper"));
    PressTaskButton("upgradeBtn");
    Says("buildings.upgradesWindow");
    EXPECT_FALSE(ShowsButton("upgradeBtn/upgradeButtonHelper"));
    Next();
    Says("buildings.hiddenUpgrades");
    Next();
    Says("buildings.seeYouSoon");
    // A lesson counts as complete when its last text shows, not when that text is dismissed, so
    // 100 is read before the final Next. The later lessons are checked the same way.
    EXPECT_EQ(Progress(1), 100);
    Next();
    EXPECT_FALSE(Shows(Panel));
    EXPECT_EQ(panel().Object().Position(), home) << "back in its place once put away";
    // The lesson leaves the upgrade window open, so it is closed here before the next building is
    // bought.
    Press("UI/Windows/UpgradeWindow/closeButton");
    host.Advance(0.3);

    // Achievements and the shop: building 3.
    GiveGold(1, BigNumberPostfix::T);
    // The gold granted just before has to last for buildings 3, 5, 7 and 9, as the test grants no
    // more after it.
    BuyBuilding(3);
    Says("achievements.openWindow");
    EXPECT_TRUE(ShowsButton("achievBtn/achievButtonHelper"));
    PressTaskButton("achievBtn");
    Says("achievements.gems");
    EXPECT_FALSE(ShowsButton("achievBtn/achievButtonHelper"));
    Next();
    Says("achievements.openShop");
    EXPECT_TRUE(ShowsButton("itemshopBtn/shopButtonHelper"));
    PressTaskButton("itemshopBtn");
    Says("achievements.shopItems");
    Next();
    Says("achievements.freeGems");
    Next();
    Says("achievements.meetSoon");
    EXPECT_EQ(Progress(2), 100);
    Next();

    // Spells: building 5.
    BuyBuilding(5);
    Says("spells.openWindow");
    PressTaskButton("spellBtn");
    Says("spells.aboutSpells");
    EXPECT_FALSE(ShowsButton("spellBtn/skillButtonHelper"));
    Next();
    Says("spells.mana");
    EXPECT_EQ(Progress(3), 100);
    Next();

    // Units and expeditions: building 7.
    BuyBuilding(7);
    Says("expeditions.openWindow");
    EXPECT_TRUE(ShowsButton("unitsBtn/unitButtonHelper"));
    PressTaskButton("unitsBtn");
    // These four texts wait for no button of the window, so Next alone leads from one to the
    // following one, in this order.
    for (const char* key : {"expeditions.statistics", "expeditions.strength", "expeditions.rapidity",
                            "expeditions.greediness"}) {
        Says(key);
        Next();
    }
    Says("expeditions.openSection");
    const std::string tab = std::string(Units) + "/tabs/expeditionTab";
    EXPECT_TRUE(Shows(tab + "/expeditionSectionHelper"));
    Press(tab);
    Says("expeditions.difficulties");
    EXPECT_FALSE(Shows(tab + "/expeditionSectionHelper"));
    Next();
    Says("expeditions.keys");
    // Currency 8 is the expedition key, so the arrow points into the top bar rather than into the
    // units window, and it goes with the next text.
    EXPECT_TRUE(Shows("UI/TopBar/currencyUIHandler/Currency[8]/expeditionKeyHelper"));
    Next();
    Says("expeditions.bestWay");
    EXPECT_FALSE(Shows("UI/TopBar/currencyUIHandler/Currency[8]/expeditionKeyHelper"));
    Next();
    Says("expeditions.endlessArmy");
    EXPECT_EQ(Progress(4), 100);
    Next();

    // Artefacts: the first expedition's reward, a second later.
    player().Data.Units[static_cast<std::size_t>(FactionType::Human)].data[0].data = BigNumber{500};
    // The 500 units were written straight into the record instead of being bought, so the army is
    // refreshed before it is sent out.
    Army::RefreshArmy();
    Press(std::string(Units) + "/expeditionSection/sendArmySection/ExpeditionBar[0]/sendButton");
    host.Advance(0.3);
    Press("UI/Windows/AskWindow/acceptButton");
    host.Advance(0.3);
    // An hour in the background lets the expedition run out, so that its reward can be collected
    // below.
    host.Background(3600);
    host.Advance(1.5);
    // The test doesn't rely on the window having stayed open through the time away; it reopens it
    // only when needed, since the reward button lies inside it.
    if (!Shows(Units)) PressTaskButton("unitsBtn");
    // The section's draw is replaced, and the next values queued, before the button is pressed, so
    // the reward doesn't depend on chance.
    scene.unitWindow->expeditionSection->draw = draws.Draw();
    draws.next = {1, 1000, 1000};
    Press(std::string(Units) + "/expeditionSection/inProgressSection/getRewardButton");
    // Still 0 right after the press. The lesson starts after a delay of one second, which the 1.1
    // seconds below step over.
    EXPECT_EQ(Progress(5), 0) << "a second after the reward";
    host.Advance(1.1);
    Says("artefacts.openWindow");
    host.Advance(0.3);
    EXPECT_FALSE(Shows(Units)) << "the lesson closed it";
    PressTaskButton("artifactsBtn");
    Says("artefacts.bonuses");
    Next();
    Says("artefacts.factionOnly");
    Next();
    Says("artefacts.chest");
    EXPECT_EQ(Progress(5), 100);
    Next();
    Press("UI/Windows/ArtefactWindow/closeButton");
    host.Advance(0.3);

    // Soul and talents: building 9.
    EXPECT_FALSE(Shows("UI/Windows/UpgradeWindow/upgradeCategories")) << "the talents wait for this lesson";
    BuyBuilding(9);
    Says("soul.allBuildings");
    Next();
    Says("soul.openWindow");
    EXPECT_TRUE(ShowsButton("soulBtn/soulButtonHelper"));
    PressTaskButton("soulBtn");
    Says("soul.travel");
    Next();
    Says("soul.abandonment");
    Next();
    Says("soul.openUpgrades");
    host.Advance(0.3);
    EXPECT_FALSE(Shows("UI/Windows/SoulWindow")) << "the lesson closed it";
    // The upgrade button's arrow serves two lessons: the buildings lesson showed and hid it
    // earlier, and this one brings it back.
    EXPECT_TRUE(ShowsButton("upgradeBtn/upgradeButtonHelper"));
    PressTaskButton("upgradeBtn");
    Says("soul.openTalents");
    const std::string talents = "UI/Windows/UpgradeWindow/upgradeCategories/talentsTab";
    EXPECT_TRUE(Shows(talents + "/talentButtonHelper"));
    Press(talents);
    host.Advance(0.3); // the window tells its lessons once the section has opened
    Says("soul.talents");
    EXPECT_FALSE(Shows(talents + "/talentButtonHelper"));
    EXPECT_EQ(Progress(6), 100);
    Next();

    // Reads the stored flags by the names in the catalogue, for indices 0 to StateCount - 1, so a
    // lesson that finished without being recorded would be caught here.
    for (int i = 0; i < TutorialManager::StateCount; ++i)
        EXPECT_EQ(player().GetFlag(TutorialCatalogue::Get().lessons[static_cast<std::size_t>(i)].flag),
                  BigNumber{100})
            << i;
    // The same eight buttons that were hidden when the taps lesson began; by now each has been
    // revealed.
    for (const char* b : {"buildingBtn", "upgradeBtn", "unitsBtn", "spellBtn", "artifactsBtn", "achievBtn",
                          "itemshopBtn", "soulBtn"})
        EXPECT_TRUE(ShowsButton(b)) << b;
    EXPECT_FALSE(Shows(Panel));
    EXPECT_FALSE(Shows(Blocker));
}

} // namespace
