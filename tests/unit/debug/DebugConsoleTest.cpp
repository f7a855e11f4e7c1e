/*
 * Plays the game with and without the development flag and checks the debug console: its trace
 * lines, its grant buttons, its reset and its absence from a release build. Tests call Play first,
 * which stores a save and starts the game, then OpenConsole where the window is needed, and then
 * click nodes by path as a player would. Results are read from three places: the text on screen,
 * the live player and the stored save.
 */
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "game/debug/DebugController.hpp"
#include "game/debug/DebugWindowPrefab.hpp"
#include "tests/unit/numbers/NumberPrinting.hpp"
#include "tests/unit/soul/SoulFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* Console = "UI/Windows/DebugWindow";

class DebugConsoleTest : public SoulGame {
protected:
    // The device flag and the save must be in place before Start. Faction Orc and soul level 4 are
    // the progress that the reset test later expects to find kept, then wiped.
    void Play(bool development) {
        host().device.development = development;
        PlayerData data;
        data.Faction = FactionType::Orc;
        data.Soul = BigNumber{4};
        Store(data);
        Start();
    }
    // False means either that the taskbar button could not be clicked or that the window did not
    // report itself open within the limit, so callers assert on it.
    bool OpenConsole() {
        if (!host().Click("UI/Taskbar/debugButton")) return false;
        return host().StepUntil([this] { return scene.debugWindow->IsOpen(); }, 2);
    }
};

