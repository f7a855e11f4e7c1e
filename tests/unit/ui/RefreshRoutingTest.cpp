/*
 * Checks how changes in the player's record reach the screen. Windows register refresh callbacks
 * under a route and reset callbacks under another kind of route; the interface runs them in the
 * order of the routes, whatever the order of registration. Hooks stand for the game's other
 * systems and write their calls to a list, which the tests compare with the expected sequence.
 * Displayed texts are read after a frame has run, whereas callbacks are checked without one. The
 * last tests cover the periodic check and the task bar's buttons.
 */
#include "tests/unit/ui/InterfaceFixture.hpp"

using namespace Testing;
using UI::RefreshRoute;
using UI::ResetRoute;

namespace {

class RefreshRoutingTest : public InterfaceTest {
protected:
    // The enum's value doubles as the index of the currency's node in the top bar, so a reordered
    // enum would read another display.
    std::string Shown(CurrencyType type) {
        return host.TextAt("UI/TopBar/currencyUIHandler/Currency[" + std::to_string(static_cast<int>(type)) +
                           "]/value");
    }
};

TEST_F(RefreshRoutingTest, EveryCurrencyChangeShowsItsNewAmount) {
    struct Case {
        CurrencyType type;
        BigNumber amount;
        const char* shown;
    };
    // A BigNumber lists its groups of three digits from the lowest up: {500, 1} is 1,500 and {0,
    // 0, 12} is 12 million.
    const Case cases[] = {
        {CurrencyType::Gem, BigNumber{500, 1}, "1500"},           // gems: a plain integer
        {CurrencyType::NormalCoin, BigNumber{500, 1}, "1.50 K "}, // money text keeps its blank
        {CurrencyType::AncientCoin, BigNumber{999}, "999"},       // below 1,000 the blank goes
        {CurrencyType::OrcCoin, BigNumber{0, 0, 12}, "12.00 M "},
    };
    for (const Case& c : cases) {
        gameManager->AddCurrency(c.amount, c.type);
        host.Step();
        EXPECT_EQ(Shown(c.type), c.shown);
    }
    // The balance is exactly 1,500 gems, so removing all of it is allowed and leaves 0.
    EXPECT_TRUE(gameManager->RemoveCurrency(BigNumber{500, 1}, CurrencyType::Gem));
    host.Step();
    EXPECT_EQ(Shown(CurrencyType::Gem), "0");
}

TEST_F(RefreshRoutingTest, AChangeReachesTheRefreshesOfItsCurrencyInOrderWhileTheirWindowsAreActive) {
    auto& open = AddGameWindow<WindowA>(false);
    auto& closed = AddGameWindow<WindowB>(false);
    // Only this window is opened. The other stays inactive, so its callback must not appear in any
    // of the lists below.
    open.OpenWindow();
    std::vector<std::string> ran;
    bool normalSection = true;
    // Keeps its own copy of the name but a reference to ran. Without a condition the callback
    // depends on its route and its window alone.
    auto add = [&](RefreshRoute route, UI::UIWindow& window, std::string name,
                   std::function<bool()> when = {}) {
        ui.userInterface->RegisterRefresh(
            route, window.Object(), [&ran, name] { ran.push_back(name); }, std::move(when));
    };
    // Registered out of order on purpose: the route fixes the order.
    add(RefreshRoute::SkillUpgradeButtons, open, "spells");
    add(RefreshRoute::BuildingBuyButtons, open, "buildings");
    // This callback and the talents' are registered for the same window with opposite conditions.
    // Both read normalSection when a change arrives, so flipping it later swaps them without
    // registering again.
    add(RefreshRoute::UpgradeItems, open, "upgrades", [&] { return normalSection; });
    add(RefreshRoute::FactionUpgradeItems, open, "talents", [&] { return !normalSection; });
    add(RefreshRoute::UnitItems, closed, "units (closed)");
    add(RefreshRoute::SoulButtons, open, "soul");
    add(RefreshRoute::ExchangeButton, open, "exchange");
    add(RefreshRoute::ShopCategoryButtons, open, "shop");
    add(RefreshRoute::ArtefactItems, open, "artefacts");

    using V = std::vector<std::string>;
    struct Case {
        CurrencyType type;
        V expected;
    };
    // Gold was registered as spells, buildings, upgrades, soul, yet has to run as upgrades,
    // buildings, soul, spells. The soul callback answers to two currencies, and expedition keys
    // reach none of the callbacks.
    const Case cases[] = {
        {CurrencyType::NormalCoin, V{"upgrades", "buildings", "soul", "spells"}},
        {CurrencyType::UndeadCoin, V{"exchange"}},
        {CurrencyType::Gem, V{"shop"}},
        {CurrencyType::GoddessCoin, V{"soul"}},
        {CurrencyType::AncientCoin, V{"artefacts"}},
        {CurrencyType::ExpeditionKey, V{}},
    };
    for (const Case& c : cases) {
        ran.clear();
        gameManager->AddCurrency(BigNumber{1}, c.type);
        // No frame runs between the change and this check: the callbacks run inside AddCurrency.
        EXPECT_EQ(ran, c.expected) << static_cast<int>(c.type);
    }
    normalSection = false;
    ran.clear();
    // A faction coin reaches both the exchange and the talents. The undead coin above ran the
    // exchange alone, because the talents' condition was false then.
    gameManager->AddCurrency(BigNumber{1}, CurrencyType::HumanCoin);
    EXPECT_EQ(ran, (V{"exchange", "talents"}));
}

TEST_F(RefreshRoutingTest, EndOfLoadingWithoutAFactionStartsTheFactionChoice) {
    auto& factionChoice = AddGameWindow<WindowA>();
    ui.windows->factionSelectWnd = &factionChoice;
    std::vector<std::string> ran;
    // Registered to show that it does not run while there is no faction; the same holds for the
    // auto-tapper hook.
    ui.userInterface->RegisterReset(ResetRoute::UnitWindow, [&] { ran.push_back("unit window"); });
    ui.userInterface->hooks.setAutoTapper = [&] { ran.push_back("auto-tapper"); };
    ui.userInterface->hooks.saveBuyCount = [&](int index, bool save) {
        ran.push_back("buy count " + std::to_string(index) + (save ? " saved" : ""));
    };
    player->Data.BuyCountIndex = 2;
    player->SetCurrency(BigNumber{42}, CurrencyType::Gem);

    // Only one frame follows, so the faction choice is caught while still opening.
    ui.userInterface->RefreshUserInterface();
    host.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"buy count 2"});
    EXPECT_FALSE(host.Visible("UI/Taskbar"));
    EXPECT_EQ(factionChoice.GetState(), UI::UIWindow::State::Opening);
    EXPECT_EQ(Shown(CurrencyType::Gem), "42");

    ran.clear();
    // The second pass has a faction: the unit window's reset now comes before the buy count, and
    // the auto-tapper after it.
    player->Data.Faction = FactionType::Elf;
    ui.userInterface->ShowTaskBar();
    ui.userInterface->RefreshUserInterface();
    host.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"unit window", "buy count 2", "auto-tapper"}));
    EXPECT_EQ(host.Node("UI/Taskbar/buttons/buildingBtn/buildingButtonImage")->sprite, "buildings-elf");
    EXPECT_EQ(host.Node("UI/Taskbar/buttons/unitsBtn/unitButtonImage")->sprite, "units-elf");
    // The palette is a class on the root node. The old one has to be removed as the new one is
    // added, so both are counted.
    const auto& classes = host.Node("UI")->classes;
    EXPECT_EQ(std::count(classes.begin(), classes.end(), "faction-elf"), 1) << "the elf palette";
    EXPECT_EQ(std::count(classes.begin(), classes.end(), "faction-none"), 0);
}

