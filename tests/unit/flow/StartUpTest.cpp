#include <cmath>
#include <thread>
#include <vector>

#include "engine/Utils/MainThreadExecutor.hpp"
#include "game/flow/BuildingHandler.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/scene/Boot.hpp"
#include "tests/unit/flow/GameFixture.hpp"

using namespace Testing;

namespace {

// Writes down, when its object is switched on, the game time and the loading bar's target.
class WakeRecorder : public Engine::Component {
public:
    struct Entry {
        double time;
        std::string step;
        float target;
    };
    std::vector<Entry>* log = nullptr;
    UI::Windows::LoadingWindow* loading = nullptr;

protected:
    void Awake() override {
        log->push_back({GetRuntime().Time(), Object().Name() + " on", loading->destProgress});
    }
};

class StartUpTest : public GameTest {
protected:
    void Watch(Engine::GameObject& object) {
        auto* r = object.AddComponent<WakeRecorder>();
        r->log = &log;
        r->loading = scene.ui.loadingWindow;
    }
    // Runs frames until the loading window has closed, writing down the trace lines and the end of
    // loading as they happen.
    void RunLoading() {
        game().routes.consoleWrite = [this](const std::string& line) {
            if (line == "GameManager setAfterLoad performed" || line == "Try Check Offline")
                log.push_back({host.Runtime().Time(), line, LoadingTarget()});
        };
        bool loaded = false;
        for (int frame = 0; frame < 32 * 6; ++frame) {
            host.Step();
            if (!loaded && scene.loadManager->isGameLoaded) {
                loaded = true;
                log.push_back({host.Runtime().Time(), "loaded", LoadingTarget()});
            }
        }
    }
    std::vector<WakeRecorder::Entry> log;
};

// The whole start-up as one timeline: every wait of the sequence, and the loading target at each
// step. Two managers: the tutorial's and a second one added for the test.
TEST_F(StartUpTest, TheLoadingSequenceKeepsItsWaitsAndFillsTheBarInSteps) {
    StoreConsent();
    StoreRecord(Record(FactionType::Human));
    Start();
    Watch(scene.factionManager->Object());
    Watch(scene.tutorial.manager->Object());
    Engine::GameObject* second = nullptr;
    {
        Engine::Runtime::BuildScope scope(host.Runtime());
        second = &host.Runtime().CreateObject("SecondManager");
        second->SetActive(false);
    }
    Watch(*second);
    // The timeline of two managers, whichever others the scene's parts list.
    scene.loadManager->ManagersToLoad = {&scene.tutorial.manager->Object(), second};
    RunLoading();

    // Nominal game time of each step; every wait is timed from the step it follows, and ends in the
    // first frame at or after its time.
    struct Step {
        double time;
        const char* step;
        float target;
        int after; // the step whose time the wait starts from; -1 the start
    };
    const Step expected[] = {
        {0.60, "FactionManager on", 0.05f, -1}, {1.80, "TutorialManager on", 0.20f, 0},
        {2.30, "SecondManager on", 0.35f, 1},   {2.80, "GameManager setAfterLoad performed", 0.70f, 2},
        {3.45, "Try Check Offline", 0.70f, 3},  {3.55, "loaded", 1.00f, 3},
    };
    ASSERT_EQ(log.size(), std::size(expected));
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(expected[i].step);
        const Step& e = expected[i];
        EXPECT_EQ(log[i].step, e.step);
        const double from = e.after < 0 ? 0.0 : log[static_cast<std::size_t>(e.after)].time;
        const double wait = e.time - (e.after < 0 ? 0.0 : expected[e.after].time);
        EXPECT_GE(log[i].time, from + wait - 1e-6);
        EXPECT_LT(log[i].time, from + wait + Frame);
        EXPECT_FLOAT_EQ(log[i].target, e.target);
    }
    EXPECT_EQ(scene.ui.loadingWindow->GetState(), UI::UIWindow::State::Closed);
    EXPECT_FLOAT_EQ(scene.ui.loadingWindow->progressBar->FillAmount(), 1.0f);
}

