/*
 * Builds the welcome-back window and the advert request panel, stores each in the scene and in the
 * window registry, then routes the offline reward to the window. Building comes first, because
 * both the advert link and the route need the finished objects.
 */
#include "engine/Trackable.hpp"
#include "game/scene/Parts.hpp"
#include "game/scene/Wiring.hpp"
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
    Wiring::ConnectWelcome(*scene.gameManager, welcome);
}

} // namespace Game::Parts

namespace Game::Wiring {

void ConnectWelcome(GameManager& gameManager, UI::Windows::WelcomeAgainWindow& window) {
    // The route may outlive the window, so it holds a weak reference. A reward that arrives after
    // the window is gone is dropped here.
    Engine::Weak<UI::Windows::WelcomeAgainWindow> weak(&window);
    gameManager.routes.showOfflineReward = [weak](const OfflineReward& reward) {
        if (UI::Windows::WelcomeAgainWindow* wnd = weak.Get()) wnd->ShowPayout(reward);
    };
}

} // namespace Game::Wiring
