#include "game/artefacts/ArtefactManager.hpp"
#include "game/artefacts/ArtefactWindowPrefab.hpp"
#include "game/scene/Parts.hpp"
#include "game/soul/FactionSelectWindow.hpp"

namespace Game::Parts {

void AddArtefacts(Engine::Runtime& runtime, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    auto& window = UI::AddWindow<UI::Windows::ArtefactWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildArtefactWindow(parent); },
        true, ui.taskbar->artifactsBtn);
    ui.windows->artefactWnd = &window;

    // The chest's panel sits above the game windows, below the ask, settings and loading windows:
    // closing the artefact window does not cut its reveal short.
    UI::Windows::BuyArtefactWindow* chest = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        chest = &UI::Prefabs::BuildBuyArtefactWindow(ui.windows->Object());
        if (ui.settingsWindow) chest->Object().SetSiblingIndex(ui.settingsWindow->Object().SiblingIndex());
        chest->notify = window.notify;
        chest->artefactItemHelper = window.artefactTooltip;
        window.buyArtefactWindow = chest;
    }

    // Active from the start: it needs no world, and every lookup may come before loading ends.
    runtime.CreateObject("ArtefactManager").AddComponent<ArtefactManager>();

    if (scene.factionSelectWindow)
        scene.factionSelectWindow->reloadSteps.restoreArtefactBonuses = [] {
            if (ArtefactManager* manager = ArtefactManager::Existing()) manager->RestoreArtefactBonuses();
        };
}

} // namespace Game::Parts
