#include "game/tutorial/TutorialPanel.hpp"
#include "tests/unit/ui/InterfaceFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* Settings = "UI/Windows/SettingsWindow";
constexpr const char* Ask = "UI/Windows/AskWindow";
constexpr const char* Strip = "UI/TopBar/currencyUIHandler";

class KeyboardAndReadersTest : public InterfaceTest {
protected:
    void Open(UI::UIWindow& w) {
        w.OpenWindow();
        host.Advance(0.5);
    }
};

TEST_F(KeyboardAndReadersTest, EscapeClosesTheWindowOnTopAsItsCloseButtonWould) {
    Open(*ui.settingsWindow);
    bool accepted = false;
    ui.windows->CreateAskWindow("Sure?", [&accepted] { accepted = true; });
    host.Advance(0.5);
    // The question is on top: Escape is its "No".
    host.PressKey("Escape");
    host.Advance(0.5);
    EXPECT_FALSE(host.Visible(Ask));
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(host.Visible(Settings));
    host.PressKey("Escape");
    host.Advance(0.5);
    EXPECT_FALSE(host.Visible(Settings));
    EXPECT_FALSE(ui.windows->CloseTopWindow()) << "nothing left to close";
}

TEST_F(KeyboardAndReadersTest, EscapeLeavesWindowsWithoutACloseButtonOrUnderTheTutorial) {
    Open(*ui.settingsWindow);
    // The loading screen over it has no way out; what lies below it stays too.
    ui.loadingWindow->Object().SetActive(true);
    host.Step();
    EXPECT_FALSE(ui.windows->CloseTopWindow());
    ui.loadingWindow->Object().SetActive(false);
    host.Step();
    // The tutorial's blocker lies over every window.
    tutorial.panel->clickBlocker->SetActive(true);
    host.Step();
    EXPECT_FALSE(ui.windows->CloseTopWindow());
    tutorial.panel->clickBlocker->SetActive(false);
    host.Step();
    // A window still opening takes no close, as a tap on its button would not.
    ui.settingsWindow->CloseWindow();
    host.Advance(0.5);
    ui.settingsWindow->OpenWindow();
    EXPECT_FALSE(ui.windows->CloseTopWindow());
    host.Advance(0.5);
    EXPECT_TRUE(ui.windows->CloseTopWindow());
}

TEST_F(KeyboardAndReadersTest, TheCurrencyRowShowsGoldAndWhatThePlayerHoldsEachNamed) {
    auto shown = [&] {
        std::vector<int> out;
        for (int i = 0; i < 9; ++i)
            if (host.Visible(std::string(Strip) + "/Currency[" + std::to_string(i) + "]")) out.push_back(i);
        return out;
    };
    ui.currencies->RefreshCurrenciesValues();
    host.Step();
    EXPECT_EQ(shown(), std::vector<int>{0});
    gameManager->AddCurrency(BigNumber{5}, CurrencyType::Gem);
    gameManager->AddCurrency(BigNumber{15}, CurrencyType::ExpeditionKey);
    host.Step();
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 8}));
    gameManager->RemoveCurrency(BigNumber{5}, CurrencyType::Gem);
    host.Step();
    EXPECT_EQ(shown(), (std::vector<int>{0, 8}));
    const auto* gems = host.Node(std::string(Strip) + "/Currency[1]");
    EXPECT_EQ(gems->attrs.at("label"), "Gems");
    EXPECT_EQ(gems->attrs.at("title"), "Gems");
    // The page reads the row's amounts out as they change (web.md).
    EXPECT_EQ(host.Node(Strip)->attrs.at("announce"), "polite");
}

} // namespace
