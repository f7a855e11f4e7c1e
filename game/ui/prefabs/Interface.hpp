#pragma once
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/UI/Button.hpp"
#include "game/ui/AskWindow.hpp"
#include "game/ui/AudioControl.hpp"
#include "game/ui/CurrencyInterfaceHandler.hpp"
#include "game/ui/HideButtonsButton.hpp"
#include "game/ui/LoadingWindow.hpp"
#include "game/ui/OnScreenShower.hpp"
#include "game/ui/SettingsWindow.hpp"
#include "game/ui/Taskbar.hpp"
#include "game/ui/TopBarWindow.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI {

// What BuildInterface made, for the scene assembly and for the windows added after it.
struct Interface {
    Engine::GameObject* root = nullptr;
    UserInterface* userInterface = nullptr;
    WindowsManager* windows = nullptr;
    Taskbar* taskbar = nullptr;
    TopBarWindow* topbar = nullptr;
    CurrencyInterfaceHandler* currencies = nullptr;
    OnScreenShower* screenShower = nullptr;
    HideButtonsButton* hideButtons = nullptr;
    Engine::Button* settingsButton = nullptr;
    Windows::AskWindow* askWindow = nullptr;
    Windows::LoadingWindow* loadingWindow = nullptr;
    Windows::SettingsWindow* settingsWindow = nullptr;
    AudioControl* audio = nullptr;
};

struct InterfaceOptions {
    // The loading window is showing from the first frame (the start-up sequence closes it).
    bool loadingShown = true;
};

// Builds the window framework of a game: UI with its top bar, task bar, tap effects and windows
// (settings, ask, loading), and wires them together. Checks every window's required parts once
// everything is built. The tutorial adds its blocker and panel above the windows
// (BuildTutorial).
//
// Layer order under UI, bottom to top: screenShower, TopBar, Taskbar, Windows (game windows, then
// the modal overlays), then what the tutorial adds, then AudioControl.
Interface BuildInterface(Engine::Runtime& runtime, InterfaceOptions options = {});

// Adds a window built by build(parent) under UI/Windows, below the modal overlays. A game
// window joins gameWnds. The task-bar button, when given, toggles it.
template <class T, class Build>
T& AddWindow(Interface& ui, Build build, bool gameWindow, Engine::GameObject* taskButton = nullptr) {
    Engine::GameObject& container = ui.windows->Object();
    T* window = nullptr;
    {
        Engine::Runtime::BuildScope scope(container.GetRuntime());
        window = &build(container);
        // New windows go below the settings, ask and loading windows, which stay on top.
        int below = ui.settingsWindow ? ui.settingsWindow->Object().SiblingIndex() : -1;
        if (below >= 0) window->Object().SetSiblingIndex(below);
    }
    if (gameWindow) ui.windows->gameWnds.push_back(window);
    if (taskButton)
        if (auto* button = taskButton->GetComponent<Engine::Button>())
            button->AddListener([window] { window->ToggleWindow(); });
    window->CheckRequiredParts();
    return *window;
}

} // namespace UI
