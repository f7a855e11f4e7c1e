#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/scene/Wiring.hpp"
#include "game/tutorial/TutorialPrefabs.hpp"
#include "game/ui/BasicWindow.hpp"
#include "game/ui/prefabs/Interface.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace Testing {

// Two game windows that write down their events, in the order they came.
struct EventLog {
    std::vector<std::string> lines;
};

class RecordingWindow : public UI::Windows::BasicWindow {
public:
    EventLog* log = nullptr;

protected:
    void OnAwake() override {
        OnWindowOpen.Add([this] { Write("open"); });
        OnWindowClose.Add([this] { Write("close"); });
        OnWindowKill.Add(
            [this] { Write(Object().ActiveSelf() ? "kill (still active)" : "kill (inactive)"); });
    }

private:
    void Write(const std::string& what) {
        if (log) log->lines.push_back(Object().Name() + " " + what);
    }
};
class WindowA : public RecordingWindow {};
class WindowB : public RecordingWindow {};

// A headless game with the player, the game manager and the whole interface with its tutorial
// built and connected as the main scene connects them, one frame run.
class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = Player::Instance();
        gameManager = GameManager::Instance();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(gameManager, nullptr);
        UI::InterfaceOptions options;
        options.loadingShown = false;
        ui = UI::BuildInterface(host.Runtime(), options);
        tutorial = UI::Prefabs::BuildTutorial(host.Runtime(), ui);
        Game::Wiring::ConnectManagers(*player, *gameManager);
        Game::Wiring::ConnectInterface(*gameManager, ui);
        Game::Wiring::ConnectTutorial(*gameManager, ui, tutorial);
        host.Step();
    }

    // A game window (in gameWnds) of the common frame, toggled by no button.
    template <class T> T& AddGameWindow(bool gameWindow = true) {
        auto& w = UI::AddWindow<T>(
            ui,
            [](Engine::GameObject& parent) -> T& {
                return UI::Prefabs::BuildWindow<T>(parent, {"Test", "Close", ""});
            },
            gameWindow);
        w.log = &events;
        host.Step();
        return w;
    }

    static std::string PathOf(const Engine::Component& c) { return c.Object().Path(); }

    HeadlessHost host;
    UI::Interface ui;
    UI::Prefabs::Tutorial tutorial;
    Player* player = nullptr;
    GameManager* gameManager = nullptr;
    EventLog events;
};

} // namespace Testing
