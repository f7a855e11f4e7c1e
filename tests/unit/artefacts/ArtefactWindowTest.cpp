// The artefact window as the player sees it: the list, the details panel and enchanting.
#include "tests/unit/artefacts/ArtefactFixture.hpp"

using namespace Testing;

namespace {

// Ids in the fixture's catalogue of five.
constexpr std::int16_t Ring = 1, Pendant = 3, Crown = 4;

// A null node counts as not having the class, so a row that was never made fails the positive
// check instead of being dereferenced.
bool HasClass(const MirrorNode* node, const char* cls) {
    return node && std::find(node->classes.begin(), node->classes.end(), cls) != node->classes.end();
}

TEST_F(ArtefactTest, TheListShowsTheOwnedArtefactsInTheOrderGainedWithTheirLevels) {
    // The record's order is neither id order nor level order, so the rows can match it only by
    // following the order gained.
    Play(RecordOwning(FactionType::Human, {{Crown, 50}, {Ring, 3}, {Pendant, 0}}));
    ASSERT_TRUE(host.Click("UI/Taskbar/buttons/artifactsBtn"));
    host.Step();
    EXPECT_TRUE(window().artefactItemList.empty()) << "made a short while after the first opening";
    host.Advance(UI::Windows::ArtefactWindow::CreateDelay);
    ASSERT_EQ(window().artefactItemList.size(), 3u);
    EXPECT_EQ(host.TextAt(Item(0, "Name")), "Crown");
    // The list prints a level with a trailing space, while the details panel prints the bare
    // number.
    EXPECT_EQ(host.TextAt(Item(0, "Level")), "50 ");
    EXPECT_EQ(host.TextAt(Item(1, "Name")), "Ring");
    EXPECT_EQ(host.TextAt(Item(1, "Level")), "3 ");
    EXPECT_EQ(host.Node(Item(1, "Icon"))->sprite, "artefact-Ring");
    EXPECT_EQ(host.TextAt(std::string(Window) + "/header/obtainedText"), "Obtained: 3/5");
    // The owned count is also kept in a player flag, which has to agree with the header.
    EXPECT_EQ(player().GetFlag(ArtefactManager::CountFlag), BigNumber::From(3));
    EXPECT_TRUE(host.Visible(std::string(Window) + "/scrollObject"));
    EXPECT_FALSE(host.Visible(std::string(Window) + "/infoObject"));
    // The Elves' pendant while playing the Humans: listed, in the unavailable colours.
    EXPECT_TRUE(HasClass(host.Node(Item(2)), "unavailable"));
    EXPECT_FALSE(HasClass(host.Node(Item(1)), "unavailable"));
    // Only the difference between the two colours is checked, so the palette can change without
    // touching this test.
    EXPECT_NE(host.Node(Item(2, "Name"))->color, host.Node(Item(1, "Name"))->color);

    // A prize gained while the window is open joins the end of the list at once.
    ASSERT_TRUE(manager().GainArtefact(manager().GetArtefactById(2)));
    // One step is enough here: the creation delay applies to the first filling of the list, not to
    // a row added later.
    host.Step();
    EXPECT_EQ(host.TextAt(Item(3, "Name")), "Candle");
    EXPECT_EQ(host.TextAt(std::string(Window) + "/header/obtainedText"), "Obtained: 4/5");
}

TEST_F(ArtefactTest, WithNothingOwnedTheWindowExplainsTheChest) {
    Play(RecordOwning(FactionType::Human, {}));
    OpenWindow();
    EXPECT_TRUE(host.Visible(std::string(Window) + "/infoObject"));
    EXPECT_FALSE(host.Visible(std::string(Window) + "/scrollObject"));
    EXPECT_EQ(host.TextAt(std::string(Window) + "/header/obtainedText"), "Obtained: 0/5");
}

TEST_F(ArtefactTest, TheDetailsShowTheBonusAndEnchantingRaisesItWhenThePlayerCanPay) {
    // Four coins are one short of the price at level 3, which for this rarity is 2 + 3 = 5.
    Play(RecordOwning(FactionType::Human, {{Ring, 3}}, 4));
    OpenWindow();
    EXPECT_FALSE(host.Visible(Details));
    ASSERT_TRUE(host.Click(Item(0)));
    ASSERT_TRUE(host.Visible(Details));
    EXPECT_EQ(host.TextAt(Detail("head/names/artefactName")), "Ring");
    EXPECT_EQ(host.TextAt(Detail("head/names/artefactRarity")), "Rarity: Common");
    EXPECT_EQ(host.TextAt(Detail("head/names/artefactFaction")), "Faction: All");
    // The bonus is 16 tenths of a percent at level 3 and gains 2 with each level, hence 1.8% after
    // the enchant.
    EXPECT_EQ(host.TextAt(Detail("artefactBonusDescription")), "- +1.6% production");
    EXPECT_EQ(host.TextAt(Detail("level/levelValue")), "3");
    EXPECT_EQ(host.TextAt(Detail("activeObj/enchantButton/enchantPrice")), "5 ");
    EXPECT_FALSE(host.Interactable(Detail("activeObj/enchantButton")));

    // The button follows the coins while the panel is open.
    GiveCoins(1);
    host.Step();
    ASSERT_TRUE(host.Interactable(Detail("activeObj/enchantButton")));
    ASSERT_TRUE(host.Click(Detail("activeObj/enchantButton")));
    // The fifth coin is spent too. The next enchant costs 6, so the button must grey again
    // straight after the click.
    EXPECT_EQ(Coins(), BigNumber::zero);
    EXPECT_EQ(host.TextAt(Detail("level/levelValue")), "4");
    EXPECT_EQ(host.TextAt(Detail("artefactBonusDescription")), "- +1.8% production");
    EXPECT_EQ(host.TextAt(Detail("activeObj/enchantButton/enchantPrice")), "6 ");
    EXPECT_FALSE(host.Interactable(Detail("activeObj/enchantButton")));
    EXPECT_EQ(host.TextAt(Item(0, "Level")), "4 ");
    // The record held no bonus before: only the step from 16 to 18 is added.
    EXPECT_EQ(PointOf(PointType::TotalProduction), 2);

    // Each opening starts without the panel.
    window().CloseWindow();
    host.Advance(0.5);
    OpenWindow();
    EXPECT_FALSE(host.Visible(Details));
}

TEST_F(ArtefactTest, AnotherFactionsArtefactShowsWhoCanUseItInsteadOfTheEnchantButton) {
    // With this many coins, neither the missing button on the Pendant nor the greyed one on the
    // Crown can be put down to price.
    Play(RecordOwning(FactionType::Human, {{Pendant, 2}, {Crown, 50}}, 100000));
    OpenWindow();
    ASSERT_TRUE(host.Click(Item(0)));
    EXPECT_EQ(host.TextAt(Detail("head/names/artefactRarity")), "Rarity: Rare");
    EXPECT_EQ(host.TextAt(Detail("head/names/artefactFaction")), "Faction: Elves");
    // An artefact with several bonuses gets one dashed line for each, all worked out at its
    // current level.
    EXPECT_EQ(host.TextAt(Detail("artefactBonusDescription")), "- +26 maximum mana\n- +5.6% production");
    EXPECT_FALSE(host.Visible(Detail("activeObj")));
    EXPECT_TRUE(host.Visible(Detail("notActiveObj")));
    EXPECT_EQ(host.TextAt(Detail("notActiveObj/notActiveText")), "Works only for the Elven faction.");

    // A level-50 artefact of the player's own: "MAX", and no enchant whatever the coins.
    ASSERT_TRUE(host.Click(Item(1)));
    EXPECT_TRUE(host.Visible(Detail("activeObj")));
    EXPECT_EQ(host.TextAt(Detail("activeObj/enchantButton/enchantPrice")), "MAX");
    EXPECT_FALSE(host.Interactable(Detail("activeObj/enchantButton")));
    EXPECT_EQ(host.TextAt(Detail("head/names/artefactRarity")), "Rarity: Legendary");
}

// A lesson that writes down each step it runs.
class Lesson : public TutorialState {
public:
    // Owned by the test. It must be set before a step runs, since the steps use it without a null
    // check.
    std::vector<int>* ran = nullptr;

protected:
    void RegisterActions() override {
        // Step i notes its index and then moves the progress to i + 1. The index is captured by
        // value because the steps run long after this loop has ended.
        for (int i = 0; i < 5; ++i)
            RegisterTutorialAction([this, i] {
                ran->push_back(i);
                SetProgress(i + 1);
            });
    }
};

TEST_F(ArtefactTest, OpeningTheWindowMovesTheArtefactLessonOnFromItsSecondStep) {
    Play(RecordOwning(FactionType::Human, {}));
    std::vector<int> ran;
    auto& lessons = scene.tutorial.manager->tutorialStateList;
    // The list is indexed by lesson number, so it needs all its places before slot 5 can be
    // filled; the others stay null.
    lessons.resize(TutorialManager::StateCount, nullptr);
    {
        // The lesson gets its flag name and its output vector inside the build scope, which closes
        // before the window is opened.
        Engine::Runtime::BuildScope scope(host.Runtime());
        auto* lesson = scene.tutorial.manager->Object().CreateChild("ArtefactLesson").AddComponent<Lesson>();
        lesson->stateProgressFlag = "artefactLesson";
        lesson->ran = &ran;
        lessons[5] = lesson;
    }
    OpenWindow();
    EXPECT_TRUE(ran.empty()) << "progress 0: not yet";
    window().CloseWindow();
    host.Advance(0.5);
    // Progress 2 selects the step registered with index 2. It is set while the window is closed,
    // so that the next opening is what runs it.
    scene.tutorial.manager->GetState(5)->SetProgress(2);
    OpenWindow();
    // Exactly one entry: the step leaves the progress at 3, and the same opening does not go on to
    // run step 3.
    EXPECT_EQ(ran, std::vector<int>{2});
}

} // namespace
