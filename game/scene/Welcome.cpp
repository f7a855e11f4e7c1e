#include "game/scene/Parts.hpp"
#include "game/ui/prefabs/AdRequestWindowPrefab.hpp"
#include "game/welcome/WelcomeAgainWindowPrefab.hpp"

namespace Game::Parts {

void AddWelcome(Engine::Runtime&, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    // Not a game window: opening another never closes it.
    auto& welcome = UI::AddWindow<UI::Windows::WelcomeAgainWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildWelcomeAgainWindow(parent); },
        false);
    ui.windows->welcomeAgainWnd = &welcome;
    scene.welcomeAgainWindow = &welcome;

    // The advert panel goes above every window that asks for adverts.
    scene.adRequestWindow = &UI::Prefabs::BuildAdRequestWindow(ui.windows->Object());
    ui.windows->adRequestWnd = &scene.adRequestWindow->Object();
    welcome.requestWindow = scene.adRequestWindow;
}

} // namespace Game::Parts
