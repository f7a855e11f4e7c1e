/*
 * Adds the buildings window and the buy count window to the scene, each tied to a taskbar button,
 * and routes the saving of a chosen count to its window. The taskbar and its buildings button must
 * exist by then, as the second button is made under the first one's parent.
 */
#include "engine/Trackable.hpp"
#include "game/buildings/BuildingsWindowPrefab.hpp"
#include "game/buildings/BuyCountWindowPrefab.hpp"
#include "game/scene/Parts.hpp"
#include "game/scene/Wiring.hpp"

namespace Game::Parts {

void AddBuildings(Engine::Runtime&, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    auto& buildings = UI::AddWindow<UI::Windows::BuildingsWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildBuildingsWindow(parent); },
        true, ui.taskbar->buildingBtn);
    ui.windows->buildingWnd = &buildings;
    scene.buildingsWindow = &buildings;

    auto buyCountButton = UI::Prefabs::BuildBuyCountTaskButton(*ui.taskbar->buildingBtn->Parent());
    // Copied out so that the builder lambda can capture the plain pointer.
    Engine::Text* buyCountText = buyCountButton.text;
    auto& buyCount = UI::AddWindow<UI::Windows::BuyCountWindow>(
        ui,
        [buyCountText](Engine::GameObject & parent) -> auto& {
            return UI::Prefabs::BuildBuyCountWindow(parent, buyCountText);
        },
        true, buyCountButton.button);
    ui.windows->buyCountWnd = &buyCount;
    scene.buyCountWindow = &buyCount;
    Wiring::ConnectBuyCount(ui, buyCount);
}

} // namespace Game::Parts

namespace Game::Wiring {

void ConnectBuyCount(UI::Interface& ui, UI::Windows::BuyCountWindow& window) {
    // The hook is kept by the user interface and may be called after the window is gone; it then
    // does nothing.
    Engine::Weak<UI::Windows::BuyCountWindow> weak(&window);
    ui.userInterface->hooks.saveBuyCount = [weak](int index, bool saveData) {
        if (UI::Windows::BuyCountWindow* wnd = weak.Get()) wnd->SaveBuyCount(index, saveData);
    };
}

} // namespace Game::Wiring