TEST_F(DebugConsoleTest, TraceLinesGoToTheConsoleEachAfterADashAndOnlyTheLast500Stay) {
    Play(true);
    ASSERT_TRUE(host().Visible("UI/Taskbar/debugButton"));
    for (int i = 0; i < 505; ++i)
        game().ConsoleWrite("line " + std::to_string(i));
    ASSERT_TRUE(OpenConsole());
    const std::string text = host().TextAt(std::string(Console) + "/console/consoleText");
    EXPECT_EQ(text.rfind("\n- line 5\n- line 6", 0), 0u) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with("\n- line 504"));
    int lines = 0;
    // Every line begins with the same break and dash, so counting those marks counts lines.
    // Searching on from at + 1 steps past the mark just found.
    for (std::size_t at = text.find("\n- "); at != std::string::npos; at = text.find("\n- ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 500);
    // While it shows, a new line shows at once.
    game().ConsoleWrite("pauseStatus: True");
    host().Step();
    EXPECT_TRUE(
        host().TextAt(std::string(Console) + "/console/consoleText").ends_with("\n- pauseStatus: True"));
}

TEST_F(DebugConsoleTest, LinesWrittenBeforeThereIsAWindowWaitForIt) {
    // The console alone, before any window was made.
    auto* controller = host().Runtime().CreateObject("DebugController").AddComponent<DebugController>();
    // The limit of 500 holds for the waiting lines too: of 0 to 502, the three oldest are dropped
    // and "early 3" becomes the first.
    for (int i = 0; i < 503; ++i)
        controller->ConsoleWrite("early " + std::to_string(i));
    EXPECT_EQ(controller->Waiting().size(), 500u);
    UI::Windows::DebugWindow* made = nullptr;
    {
        // Awake calls are held back until this scope closes, when the window's references are set.
        // The pointer is declared outside so that it can be used afterwards.
        Engine::Runtime::BuildScope scope(host().Runtime());
        made = &UI::Prefabs::BuildDebugWindow(host().Runtime().CreateObject("Windows"));
    }
    UI::Windows::DebugWindow& window = *made;
    // Handing over the window moves the waiting lines into its text in their old order and empties
    // the queue.
    controller->SetWindow(&window);
    EXPECT_TRUE(controller->Waiting().empty());
    EXPECT_EQ(window.ConsoleText().rfind("\n- early 3\n", 0), 0u);
    EXPECT_TRUE(window.ConsoleText().ends_with("\n- early 502"));
}

// A button of the console and what it gives.
struct Grant {
    // Path below the console window; the test puts the window's own path in front.
    const char* button;
    CurrencyType currency;
    BigNumber amount;
};

TEST_F(DebugConsoleTest, EachGrantButtonGivesItsAmount) {
    Play(true);
    ASSERT_TRUE(OpenConsole());
    const std::vector<Grant> grants = {
        {"grants/add10kGold", CurrencyType::NormalCoin, BigNumber(10, BigNumberPostfix::K)},
        {"grants/add1mGold", CurrencyType::NormalCoin, BigNumber(1, BigNumberPostfix::M)},
        {"grants/add1bGold", CurrencyType::NormalCoin, BigNumber(1, BigNumberPostfix::B)},
        {"grants/add1tGold", CurrencyType::NormalCoin, BigNumber(1, BigNumberPostfix::T)},
        {"grants/humanCoin", CurrencyType::HumanCoin, BigNumber{5}},
        {"grants/elvenCoin", CurrencyType::ElvenCoin, BigNumber{5}},
        {"grants/undeadCoin", CurrencyType::UndeadCoin, BigNumber{5}},
        {"grants/orcCoin", CurrencyType::OrcCoin, BigNumber{5}},
        {"grants/gemCoin", CurrencyType::Gem, BigNumber{100}},
        {"grants/ancientCoin", CurrencyType::AncientCoin, BigNumber{100}},
        {"grants/goddessCoin", CurrencyType::GoddessCoin, BigNumber{100}},
    };
    for (const Grant& g : grants) {
        SCOPED_TRACE(g.button);
        // Read anew for each button, because the four gold buttons pay into the same currency: 10K
        // is already there when the 1M button is clicked, so only the difference can be checked.
        const BigNumber before = Amount(g.currency);
        ASSERT_TRUE(host().Click(std::string(Console) + "/" + g.button));
        EXPECT_EQ(Amount(g.currency), before + g.amount);
    }
    // The flag holds 100 after one click worth 100, so the grant was also counted as a gain and
    // did more than raise the balance.
    EXPECT_EQ(player().GetFlag("goddessCoinCount"), BigNumber{100}) << "granted like any other gain";
    ASSERT_TRUE(host().Click(std::string(Console) + "/tools/saveButton"));
    // Read from the stored save, which shows that the save button wrote the grants out. The save
    // made by Play set no gems, so the one grant of 100 is the whole amount.
    EXPECT_EQ(Stored()->Currencies[static_cast<std::size_t>(CurrencyType::Gem)].Value, BigNumber{100});
}

TEST_F(DebugConsoleTest, TheResetAsksFirst) {
    Play(true);
    ASSERT_TRUE(OpenConsole());
    ASSERT_TRUE(host().Click(std::string(Console) + "/tools/hardReset"));
    ASSERT_TRUE(host().StepUntil([this] { return scene.ui.askWindow->IsOpen(); }, 2));
    EXPECT_EQ(host().TextAt("UI/Windows/AskWindow/description"), "Do you want to reset your WHOLE progress?");
    ASSERT_TRUE(host().Click(AskDecline));
    // Gives a wrongly started reset time to show before the old progress is checked.
    host().Advance(0.5);
    EXPECT_EQ(player().GetSoulLevel(), BigNumber{4});
    EXPECT_EQ(player().Data.Faction, FactionType::Orc);
    ASSERT_TRUE(host().Click(std::string(Console) + "/tools/hardReset"));
    ASSERT_TRUE(host().StepUntil([this] { return scene.ui.askWindow->IsOpen(); }, 2));
    ASSERT_TRUE(host().Click(AskAccept));
    // The faction choice opening is the sign that the reset has gone through; only then are the
    // live player and the stored save compared with a fresh start.
    ASSERT_TRUE(host().StepUntil([this] { return factionChoice().IsOpen(); }, 2));
    EXPECT_EQ(player().GetSoulLevel(), BigNumber::zero);
    EXPECT_EQ(Stored()->Faction, FactionType::None);
    EXPECT_FALSE(host().Visible(Console)) << "closed with every game window";
}

TEST_F(DebugConsoleTest, AReleaseBuildHasNoConsoleAndItsTraceLinesGoToTheLog) {
    Play(false);
    EXPECT_EQ(scene.debugWindow, nullptr);
    EXPECT_FALSE(host().Exists(Console));
    EXPECT_FALSE(host().Visible("UI/Taskbar/debugButton"));
    // Created after Play, so only what is written from here on is counted.
    Engine::CaptureLog log;
    game().ConsoleWrite("Try Check Offline");
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Try Check Offline"), 1);
}

TEST_F(DebugConsoleTest, AConsoleOutsideADevelopmentBuildGrantsNothingAndCloses) {
    Play(false);
    UI::Windows::DebugWindow* window = nullptr;
    {
        // The scene has no console in this mode, so one is built by hand under the game's windows
        // node.
        Engine::Runtime::BuildScope scope(host().Runtime());
        window = &UI::Prefabs::BuildDebugWindow(scene.ui.windows->Object());
    }
    window->OpenWindow();
    host().Advance(0.5);
    ASSERT_TRUE(window->IsOpen());
    // Called directly instead of through the buttons, so the refusal is shown to lie in the
    // window's own methods.
    window->GiveMoney(1, BigNumberPostfix::T);
    window->GiveCurrency(CurrencyType::Gem, BigNumber{100});
    host().Advance(0.5);
    EXPECT_EQ(Amount(CurrencyType::NormalCoin), BigNumber::zero);
    EXPECT_EQ(Amount(CurrencyType::Gem), BigNumber::zero);
    EXPECT_FALSE(window->Object().ActiveSelf());
}

} // namespace
