#include "engine/Trackable.hpp"
#include "game/army/UnitWindowPrefab.hpp"
#include "game/scene/Parts.hpp"

namespace Game::Parts {

void AddArmy(Engine::Runtime&, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    auto& window = UI::AddWindow<UI::Windows::UnitWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildUnitWindow(parent); }, true,
        ui.taskbar->unitsBtn);
    ui.windows->unitWnd = &window;
    scene.unitWindow = &window;
    window.notifyOnButton = &UI::Prefabs::BuildUnitBadge(*ui.taskbar->unitsBtn);

    // Registered now, not when the window first wakes: the start-up builds the rows and the army's
    // figures (which other features read) before the player ever opens the window.
    Engine::Weak<UI::Windows::UnitWindow> weak(&window);
    ui.userInterface->RegisterRefresh(UI::RefreshRoute::UnitItems, window.Object(), [weak] {
        if (auto* w = weak.Get()) w->RefreshUnitItems();
    });
    ui.userInterface->RegisterReset(UI::ResetRoute::UnitWindow, [weak] {
        if (auto* w = weak.Get()) w->ResetWindow();
    });
    ui.userInterface->hooks.setUnitNotifyOnButton = [weak](bool state) {
        if (auto* w = weak.Get()) w->SetNotifyOnButton(state);
    };
}

} // namespace Game::Parts
