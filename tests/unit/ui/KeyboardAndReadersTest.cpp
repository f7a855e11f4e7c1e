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
    std::string Announced() { return host.TextAt(std::string(Strip) + "/announcer"); }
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
}

TEST_F(KeyboardAndReadersTest, AmountsAreAnnouncedWhenTheyChangeAtMostOnceASecond) {
    gameManager->AddCurrency(BigNumber{5}, CurrencyType::NormalCoin);
    host.Step();
    EXPECT_EQ(Announced(), "Gold 5");
    EXPECT_EQ(host.Node(std::string(Strip) + "/announcer")->attrs.at("live"), "polite");
    // Changes within the second are told together, once the second is over.
    gameManager->AddCurrency(BigNumber{1500}, CurrencyType::NormalCoin);
    gameManager->AddCurrency(BigNumber{2}, CurrencyType::Gem);
    host.Advance(0.5);
    EXPECT_EQ(Announced(), "Gold 5");
    host.Advance(0.6);
    EXPECT_EQ(Announced(), "Gold 1.50 K, Gems 2");
    // The same amount written again is no change.
    ui.currencies->RefreshCurrenciesValues();
    gameManager->AddCurrency(BigNumber{3}, CurrencyType::Gem);
    host.Advance(1.1);
    EXPECT_EQ(Announced(), "Gems 5");
}

} // namespace
