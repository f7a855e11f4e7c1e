#pragma once
#include "engine/GameObject.hpp"
#include "engine/UI/Button.hpp"
#include "game/ui/CurrencyInterfaceHandler.hpp"
#include "game/ui/HideButtonsButton.hpp"
#include "game/ui/Taskbar.hpp"
#include "game/ui/TopBarWindow.hpp"

namespace UI::Prefabs {

struct TopBarParts {
    TopBarWindow* topbar = nullptr;
    CurrencyInterfaceHandler* currencies = nullptr;
    Engine::Button* settingsButton = nullptr;
};

// The top bar: total production, the strip of the nine currencies, and the settings button.
TopBarParts BuildTopBar(Engine::GameObject& parent);

struct TaskbarParts {
    Taskbar* taskbar = nullptr;
    HideButtonsButton* hideButtons = nullptr;
};

// The bottom bar of main buttons. The buttons open their windows once those windows exist.
TaskbarParts BuildTaskbar(Engine::GameObject& parent, TopBarWindow* topbar);

} // namespace UI::Prefabs
