#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/UI/Image.hpp"
#include "game/player/FactionType.hpp"

namespace UI {

class TopBarWindow;

// The row of main buttons at the bottom of the screen. Which buttons show follows the tutorial.
class Taskbar : public Engine::Component {
public:
    TopBarWindow* topbar = nullptr;
    // The auto-tapper's object on the bar.
    Engine::GameObject* autoTapper = nullptr;
    Engine::GameObject* debugButton = nullptr;
    // The buttons' sprites while no faction is played; a faction's come from its record.
    std::string noFactionBuildingsIcon;
    std::string noFactionUnitsIcon;
    Engine::Image* buildingButtonImage = nullptr;
    Engine::Image* unitButtonImage = nullptr;
    Engine::GameObject* buildingBtn = nullptr;
    Engine::GameObject* upgradeBtn = nullptr;
    Engine::GameObject* unitsBtn = nullptr;
    Engine::GameObject* artifactsBtn = nullptr;
    Engine::GameObject* spellBtn = nullptr;
    Engine::GameObject* achievBtn = nullptr;
    Engine::GameObject* itemshopBtn = nullptr;
    Engine::GameObject* soulBtn = nullptr;
    // The upgrade window's tabs between normal upgrades and talents.
    Engine::GameObject* upgradeCategories = nullptr;

    void SetButtonIconByFaction(FactionType faction);
    // Whether a task-bar button has a window to open (a click handler).
    static bool OpensSomething(const Engine::GameObject& button);
    // Shows each button whose tutorial state is complete or has gone past the step that revealed
    // the button, and that opens something; hides the others.
    void SetInterfaceBasedOnTutorialComplete();

protected:
    void Awake() override;
};

} // namespace UI
