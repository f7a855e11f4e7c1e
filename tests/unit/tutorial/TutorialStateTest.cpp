/*
 * Checks how lessons keep their progress, start from game events and go on after a restart, using
 * test lessons that write down the steps they run. A hook compares a lesson's progress with the
 * value it waits for and runs the action at that index, which then moves the progress on. A step
 * is recorded as lesson * 100 + step, so 101 is step 1 of lesson 1. Progress lives in the player's
 * flags and carries over between the parts of a test, so the order of the SetProgress calls
 * matters.
 */
#include "tests/unit/tutorial/TutorialFixture.hpp"

using namespace Testing;

namespace {

class TutorialStateTest : public TutorialTest {};

TEST_F(TutorialStateTest, ProgressLivesInItsPlayerFlag) {
    TutorialState* s = manager->GetState(2);
    EXPECT_EQ(s->GetProgress(), 0);
    // Absence of the flag is what 0 means, so reading the progress must not create it.
    EXPECT_FALSE(player->Flags.count("tutorialState2")) << "not started: no flag";
    s->SetProgress(3);
    EXPECT_EQ(player->GetFlag("tutorialState2"), BigNumber{3});
    s->SetProgress(0);
    EXPECT_FALSE(player->Flags.count("tutorialState2")) << "0 removes the flag";
    s->SetProgress(150);
    EXPECT_TRUE(s->IsStateComplete()) << "from 100 up counts as complete";
    EXPECT_EQ(manager->CheckStates(), 0);
}

TEST_F(TutorialStateTest, HooksActOnlyOnTheProgressTheyWaitFor) {
    // Lesson 1 is at 0 and the hook waits for 2, so nothing runs.
    EXPECT_FALSE(TutorialHook::Report(1, 2));
    EXPECT_TRUE(ran.empty());
    // Step 0 sets the progress to 1, which is why the next report, waiting for 1, matches as well.
    EXPECT_TRUE(TutorialHook::Report(1, 0));
    EXPECT_TRUE(TutorialHook::Report(1, 1));
    EXPECT_EQ(ran, (std::vector<int>{100, 101}));
    EXPECT_EQ(Progress(1), 2);

    // The faction reload starts lesson 0 without comparing.
    SetProgress(0, 2);
    // Perform runs the action at the current progress whatever it is: lesson 0 at 2 records 0 *
    // 100 + 2 = 2.
    EXPECT_TRUE(TutorialHook::Perform(0));
    EXPECT_EQ(ran.back(), 2);

    // Complete lessons and progress without an action do nothing.
    SetProgress(3, 100);
    // The result tells that the progress matched, not that an action ran: lesson 3 is at 100 and
    // has no action there.
    EXPECT_TRUE(TutorialHook::Report(3, 100));
    // The test lessons have steps 0 to 3, so 57 is neither a step nor complete.
    SetProgress(3, 57);
    TutorialHook::Perform(3);
    // Still the three entries from above: 100, 101 and 2.
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(TutorialStateTest, HooksAreSafeWithoutAStateOrBeforeItsActionsExist) {
    EXPECT_FALSE(TutorialHook::Report(8, 0));
    EXPECT_FALSE(TutorialHook::Report(-1, 0));
    // A missing lesson reports -1, which no real progress equals, so a comparison with it fails
    // without a separate check.
    EXPECT_EQ(TutorialHook::Progress(8), -1);
    EXPECT_FALSE(TutorialHook::IsComplete(8));

    // A lesson whose object has not been active yet has no actions.
    LessonState* late = nullptr;
    {
        Engine::Runtime::BuildScope scope(host.Runtime());
        Engine::GameObject& o = manager->Object().CreateChild("LateState");
        // The object is switched off before the component is added; the other way round the lesson
        // would become active and register its actions.
        o.SetActive(false);
        late = o.AddComponent<LessonState>();
        late->stateProgressFlag = "lateState";
        late->ran = &ran;
    }
    manager->tutorialStateList[4] = late;
    // The progress matches at 0, so the report succeeds, but with no actions registered nothing
    // runs and the progress stays.
    EXPECT_TRUE(TutorialHook::Report(4, 0));
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Progress(4), 0);

    // The game manager's gold route sees a missing lesson as never matching.
    manager->tutorialStateList.resize(1);
    // With lesson 0 complete, 10 gold would start lesson 1. The list now ends after lesson 0, so
    // the 50 coins below reach the lookup of a lesson that is gone.
    SetProgress(0, 100);
    gameManager->AddCurrency(BigNumber{50}, CurrencyType::NormalCoin);
    EXPECT_TRUE(ran.empty());
}

TEST_F(TutorialStateTest, GoldStartsTheSecondLessonThroughTheGameManager) {
    SetProgress(0, 100);
    // 9 coins are one short; the next coin makes 10 and starts the lesson.
    gameManager->AddCurrency(BigNumber{9}, CurrencyType::NormalCoin);
    EXPECT_TRUE(ran.empty());
    gameManager->AddCurrency(BigNumber{1}, CurrencyType::NormalCoin);
    EXPECT_EQ(ran, std::vector<int>{100});
    // The lesson has moved on to progress 1, so the hook that waits for 0 no longer matches.
    gameManager->AddCurrency(BigNumber{1}, CurrencyType::NormalCoin);
    EXPECT_EQ(ran, std::vector<int>{100}) << "started once";
}

TEST_F(TutorialStateTest, LoadingRestartsHalfDoneLessons) {
    SetProgress(1, 3);
    SetProgress(2, 100);
    SetProgress(5, 1);
    int refreshes = 0;
    manager->hooks.setInterfaceBasedOnTutorialComplete = [&refreshes] { ++refreshes; };
    manager->SetTutorialCompleteIfStarted();
    EXPECT_EQ(Progress(1), 0);
    EXPECT_EQ(Progress(2), 100);
    EXPECT_EQ(Progress(5), 0);
    // The refresh is called as many times as there are lessons, not just for the two that were
    // reset.
    EXPECT_EQ(refreshes, TutorialManager::StateCount);
    EXPECT_TRUE(ran.empty()) << "no faction yet: the first lesson waits for the faction choice";
}

// A restart with a faction chosen: once the loading window is gone the faction lesson goes on to its
// end (a stand-in runs its next step here), then the first lesson if it is not done, or else the
// first lesson that was half-done, and only that one.
TEST_F(TutorialStateTest, AfterLoadingWithAFactionTheLessonsThatCannotStartAgainGoOn) {
    struct Case {
        std::vector<std::pair<int, int>> progress; // state, progress at the restart
        std::vector<int> ran;
    };
    // Half-done lessons go back to 0 before they run, so the records show step 0. In the first
    // case lesson 7 gives 7 * 100 + 0 = 700, then lesson 0 gives 0. In the third, lesson 3 was at
    // 2 yet gives 300 rather than 302, and lesson 5 stays silent.
    const Case cases[] = {
        {{{0, 2}, {7, 2}}, {700, 0}},                  // restarted during the first lesson
        {{{0, 0}, {7, 100}}, {0}},                     // the reload ended, the first lesson never began
        {{{0, 100}, {7, 100}, {3, 2}, {5, 1}}, {300}}, // two half-done: the first of them
        {{{0, 100}, {7, 100}}, {}},                    // nothing was under way
    };
    for (const Case& c : cases) {
        ran.clear();
        player->Data.Faction = FactionType::Undead;
        // The cases share one player, so progress left by the case before must be wiped before
        // this one is set.
        for (int i = 0; i < TutorialManager::StateCount; ++i)
            SetProgress(i, 0);
        for (auto [state, progress] : c.progress)
            SetProgress(state, progress);
        // The window has to be open before the restart call, so that the wait for its closing is
        // what the next check sees.
        ui.loadingWindow->OpenWindow();
        host.Advance(0.5);
        manager->SetTutorialCompleteIfStarted();
        host.Advance(0.5);
        EXPECT_TRUE(ran.empty()) << "nothing is said behind the loading window";
        ui.loadingWindow->CloseWindow();
        host.Advance(0.5);
        EXPECT_EQ(ran, c.ran);
    }
    // No faction yet: the faction choice's first frame starts the lessons.
    ran.clear();
    player->Data.Faction = FactionType::None;
    SetProgress(0, 2);
    SetProgress(7, 1);
    manager->SetTutorialCompleteIfStarted();
    EXPECT_TRUE(ran.empty());
    // Without a faction the half-done lesson is still reset, but no step is run for it.
    EXPECT_EQ(Progress(7), 0);
}

TEST_F(TutorialStateTest, RevealedButtonsStayWhileTheirLessonIsPastTheRevealingStep) {
    struct Case {
        int state, progress;
        const char* button;
        bool shown;
    };
    // Pairs sit on both sides of a revealing step: buildingBtn between 1 and 2, upgradeBtn between
    // 5 and 6, itemshopBtn between 4 and 5, soulBtn between 2 and 3. unitsBtn is shown at 2 and
    // later hidden at 1, so a button follows the current progress and does not stay once revealed.
    // Progress set by earlier rows remains.
    const Case cases[] = {
        {1, 1, "buildingBtn", false}, {1, 2, "buildingBtn", true},    {1, 5, "upgradeBtn", false},
        {1, 6, "upgradeBtn", true},   {2, 2, "achievBtn", true},      {2, 4, "itemshopBtn", false},
        {2, 5, "itemshopBtn", true},  {3, 2, "spellBtn", true},       {4, 2, "unitsBtn", true},
        {5, 2, "artifactsBtn", true}, {6, 2, "soulBtn", false},       {6, 3, "soulBtn", true},
        {6, 100, "soulBtn", true},    {5, 100, "artifactsBtn", true}, {4, 1, "unitsBtn", false},
    };
    for (const Case& c : cases) {
        SetProgress(c.state, c.progress);
        ui.taskbar->SetInterfaceBasedOnTutorialComplete();
        host.Step();
        EXPECT_EQ(host.Visible(std::string("UI/Taskbar/buttons/") + c.button), c.shown)
            << c.button << " at progress " << c.progress << " of state " << c.state;
    }
}

TEST_F(TutorialStateTest, EndingTheTutorialCompletesEverythingAndPutsThePanelAway) {
    Engine::GameObject* arrow = nullptr;
    {
        Engine::Runtime::BuildScope scope(host.Runtime());
        arrow = &ui.root->CreateChild("TapHelpArrow");
    }
    // The arrow is listed with lesson 0 because ending the tutorial must also hide the arrows its
    // lessons have put up.
    manager->GetState(0)->helpArrows.push_back(arrow);
    tutorial.panel->SetNextInfo("A text that is still being typed when the tutorial ends.", [] {});
    host.Step(3);
    // Counted just before the key press, so that writes made during set-up are not taken for the
    // one expected below.
    const std::size_t writes = host.preferences.Count(MemoryPreferences::Op::Set);

    host.PressKey("u");
    // The flags are read before another frame runs: the key press itself must complete the
    // lessons. The buttons and the panel are looked at after a step.
    for (int i = 0; i < TutorialManager::StateCount; ++i)
        EXPECT_EQ(player->GetFlag("tutorialState" + std::to_string(i)), BigNumber{100}) << i;
    EXPECT_GT(host.preferences.Count(MemoryPreferences::Op::Set), writes) << "the record is written";
    host.Step();
    for (const char* b : {"buildingBtn", "upgradeBtn", "unitsBtn", "artifactsBtn", "spellBtn", "achievBtn",
                          "itemshopBtn", "soulBtn"})
        EXPECT_TRUE(host.Visible(std::string("UI/Taskbar/buttons/") + b)) << b;
    EXPECT_FALSE(host.Visible("UI/TutorialPanel"));
    EXPECT_FALSE(host.Visible("UI/clickBlocker"));
    EXPECT_FALSE(host.Visible("UI/TapHelpArrow"));
}

TEST_F(TutorialStateTest, TheUKeyIsForDevelopmentBuildsAndNeverForTextFields) {
    ui.settingsWindow->OpenWindow();
    host.Advance(1);
    // Typing leaves the field focused, so the key press that follows belongs to the field.
    host.Type("UI/Windows/SettingsWindow/reset/resetInput", "u");
    host.PressKey("u");
    EXPECT_EQ(Progress(0), 0) << "a letter typed into a field is not a game key";

    // Focus is dropped first; otherwise the next check would pass because of the field and say
    // nothing of the release build.
    host.Runtime().InputFocus(ui.settingsWindow->resetInput->Object().Id(), false);
    host.device.development = false;
    host.PressKey("u");
    EXPECT_EQ(Progress(0), 0) << "not in a release build";

    // With the field still unfocused and the development setting back on, the same key works, so
    // the two refusals above came from their own conditions.
    host.device.development = true;
    host.PressKey("u");
    EXPECT_EQ(Progress(0), 100);
}

} // namespace
