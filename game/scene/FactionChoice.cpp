#include "game/scene/Parts.hpp"
#include "game/soul/FactionSelectWindowPrefab.hpp"

namespace Game::Parts {

void AddFactionChoice(Engine::Runtime&, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    // Not a game window: opening another never closes it. The managers that join later put their
    // share of the reload into factionSelect.reloadSteps here.
    auto& factionSelect = UI::AddWindow<UI::Windows::FactionSelectWindow>(
        ui,
        [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildFactionSelectWindow(parent); },
        false);
    factionSelect.loadWnd = ui.loadingWindow;
    ui.windows->factionSelectWnd = &factionSelect;
    scene.factionSelectWindow = &factionSelect;
}

} // namespace Game::Parts
