/*
 * Drives the tutorial panel frame by frame and checks how a text is typed, when the click blocker
 * and the next button show, and how the three modes end. A test starts a text with one of the Set
 * calls, steps the host until typing is over, then reads the scene's nodes by path or clicks them.
 * After TypeOut the tests run at least one more frame before they look at the result.
 */
#include "game/tutorial/TutorialPrefabs.hpp"
#include "tests/unit/tutorial/TutorialFixture.hpp"

using namespace Testing;

namespace {

class TutorialPanelTest : public TutorialTest {
protected:
    TutorialPanel& Panel() { return *tutorial.panel; }
    std::string Shown() { return host.TextAt("UI/TutorialPanel/description"); }
    bool Blocked() { return host.Visible("UI/clickBlocker"); }
    bool ButtonShown() { return host.Visible("UI/TutorialPanel/buttonBar/nextButton"); }
    // Runs frames until the panel has typed its text, counting them.
    int TypeOut() {
        // The cap keeps a panel that never finishes from hanging the run; the checks that follow
        // fail instead.
        int frames = 0;
        while (Panel().IsTyping() && frames < 10000) {
            host.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TutorialPanelTest, TypesACharacterPerPauseBehindTheBlockerInEveryMode) {
    const std::string text(50, 'x');
    for (auto mode :
         {TutoralPanelStates::Information, TutoralPanelStates::NextInfo, TutoralPanelStates::WaitForAction}) {
        Panel().SetDescription(text, mode);
        host.Step();
        EXPECT_TRUE(Blocked());
        EXPECT_FALSE(ButtonShown());
        EXPECT_LT(Shown().size(), text.size());
        const double start = host.Runtime().Time();
        TypeOut();
        // 50 characters at 0.01 s each take 0.5 s. The clock was read after the first frame had
        // already run, so 0.02 s is given back for it, and 1e-6 absorbs rounding.
        EXPECT_GE(host.Runtime().Time() - start + 0.02, 50 * 0.01 - 1e-6) << "at least 50 pauses";
        host.Step();
        EXPECT_EQ(Shown(), text);
    }
}

TEST_F(TutorialPanelTest, WhileTypingNothingElseTakesAClick) {
    int clicks = 0;
    ui.settingsButton->AddListener([&clicks] { ++clicks; });
    Panel().SetInformation("Wait for it.");
    host.Step();
    // The same click is sent again after typing, which shows that the button works and that the
    // blocker stopped this one.
    host.Click("UI/TopBar/settingsButton");
    EXPECT_EQ(clicks, 0);
    TypeOut();
    host.Step();
    host.Click("UI/TopBar/settingsButton");
    EXPECT_EQ(clicks, 1) << "an Information text lets go of the blocker once typed";
}

TEST_F(TutorialPanelTest, EachModeEndsItsOwnWay) {
    int waited = 0, next = 0;
    Panel().SetWaitForAction("Tap the world.", [&waited] { ++waited; });
    TypeOut();
    host.Step();
    EXPECT_EQ(waited, 1) << "runs as soon as the text is typed";
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(ButtonShown());

    Panel().SetNextInfo("Read this.", [&next] { ++next; });
    TypeOut();
    host.Step();
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(Blocked()) << "only the panel's button can be used";
    host.Click("UI/TutorialPanel/buttonBar/nextButton");
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(host.Visible("UI/TutorialPanel")) << "NextInfo only runs its action";

    Panel().SetCenter();
    Panel().SetInformation("The end.");
    TypeOut();
    host.Step();
    EXPECT_EQ(host.Node("UI/TutorialPanel")->position, (UI::Prefabs::TutorialCenterPosition));
    EXPECT_FALSE(Blocked());
    // In Information mode the button closes the panel, and closing also undoes SetCenter.
    host.Click("UI/TutorialPanel/buttonBar/nextButton");
    EXPECT_FALSE(host.Visible("UI/TutorialPanel"));
    EXPECT_EQ(host.Node("UI/TutorialPanel")->position, (UI::Prefabs::TutorialPanelPosition))
        << "back in place";
    // The counters are read again at the end because later texts and clicks must not run an
    // earlier text's action a second time.
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(next, 1);
}

TEST_F(TutorialPanelTest, ANewTextStopsTheOneBeingTypedSoOnlyOneEndingRuns) {
    int first = 0, second = 0;
    Panel().SetWaitForAction("The first text, long enough to be cut off.", [&first] { ++first; });
    host.Step(5);
    Panel().SetWaitForAction("Second.", [&second] { ++second; });
    TypeOut();
    // Some 40 characters at 0.01 s need about 0.4 s, so in two seconds a first text still being
    // typed would have ended and raised its counter.
    host.Advance(2);
    EXPECT_EQ(Shown(), "Second.") << "one text, not two interleaved";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Blocked());
}

TEST_F(TutorialPanelTest, AFollowUpThatShowsTheNextTextStartsItCleanly) {
    std::vector<std::string> endings;
    // The action runs from the panel's own end of typing, so the panel must not clear the text,
    // mode or action that the action has just set.
    Panel().SetWaitForAction("One.", [&] {
        endings.push_back("one");
        Panel().SetNextInfo("Two.", [&] { endings.push_back("two"); });
    });
    // The first pair of calls finishes "One." and runs its action; the second pair types the text
    // that action started.
    TypeOut();
    host.Step();
    TypeOut();
    host.Step();
    EXPECT_EQ(Shown(), "Two.");
    EXPECT_TRUE(ButtonShown());
    host.Click("UI/TutorialPanel/buttonBar/nextButton");
    EXPECT_EQ(endings, (std::vector<std::string>{"one", "two"}));
}

TEST_F(TutorialPanelTest, TypesWholeCharactersOfNonAsciiText) {
    Panel().SetInformation("Ça va, élan");
    host.Step();
    for (int i = 0; i < 20; ++i) {
        const std::string s = Shown();
        // A cut inside a two-byte character would leave a lead byte at the end.
        if (!s.empty()) {
            // The mask keeps the top three bits, and 0xC0 marks the lead byte of a two-byte UTF-8
            // character. "Ç" is C3 87: a text cut after C3 gives C0 and fails, while one ending in
            // 87 gives 80 and passes.
            EXPECT_NE(static_cast<unsigned char>(s.back()) & 0xE0u, 0xC0u) << s;
        }
        host.Step();
    }
    EXPECT_EQ(Shown(), "Ça va, élan");
}

} // namespace