TEST_F(StartUpTest, AnEmptyEntryCostsNoWaitAndNoProgress) {
    StoreConsent();
    Start();
    Engine::GameObject* second = nullptr;
    {
        Engine::Runtime::BuildScope scope(host.Runtime());
        second = &host.Runtime().CreateObject("SecondManager");
        second->SetActive(false);
    }
    Watch(*second);
    scene.loadManager->ManagersToLoad = {&scene.tutorial.manager->Object(), nullptr, second};
    RunLoading();
    ASSERT_GE(log.size(), 2u);
    ASSERT_EQ(log.front().step, "SecondManager on");
    EXPECT_EQ(log[1].step, "GameManager setAfterLoad performed");
    EXPECT_LT(log[1].time, log[0].time + 0.5 + Frame);
    // Straight after the tutorial's 0.5 s (switched on at 1.8 s and a frame at most), with one
    // step of 0.7 / 3 credited.
    EXPECT_LT(log.front().time, 2.30 + 2 * Frame);
    EXPECT_FLOAT_EQ(log.front().target, 0.7f / 3);
    EXPECT_FLOAT_EQ(scene.loadManager->currentProgress, 2 * (0.7f / 3));
}

TEST_F(StartUpTest, AFirstStartShowsTheConsentFirstAndNothingElseStartsBeforeAccept) {
    Start();
    ASSERT_EQ(host.consentDialog.shown.size(), 1u);
    host.Advance(5);
    EXPECT_FALSE(scene.factionManager->Object().ActiveSelf());
    EXPECT_EQ(host.mobileServices.initCount, 0);
    EXPECT_FALSE(host.purchases.initialized);
    EXPECT_EQ(host.socialSdk.initCallback, nullptr);
    EXPECT_EQ(host.Runtime().TargetFrameRate(), -1);
    EXPECT_TRUE(host.Visible("UI/Windows/LoadingWindow"));
    EXPECT_FLOAT_EQ(LoadingTarget(), 0);

    // "Accept" with the advertising toggle off.
    ASSERT_TRUE(
        host.consentDialog.Press({PrivacyConsent::AcceptButtonId, {{PrivacyConsent::AdsToggleId, false}}}));
    EXPECT_EQ(host.preferences.Current().at(PrivacyConsent::PolicyPrefsKey()),
              R"({"advertising":2,"wasConsentShown":true})");
    EXPECT_EQ(host.adverts.consent, std::optional<bool>(false));
    EXPECT_EQ(host.mobileServices.initCount, 1);
    EXPECT_TRUE(host.purchases.initialized);
    EXPECT_EQ(host.Runtime().TargetFrameRate(), LoadManager::TargetFrameRate);
    Load();
    // A first start has no faction: no world, no production, the faction choice open.
    EXPECT_EQ(scene.factionManager->GetPlayerFaction()->Type, FactionType::None);
    EXPECT_EQ(host.Runtime().FindObjectOfType<BuildingHandler>(true), nullptr);
    EXPECT_TRUE(host.Visible("UI/Windows/FactionSelectWindow"));
    EXPECT_FALSE(host.Visible("UI/Taskbar"));
    for (Faction* faction : scene.factions)
        EXPECT_EQ(faction->earnPerSecond, BigNumber::zero);
}

TEST_F(StartUpTest, TheNextStartAsksNothingAndAppliesTheStoredAnswer) {
    StoreConsent();
    Start();
    EXPECT_TRUE(host.consentDialog.shown.empty());
    EXPECT_EQ(host.adverts.consent, std::optional<bool>(false));
    EXPECT_EQ(host.mobileServices.initCount, 1);
    Load();
}

TEST_F(StartUpTest, TheSettingsShowThePrivacyDialogAgainAndTaskButtonsWithoutAWindowStayAway) {
    PlayAs(FactionType::Human);
    scene.ui.settingsWindow->OpenWindow();
    host.Advance(0.5);
    ASSERT_TRUE(host.Click("UI/Windows/SettingsWindow/privacyButton"));
    ASSERT_EQ(host.consentDialog.shown.size(), 1u);
    const auto* ads = host.consentDialog.shown[0].FindToggle(PrivacyConsent::AdsToggleId);
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->value) << "shows the stored answer";
    // Every task-bar button has its window in this game, and shows.
    for (const char* b : {"buildingBtn", "upgradeBtn", "unitsBtn", "artifactsBtn", "spellBtn", "itemshopBtn",
                          "achievBtn", "soulBtn"})
        EXPECT_TRUE(host.Visible(std::string("UI/Taskbar/buttons/") + b)) << b;
}