TEST_F(RefreshRoutingTest, AFactionReloadResetsTheWindowsInOrderAndEveryCurrencyDisplay) {
    std::vector<std::string> ran;
    const char* names[] = {"upgrade", "buildings", "unit", "skill", "artefact", "achievement"};
    // Registers from the last route to the first, so the expected order can't come from
    // registration. The names above follow the enum's order, and each callback captures its own
    // pointer to one.
    for (int i = static_cast<int>(ResetRoute::Count) - 1; i >= 0; --i)
        ui.userInterface->RegisterReset(static_cast<ResetRoute>(i),
                                        [&ran, n = names[i]] { ran.push_back(n); });
    ui.userInterface->hooks.setSoulWindowProperties = [&] { ran.push_back("soul"); };
    ui.userInterface->hooks.setAutoTapper = [&] { ran.push_back("auto-tapper"); };
    ui.userInterface->hooks.totalProduction = [&] {
        ran.push_back("production");
        return std::optional<BigNumber>(BigNumber{0, 2});
    };
    // Gives each currency a different amount, 1 for the first, 2 for the second and so on, so a
    // display that shows another currency's value is noticed.
    for (int i = 0; i < static_cast<int>(CurrencyType::Max); ++i)
        player->SetCurrency(BigNumber::From(i + 1), static_cast<CurrencyType>(i));
    // The production flag checked at the end is written only with a faction; the test of the
    // total's text shows that it stays zero without one.
    player->Data.Faction = FactionType::Human;

    ui.userInterface->ResetWindows();
    host.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"production", "upgrade", "buildings", "unit", "skill",
                                             "artefact", "achievement", "soul", "auto-tapper"}));
    for (int i = 0; i < static_cast<int>(CurrencyType::Max); ++i)
        EXPECT_EQ(Shown(static_cast<CurrencyType>(i)), std::to_string(i + 1));
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 2.00 K /s");
    EXPECT_EQ(player->GetFlag("totalProduction"), (BigNumber{0, 2}));
}

