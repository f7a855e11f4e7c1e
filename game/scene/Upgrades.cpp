/*
 * Adds the upgrade window and the upgrade handler, and connects them to the task bar, the start-up
 * sequence, the faction reload and the interface's refresh routes. The handler is reached through
 * Existing() and the window through a weak pointer, so a callback that runs when its target is
 * gone does nothing. The load manager and the faction choice window are taken from the scene, and
 * their connections are skipped if an earlier part did not make them.
 */
#include "engine/Trackable.hpp"
#include "game/scene/Parts.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/upgrades/UpgradeHandler.hpp"
#include "game/upgrades/UpgradeWindowPrefab.hpp"

namespace Game::Parts {

void AddUpgrades(Engine::Runtime& runtime, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    Engine::GameObject* taskButton = ui.taskbar ? ui.taskbar->upgradeBtn : nullptr;
    // The popup shows while the window is closed, over the world and the windows alike.
    Engine::GameObject* popupLayer = ui.root;
    auto& window = UI::AddWindow<UI::Windows::UpgradeWindow>(
        ui, [ taskButton, popupLayer ](Engine::GameObject & parent) -> auto& {
            return UI::Prefabs::BuildUpgradeWindow(parent, taskButton, popupLayer);
        },
        true, taskButton);
    ui.windows->upgradeWnd = &window;
    // The task bar gets the categories the window holds, so this has to follow the building of the
    // window.
    if (ui.taskbar) ui.taskbar->upgradeCategories = window.upgradeCategories;
    scene.upgradeWindow = &window;

    // The registry wakes among the managers of the start-up sequence.
    Engine::GameObject& handler = runtime.CreateObject("UpgradeHandler");
    // Switched off before the component is added, so the handler does not wake while the scene is
    // still being built.
    handler.SetActive(false);
    scene.upgradeHandler = handler.AddComponent<UpgradeHandler>();
    if (scene.loadManager) scene.loadManager->ManagersToLoad.push_back(&handler);

    if (scene.factionSelectWindow) {
        FactionReloadSteps& steps = scene.factionSelectWindow->reloadSteps;
        steps.reloadUpgrades = [] {
            if (UpgradeHandler* h = UpgradeHandler::Existing()) h->ReloadUpgrades();
        };
        steps.reloadFactionPointUpgrades = [] {
            if (UpgradeHandler* h = UpgradeHandler::Existing()) h->ReloadFactionPointUpgrades();
        };
    }

    // The window's refreshes, its reset and the periodic check hold before it was ever opened.
    Engine::Weak<UI::Windows::UpgradeWindow> weak(&window);
    UI::UserInterface& root = *ui.userInterface;
    // Two callbacks go with the route: the first refreshes the items, the second answers true only
    // while the window exists and is in its normal section. The faction route below does the same
    // for the faction section.
    root.RegisterRefresh(
        UI::RefreshRoute::UpgradeItems, window.Object(),
        [weak] {
            if (auto* w = weak.Get()) w->RefreshUpgradeItems();
        },
        [weak] {
            auto* w = weak.Get();
            return w && w->IsNormalSection();
        });
    root.RegisterRefresh(
        UI::RefreshRoute::FactionUpgradeItems, window.Object(),
        [weak] {
            if (auto* w = weak.Get()) w->RefreshFactionUpgradeItems();
        },
        [weak] {
            auto* w = weak.Get();
            return w && w->IsFactionSection();
        });
    root.RegisterReset(UI::ResetRoute::UpgradeWindow, [weak] {
        if (auto* w = weak.Get()) w->ResetWindow();
    });
    // A plain assignment, unlike the registrations above: it replaces whatever the hook held
    // before.
    root.hooks.checkForUpgrades = [weak] {
        if (auto* w = weak.Get()) w->CheckForUpgrades();
    };
}

} // namespace Game::Parts
