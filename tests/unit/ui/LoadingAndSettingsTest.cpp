/*
 * Checks the loading bar's movement, the sound and reset controls of the settings window, and the
 * music at start. The bar moves in fixed steps towards a target, so those tests count steps
 * instead of seconds. The settings tests click and type as a player would, then compare the screen
 * with the player's record and the host's audio. The last test builds its own host, because the
 * record has to be changed before the interface exists.
 */
#include "tests/unit/ui/InterfaceFixture.hpp"

using namespace Testing;

namespace {

class LoadingWindowTest : public InterfaceTest {
protected:
    // Read from the bar's component; the mirrored node is compared with it separately, once a
    // frame has run.
    float Fill() const { return ui.loadingWindow->progressBar->FillAmount(); }
    // The test host runs one fixed step per frame.
    void Steps(int n) { host.Step(n); }
};

TEST_F(LoadingWindowTest, ClimbsAFixedStepAtATimeAndStopsExactlyOnTheTarget) {
    ui.loadingWindow->OpenWindow();
    ui.loadingWindow->SetProgress(0.5f);
    // Nine steps give 0.45, so a step is 0.05. That sum gathers rounding errors and is compared as
    // a float, while the tenth value is the target itself and has to match exactly.
    Steps(9);
    EXPECT_LT(Fill(), 0.5f);
    EXPECT_FLOAT_EQ(Fill(), 0.45f);
    Steps(1);
    EXPECT_EQ(Fill(), 0.5f) << "the tenth step passes the target and is set to it";
    Steps(5);
    EXPECT_EQ(Fill(), 0.5f);

    ui.loadingWindow->SetProgress(0.2f);
    Steps(1);
    EXPECT_EQ(Fill(), 0.2f) << "a lower target snaps the bar at the next step";
    EXPECT_EQ(host.Node("UI/Windows/LoadingWindow/bar/progressBar")->fill, 0.2f);
}

TEST_F(LoadingWindowTest, EveryOpeningStartsFromAnEmptyBar) {
    ui.loadingWindow->OpenWindow();
    ui.loadingWindow->SetProgress(1);
    host.Advance(1);
    EXPECT_EQ(Fill(), 1.0f);
    ui.loadingWindow->CloseWindow();
    host.Advance(1);
    ui.loadingWindow->OpenWindow();
    // No frame runs between the opening and this check, so the opening itself has to empty the
    // bar. The target is cleared too, or the bar would climb back to the earlier 1.
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(ui.loadingWindow->destProgress, 0.0f);
}

class SettingsWindowTest : public InterfaceTest {
protected:
    // The base set-up has to come first, since it builds the interface. The second of waiting lets
    // the window finish opening before the tests click in it.
    void SetUp() override {
        InterfaceTest::SetUp();
        ui.settingsWindow->OpenWindow();
        host.Advance(1);
    }
    static constexpr const char* Input = "UI/Windows/SettingsWindow/reset/resetInput";
    static constexpr const char* ResetButton = "UI/Windows/SettingsWindow/reset/resetButton";
};

TEST_F(SettingsWindowTest, TheSoundButtonFlipsTheSettingMutesTheMusicAndSaysSo) {
    EXPECT_EQ(host.TextAt("UI/Windows/SettingsWindow/audioButton/audioText"), "Audio On");
    host.Click("UI/Windows/SettingsWindow/audioButton");
    EXPECT_TRUE(player->Data.SoundMute);
    EXPECT_TRUE(host.audio.muted);
    EXPECT_EQ(host.TextAt("UI/Windows/SettingsWindow/audioButton/audioText"), "Audio Off");
    host.Click("UI/Windows/SettingsWindow/audioButton");
    EXPECT_FALSE(player->Data.SoundMute);
    EXPECT_FALSE(host.audio.muted);

    // Each opening reads the record again.
    ui.settingsWindow->CloseWindow();
    host.Advance(1);
    // Changed in the record while the window is closed and without a click, so the new label can
    // only come from the opening.
    player->Data.SoundMute = true;
    ui.settingsWindow->OpenWindow();
    host.Step();
    EXPECT_EQ(host.TextAt("UI/Windows/SettingsWindow/audioButton/audioText"), "Audio Off");
}

TEST_F(SettingsWindowTest, OnlyTheExactWordAsksTheQuestion) {
    struct Case {
        const char* typed;
        bool asks;
    };
    // The comparison respects case and trims nothing: "RESET " with a trailing blank fails.
    for (const Case& c : {Case{"RESET", true}, Case{"reset", false}, Case{"RESET ", false},
                          Case{"Reset", false}, Case{"", false}}) {
        host.Type(Input, c.typed);
        host.Click(ResetButton);
        EXPECT_EQ(ui.askWindow->Object().ActiveSelf(), c.asks) << '"' << c.typed << '"';
        // The question is declined and given time to close; otherwise it would still be active
        // when the next word is expected to ask nothing.
        if (c.asks) {
            host.Advance(1);
            EXPECT_EQ(host.TextAt("UI/Windows/AskWindow/description"),
                      "Do you want to reset your WHOLE progress?");
            host.Click("UI/Windows/AskWindow/closeButton");
            host.Advance(1);
        }
    }
}

TEST_F(SettingsWindowTest, AnAcceptedResetLeavesTheScreenOfAFirstStart) {
    // A recording window serves as the faction choice, so its state can be read after the reset.
    auto& factionChoice = AddGameWindow<WindowA>();
    ui.windows->factionSelectWnd = &factionChoice;
    std::vector<std::string> steps;
    ui.userInterface->hooks.resetFactionProperties = [&] { steps.push_back("faction properties"); };
    // The hook looks at the gold at the moment it is called, so the recorded text tells whether
    // the worlds changed after the reset or before it.
    ui.userInterface->hooks.onChangeFaction = [&] {
        steps.push_back(player->GetCurrencyValue(CurrencyType::NormalCoin) == BigNumber::zero
                            ? "worlds, after the reset"
                            : "worlds, too early");
    };
    // Gives the reset something to clear: a faction, 2,500 gold and a finished lesson's flag.
    player->Data.Faction = FactionType::Orc;
    gameManager->AddCurrency(BigNumber{500, 2}, CurrencyType::NormalCoin);
    gameManager->SetFlag("tutorialState1", BigNumber{100}, false);
    // Counted after the record has been filled, so an increase comes from the reset rather than
    // from the set-up above.
    const std::size_t writesBefore = host.preferences.Count(MemoryPreferences::Op::Set);

    host.Type(Input, "RESET");
    host.Click(ResetButton);
    host.Advance(1);
    host.Click("UI/Windows/AskWindow/acceptButton");
    host.Advance(1);

    EXPECT_EQ(steps, (std::vector<std::string>{"faction properties", "worlds, after the reset"}));
    EXPECT_EQ(player->Data.Faction, FactionType::None);
    EXPECT_TRUE(player->Flags.empty());
    EXPECT_GT(host.preferences.Count(MemoryPreferences::Op::Set), writesBefore) << "written at once";
    EXPECT_EQ(host.TextAt("UI/TopBar/currencyUIHandler/Currency[0]/value"), "0");
    EXPECT_EQ(factionChoice.GetState(), UI::UIWindow::State::Open);
    EXPECT_FALSE(host.Visible("UI/Taskbar")) << "no faction: no task bar until one is chosen";
    EXPECT_FALSE(ui.settingsWindow->Object().ActiveSelf());
    EXPECT_EQ(ui.settingsWindow->resetInput->GetText(), "");
}

TEST(AudioControl, PlaysTheLoopWithTheRecordsSetting) {
    HeadlessHost host;
    Player* player = Player::Instance();
    // Set before the interface is built, so the audio has to take the setting from the record at
    // its start, with no click to bring it over.
    player->Data.SoundMute = true;
    UI::Interface ui = UI::BuildInterface(host.Runtime());
    host.Step();
    EXPECT_EQ(host.audio.played, std::vector<std::string>{UI::AudioControl::Track});
    EXPECT_TRUE(host.audio.muted);
    player->Data.SoundMute = false;
    ui.audio->SetAudioSetting();
    EXPECT_FALSE(host.audio.muted);
}

} // namespace