TEST_F(RefreshRoutingTest, TheTotalProductionText) {
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 0/s") << "nothing to read it from yet";
    BigNumber total{500, 1};
    // Captures total by reference, so assigning a new value further down changes what the next
    // refresh reads.
    ui.userInterface->hooks.totalProduction = [&total] { return std::optional<BigNumber>(total); };
    ui.userInterface->RefreshTotalEfficiencyValue();
    host.Step();
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 1.50 K /s");
    EXPECT_EQ(player->GetFlag("totalProduction"), BigNumber::zero) << "no faction, no flag";
    // An amount below 1,000 has no suffix but keeps its blank before "/s", unlike the "0/s" shown
    // while there is no source.
    total = BigNumber{7};
    ui.userInterface->RefreshTotalEfficiencyValue();
    host.Step();
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 7 /s");
}

TEST_F(RefreshRoutingTest, ThePeriodicCheckComesAfterOneSecondThenEveryThree) {
    std::vector<double> checks;
    std::vector<bool> notify;
    ui.userInterface->hooks.checkForUpgrades = [&] { checks.push_back(host.Runtime().Time()); };
    ui.userInterface->hooks.setUnitNotifyOnButton = [&](bool on) { notify.push_back(on); };
    // With a check every 3 seconds, a timer at 2 leaves one second to the first. Checks at about
    // 1, 4 and 7 seconds fit into the 7.5 below, and the tolerance allows for the length of a
    // frame.
    ui.userInterface->checkForUIUpdatesTimer = 2; // as at start
    const double start = host.Runtime().Time();
    host.Advance(7.5);
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_NEAR(checks[0] - start, 1.0, 0.021);
    EXPECT_NEAR(checks[1] - checks[0], 3.0, 0.021);
    EXPECT_NEAR(checks[2] - checks[1], 3.0, 0.021);
    // The unit button is updated with each check, so three checks give three values, all false
    // without an expedition.
    EXPECT_EQ(notify, (std::vector<bool>{false, false, false}));

    // An expedition whose time is up waits to be collected: the unit button lights within 3 s.
    player->SetExpedition(1);
    // The last check came at about 7 seconds and 7.5 have passed, so the next is due in about 2.5
    // and falls within these 3.
    host.Advance(3.0);
    EXPECT_TRUE(notify.back());
}

TEST_F(RefreshRoutingTest, LessonsDoneShowEveryButtonWithAWindowAndTheHideToggleWorks) {
    EXPECT_FALSE(host.Visible("UI/Taskbar/buttons/buildingBtn")) << "hidden until the tutorial is read";
    // Two buttons open a window; the others have none in this game.
    ui.taskbar->buildingBtn->GetComponent<Engine::Button>()->AddListener([] {});
    // An empty listener is enough for a button to count as opening something; what it does plays
    // no part here.
    ui.taskbar->soulBtn->GetComponent<Engine::Button>()->AddListener([] {});
    ui.taskbar->SetInterfaceBasedOnTutorialComplete();
    host.Step();
    EXPECT_FALSE(host.Visible("UI/Taskbar/buttons/buildingBtn")) << "no lesson has revealed it";
    // Reports each lesson as finished. A button needs both its lesson done and a listener: above,
    // the listener alone wasn't enough, and below, the finished lesson alone isn't.
    gameManager->routes.tutorialStateProgress = [](int) { return 100; };
    ui.taskbar->SetInterfaceBasedOnTutorialComplete();
    host.Step();
    for (const char* b : {"buildingBtn", "soulBtn"})
        EXPECT_TRUE(host.Visible(std::string("UI/Taskbar/buttons/") + b)) << b << ": its lesson is done";
    for (const char* b : {"upgradeBtn", "unitsBtn", "artifactsBtn", "spellBtn", "achievBtn", "itemshopBtn"})
        EXPECT_FALSE(host.Visible(std::string("UI/Taskbar/buttons/") + b)) << b << ": it would open nothing";
    EXPECT_TRUE(host.Visible("UI/Taskbar/debugButton")) << "a development build";
    // The toggle hides the container of the buttons and not itself, so it stays clickable. Its
    // label names what the next click will do.
    host.Click("UI/Taskbar/HideButtonsButton");
    EXPECT_EQ(host.TextAt("UI/Taskbar/HideButtonsButton/buttonText"), "Show Buttons");
    EXPECT_FALSE(host.Visible("UI/Taskbar/buttons"));
    host.Click("UI/Taskbar/HideButtonsButton");
    EXPECT_EQ(host.TextAt("UI/Taskbar/HideButtonsButton/buttonText"), "Hide Buttons");
    EXPECT_TRUE(host.Visible("UI/Taskbar/buttons"));
}

TEST(Taskbar, TheDebugButtonStaysHiddenInAReleaseBuild) {
    HeadlessHost host;
    // Set before the interface is built, which is why this test makes its own host instead of
    // using the fixture.
    host.device.development = false;
    Player::Instance();
    UI::BuildInterface(host.Runtime());
    host.Step();
    EXPECT_FALSE(host.Visible("UI/Taskbar/debugButton"));
}

} // namespace
