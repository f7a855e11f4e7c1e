/*
 * Asks questions through the ask window and records which stored actions run, and how often. A
 * question holds one pending action: accepting runs it, declining forgets it, and a question asked
 * while another shows is dropped. The waits matter, because the tests tell a window that is still
 * closing from one that has closed. Two tests also open the settings, to check which windows close
 * each other.
 */
#include "tests/unit/ui/InterfaceFixture.hpp"

using namespace Testing;

namespace {

class AskWindowTest : public InterfaceTest {
protected:
    std::string Question() { return host.TextAt("UI/Windows/AskWindow/description"); }
    // The action keeps a reference to ran, so the vector has to outlive the question, and its own
    // copy of the text. The second of waiting lets the window finish opening before a test clicks
    // in it.
    void Ask(const std::string& question, std::vector<std::string>& ran) {
        ui.windows->CreateAskWindow(question, [&ran, question] { ran.push_back(question); });
        host.Advance(1);
    }
    static constexpr const char* Accept = "UI/Windows/AskWindow/acceptButton";
    static constexpr const char* Decline = "UI/Windows/AskWindow/closeButton";
};

TEST_F(AskWindowTest, AcceptRunsTheQuestionsActionOnceAndTheDefaultQuestionComesBack) {
    std::vector<std::string> ran;
    Ask("Open the chest?", ran);
    EXPECT_EQ(Question(), "Open the chest?");
    Ask("A second question", ran); // dropped while the first shows
    EXPECT_EQ(Question(), "Open the chest?");

    host.Click(Accept);
    host.Click(Accept); // the second tap lands during the close animation
    EXPECT_EQ(ran, std::vector<std::string>{"Open the chest?"});
    host.Advance(1);
    EXPECT_FALSE(host.Visible("UI/Windows/AskWindow"));
    EXPECT_EQ(Question(), ui.askWindow->defaultDescription);
}

TEST_F(AskWindowTest, ADeclinedQuestionNeverRunsNotEvenByALateTapOnAccept) {
    std::vector<std::string> ran;
    Ask("Reset everything?", ran);
    host.Click(Decline);
    EXPECT_TRUE(host.Visible("UI/Windows/AskWindow")) << "still closing";
    EXPECT_FALSE(ui.askWindow->HasPendingAction()) << "the action is forgotten as the window starts closing";
    host.Click(Accept);
    host.Advance(1);
    EXPECT_TRUE(ran.empty());

    // Asking again shows that the declined action wasn't merely delayed: it would turn up in ran
    // beside the new one.
    Ask("Buy it?", ran);
    host.Click(Accept);
    EXPECT_EQ(ran, std::vector<std::string>{"Buy it?"}) << "only the later question's action";
}

TEST_F(AskWindowTest, TheOneArgumentFormPassesItsArgumentAndReplacesTheOtherForm) {
    int plain = 0;
    std::vector<int> received;
    // Registered first, so a count of 0 at the end proves that the later form replaces this action
    // instead of joining it.
    ui.askWindow->RegisterAcceptEvent([&plain] { ++plain; });
    ui.windows->CreateAskWindow(
        "Buy 5?",
        [&received](const std::any& arg) {
            // The pointer form of any_cast gives null for another type, so a wrongly typed
            // argument leaves the list empty and fails the comparison instead of throwing.
            if (const int* n = std::any_cast<int>(&arg)) received.push_back(*n);
        },
        std::any(5));
    host.Advance(1);
    host.Click(Accept);
    EXPECT_EQ(received, std::vector<int>{5});
    EXPECT_EQ(plain, 0);
}

TEST_F(AskWindowTest, TheSettingsOpenOverAGameWindowAndAGameWindowClosesThem) {
    auto& game = AddGameWindow<WindowA>();
    game.OpenWindow();
    host.Advance(1);
    ui.settingsWindow->OpenWindow();
    host.Advance(1);
    EXPECT_TRUE(game.IsOpen()) << "the faction choice, say, is still there under the settings";
    ui.settingsWindow->CloseWindow();
    host.Advance(1);
    ui.settingsWindow->OpenWindow();
    host.Advance(1);
    // The game window has to be closed first, so that the next call is a real opening; it is the
    // opening that closes the settings.
    game.CloseWindow();
    host.Advance(1);
    game.OpenWindow();
    host.Advance(1);
    EXPECT_FALSE(ui.settingsWindow->Object().ActiveSelf());
}

TEST_F(AskWindowTest, AQuestionClosesNoOtherWindow) {
    ui.settingsWindow->OpenWindow();
    host.Advance(1);
    std::vector<std::string> ran;
    Ask("Sure?", ran);
    EXPECT_TRUE(ui.settingsWindow->IsOpen());
    EXPECT_TRUE(ui.askWindow->IsOpen());
    EXPECT_TRUE(ui.windows->IsAnyWindowOpened()) << "the settings window still counts";
}

TEST_F(AskWindowTest, AnActionThatAsksAgainIsDroppedAndTheWindowStillCloses) {
    int inner = 0;
    // The inner question is asked while the outer one is still showing, so it is dropped like any
    // second question and leaves no pending action behind.
    ui.windows->CreateAskWindow(
        "First?", [this, &inner] { ui.windows->CreateAskWindow("Nested?", [&inner] { ++inner; }); });
    host.Advance(1);
    host.Click(Accept);
    host.Advance(1);
    EXPECT_FALSE(host.Visible("UI/Windows/AskWindow"));
    EXPECT_EQ(inner, 0);
    EXPECT_FALSE(ui.askWindow->HasPendingAction());
}

} // namespace