TEST_F(StartUpTest, TheSocialKitReportsActivationAndItsVisibilityCallbackSetsTheTimeScale) {
    StoreConsent();
    Start();
    ASSERT_NE(host.socialSdk.visibility, nullptr);
    EXPECT_EQ(host.socialSdk.activations, 0);
    host.socialSdk.CompleteInit();
    EXPECT_EQ(host.socialSdk.activations, 1);
    host.socialSdk.visibility(false);
    EXPECT_EQ(host.Runtime().TimeScale(), 0.0f);
    host.socialSdk.visibility(true);
    EXPECT_EQ(host.Runtime().TimeScale(), 1.0f);
}

TEST_F(StartUpTest, AReturningPlayerGetsTheWorldOfTheirFactionBeforeLoadingEnds) {
    PlayAs(FactionType::Elf);
    Faction* elf = PlayerFaction();
    ASSERT_EQ(elf->Type, FactionType::Elf);
    EXPECT_TRUE(elf->Object().ActiveInHierarchy());
    ASSERT_EQ(elf->Buildings().size(), 10u);
    EXPECT_EQ(elf->Buildings()[0].Name, "Treehouse");
    Engine::Scene* world = host.Runtime().GetSceneByHandle(elf->sceneHandle);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Name(), "Data/Scenes/FactionScenes/ElvenForest");
    EXPECT_EQ(&host.Runtime().ActiveScene(), world);
    for (Faction* other : scene.factions) {
        if (other == elf) continue;
        EXPECT_FALSE(other->Object().ActiveSelf());
    }
    EXPECT_TRUE(host.Visible("World/buildings/Building[0]/shadow"));
    EXPECT_FALSE(host.Visible("World/buildings/Building[0]/model"));
    EXPECT_TRUE(host.Visible("UI/Taskbar"));
    EXPECT_FALSE(host.Visible("UI/Windows/FactionSelectWindow"));
}

// A service may call back on a thread of its own; the game runs what it hands over in the next frame.
TEST_F(StartUpTest, WorkAServiceHandsOverFromAnotherThreadRunsInTheNextFrame) {
    PlayAs(FactionType::Human);
    bool ran = false;
    std::thread([&] { Engine::Utils::MainThreadExecutor::Enqueue([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);
    host.Step();
    EXPECT_TRUE(ran);
}

// The remote setting arrives after the start, as a fetch would.
TEST_F(StartUpTest, TheGameReadsTheRemoteUpgradeTierFormula) {
    StoreConsent();
    Start();
    ASSERT_NE(scene.formulaManager, nullptr);
    host.remoteSettings.values["UpgradeTierFormula"] = "3x^2+1";
    host.remoteSettings.Deliver(true);
    ASSERT_TRUE(scene.formulaManager->upgradeTierFormula.has_value());
    EXPECT_FLOAT_EQ(scene.formulaManager->upgradeTierFormula->Solve(2.0f), 13.0f);
}

TEST_F(StartUpTest, ABadCatalogueStopsTheGameAndTheScreenSaysWhereTheMistakeIs) {
    std::string orc(*Data::File("factions/orc.json"));
    orc.replace(orc.find(R"("id": 3,)"), 8, R"("id": 4,)");
    std::vector<Data::Reader> files;
    files.emplace_back("factions/orc.json", orc);
    const std::vector<Data::Problem> problems = FactionCatalogue::Read(std::move(files)).Problems();
    ASSERT_EQ(problems.size(), 2u);

    Engine::CaptureLog errors;
    EXPECT_FALSE(Game::StartOrRefuse(host.Runtime(), problems));
    host.Step(3);
    EXPECT_EQ(
        host.TextAt("CatalogueProblems/problem[0]"),
        R"(factions/orc.json: buildings[3]: "id" is 4 but the building is at position 3; a building's id is its position)");
    EXPECT_EQ(host.TextAt("CatalogueProblems/problem[1]"), "factions/orc.json: buildings[4]: duplicate id 4");
    EXPECT_EQ(errors.CountLevel(Engine::LogLevel::Error), 2);
    EXPECT_EQ(host.Runtime().FindObjectOfType<Player>(true), nullptr) << "nothing of the game is made";
    EXPECT_TRUE(host.consentDialog.shown.empty());

    // The game's own data has no mistake: it starts.
    HeadlessHost fresh;
    EXPECT_TRUE(Game::Boot(fresh.Runtime()));
    EXPECT_NE(fresh.Runtime().FindObjectOfType<LoadManager>(true), nullptr);
}

} // namespace
