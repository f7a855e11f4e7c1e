/*
 * Sets up a headless game before each test and destroys it afterwards, so window and lesson tests
 * run against the game's own builders and wiring functions. SetUp starts the host, fetches the
 * player and game manager, builds and connects the interface and tutorial, then adds lessons,
 * windows and faction worlds, and ends by stepping the host once. The raw pointers offered to
 * tests belong to that running game and must not be used after TearDown. Lessons report through
 * one shared list, lessonSteps, which a test can compare with the order it expects.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.hpp"
#include "game/buildings/BuyCountWindowPrefab.hpp"
#include "game/flow/BuildingHandler.hpp"
#include "game/flow/Faction.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/Wiring.hpp"
#include "game/soul/FactionSelectWindowPrefab.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "game/tutorial/TutorialPrefabs.hpp"
#include "game/ui/prefabs/AdRequestWindowPrefab.hpp"
#include "game/ui/prefabs/Interface.hpp"
#include "game/welcome/WelcomeAgainWindowPrefab.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace Testing {

// A lesson of four steps that writes down each one it runs ("<lesson>.<step>"); each step sets the
// progress for the next, as the real scripts do.
class RecordingLesson : public TutorialState {
public:
    int index = 0;
    std::vector<std::string>* ran = nullptr;

protected:
    void RegisterActions() override {
        // i is captured by value, so each action keeps its own step number. Lesson 2 records
        // "2.0", "2.1", "2.2" and "2.3", and its last step leaves the progress at 4.
        for (int i = 0; i < 4; ++i)
            RegisterTutorialAction([this, i] {
                if (ran) ran->push_back(std::to_string(index) + "." + std::to_string(i));
                SetProgress(i + 1);
            });
    }
};

// A headless game with the interface, the eight lessons, the windows of this program and the four
// faction worlds (each a scene of ten buildings). Frames last 1/32 s, so every wait of the game
// ends exactly on a frame.
class WindowsTest : public ::testing::Test {
protected:
    // 1/32 is a negative power of two and therefore exact in binary floating point: 32 frames add
    // up to precisely 1.0 with no rounding drift.
    static constexpr double Frame = 1.0 / 32;
    // Frames a world's scene takes to load.
    int sceneLoadFrames = 1;

    void SetUp() override {
        HeadlessHost::Options options;
        options.frameTime = Frame;
        // The value is copied here, so a derived fixture that wants slower loading has to change
        // sceneLoadFrames before this SetUp runs, for example in its constructor.
        options.sceneLoadFrames = sceneLoadFrames;
        _host = std::make_unique<HeadlessHost>(options);
        Engine::Runtime& runtime = host().Runtime();
        player = Player::Instance();
        gameManager = GameManager::Instance();
        UI::InterfaceOptions interfaceOptions;
        interfaceOptions.loadingShown = false;
        ui = UI::BuildInterface(runtime, interfaceOptions);
        tutorial = UI::Prefabs::BuildTutorial(runtime, ui);
        Game::Wiring::ConnectManagers(*player, *gameManager);
        Game::Wiring::ConnectInterface(*gameManager, ui);
        Game::Wiring::ConnectTutorial(*gameManager, ui, tutorial);
        {
            Engine::Runtime::BuildScope scope(runtime);
            for (int i = 0; i < TutorialManager::StateCount; ++i) {
                auto* lesson = tutorial.manager->Object()
                                   .CreateChild("Lesson" + std::to_string(i))
                                   .AddComponent<RecordingLesson>();
                lesson->stateProgressFlag = "lesson" + std::to_string(i);
                lesson->index = i;
                // The lesson holds a pointer to the fixture's own vector, so the vector has to
                // outlive the lesson; TearDown destroys the host while the vector still exists.
                lesson->ran = &lessonSteps;
                tutorial.manager->tutorialStateList.push_back(lesson);
            }
            taskButton = UI::Prefabs::BuildBuyCountTaskButton(ui.taskbar->Object());
        }
        // Copied into a local so that the builder below captures just this pointer by value and
        // does not depend on the fixture.
        Engine::Text* taskText = taskButton.text;
        buyCount = &UI::AddWindow<UI::Windows::BuyCountWindow>(
            ui,
            [taskText](Engine::GameObject& parent) -> UI::Windows::BuyCountWindow& {
                return UI::Prefabs::BuildBuyCountWindow(parent, taskText);
            },
            true, taskButton.button);
        welcome =
            &UI::AddWindow<UI::Windows::WelcomeAgainWindow>(ui, UI::Prefabs::BuildWelcomeAgainWindow, false);
        faction = &UI::AddWindow<UI::Windows::FactionSelectWindow>(ui, UI::Prefabs::BuildFactionSelectWindow,
                                                                   false);
        {
            Engine::Runtime::BuildScope scope(runtime);
            adRequest = &UI::Prefabs::BuildAdRequestWindow(ui.windows->Object());
        }
        // The connectors take the windows by reference, so they can run only after the windows
        // have been built.
        Game::Wiring::ConnectBuyCount(ui, *buyCount);
        Game::Wiring::ConnectWelcome(*gameManager, *welcome);
        ui.windows->buyCountWnd = buyCount;
        ui.windows->welcomeAgainWnd = welcome;
        ui.windows->factionSelectWnd = faction;
        // This slot takes the window's game object, while the three above take the window
        // component itself.
        ui.windows->adRequestWnd = &adRequest->Object();
        AddFactionWorlds();
        host().Step();
    }

    void TearDown() override { _host.reset(); }

    HeadlessHost& host() { return *_host; }

    // The record as it was last written to the store; nullopt while nothing was written.
    std::optional<PlayerData> StoredRecord() {
        // Reads the host's preferences rather than the live player, so a test sees what was saved
        // and not what is still only in memory. Decoding needs the crypto and device identifier of
        // the same host.
        auto text = host().preferences.Get(Player::GameKey);
        if (!text) return std::nullopt;
        return SaveCodec::Decode(*text, host().crypto, host().device.UniqueIdentifier()).data;
    }

    Faction* World(FactionType type) { return factionManager->GetFactionByType(type); }

    UI::Interface ui;
    UI::Prefabs::Tutorial tutorial;
    Player* player = nullptr;
    GameManager* gameManager = nullptr;
    FactionManager* factionManager = nullptr;
    UI::Prefabs::BuyCountTaskButton taskButton;
    UI::Windows::BuyCountWindow* buyCount = nullptr;
    UI::Windows::WelcomeAgainWindow* welcome = nullptr;
    UI::Windows::FactionSelectWindow* faction = nullptr;
    AdRequestWindow* adRequest = nullptr;
    std::vector<std::string> lessonSteps;

private:
    void AddFactionWorlds() {
        Engine::Runtime& runtime = host().Runtime();
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& root = runtime.CreateObject("FactionManager");
        factionManager = root.AddComponent<FactionManager>();
        for (FactionType type :
             {FactionType::Human, FactionType::Elf, FactionType::Undead, FactionType::Orc}) {
            const std::string name(FactionManager::GetFactionName(type));
            Engine::GameObject& o = root.CreateChild(name);
            o.SetActive(false);
            auto* f = o.AddComponent<Faction>();
            f->Type = type;
            // The faction and the scene registration below both build on this name, so the two
            // must stay in step: a faction called X gets the scene name XWorld, registered behind
            // ScenePrefix.
            f->sceneName = name + "World";
            factionManager->Factions.push_back(f);
            runtime.RegisterScene(Faction::ScenePrefix + f->sceneName,
                                  [](Engine::Runtime& r, Engine::Scene&) {
                                      auto* handler = r.CreateObject("World").AddComponent<BuildingHandler>();
                                      handler->Buildings.resize(BuildingHandler::TableSize);
                                      // Each building's Id equals its index in the table, so tests
                                      // can use one number for both.
                                      for (int i = 0; i < BuildingHandler::TableSize; ++i)
                                          handler->Buildings[static_cast<std::size_t>(i)].Id = i;
                                  });
        }
    }

    // Declared last, so it is the first member destroyed even when TearDown has not reset it.
    std::unique_ptr<HeadlessHost> _host;
};

} // namespace Testing
