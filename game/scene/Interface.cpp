/*
 * Fills the hooks and routes through which the player, the game manager and the tutorial manager
 * reach code they do not hold themselves. Most of these callbacks look their target up at the
 * moment of the call. The wiring can therefore be done once, while the scene is being built, and a
 * call made when the target does not exist does nothing.
 */
#include "game/scene/Wiring.hpp"
#include "game/tutorial/TutorialHook.hpp"

namespace Game::Wiring {

void ConnectManagers(Player& player, GameManager&) {
    player.hooks.refreshTotalEfficiency = [] {
        if (GameManager* gm = GameManager::Existing()) gm->RefreshTotalEfficiency();
    };
}

void ConnectInterface(GameManager& gameManager, UI::Interface&) {
    using UI::UserInterface;
    GameManager::Routes& routes = gameManager.routes;
    routes.refreshCurrencyValue = [](CurrencyType type) {
        if (UserInterface* ui = UserInterface::Existing()) ui->RefreshCurrencyValue(type);
    };
    routes.refreshTotalProduction = [] {
        if (UserInterface* ui = UserInterface::Existing()) ui->RefreshTotalEfficiencyValue();
    };
    routes.refreshUserInterface = [] {
        if (UserInterface* ui = UserInterface::Existing()) ui->RefreshUserInterface();
    };
    // The tap's money is shown only when both the interface and its screen shower are there.
    routes.showTap = [](const BigNumber& value, Engine::Vec3 position, CurrencyType currency) {
        UserInterface* ui = UserInterface::Existing();
        if (ui && ui->screenShower) ui->screenShower->ShowEarnTapMoney(value, position, currency);
    };
}

void ConnectTutorial(GameManager& gameManager, UI::Interface& ui, const UI::Prefabs::Tutorial& tutorial) {
    gameManager.routes.tutorialStateProgress = [](int state) { return TutorialHook::Progress(state); };
    gameManager.routes.tutorialPerformNextAction = [](int state) { TutorialHook::Perform(state); };
    gameManager.routes.tutorialStateCanRun = [](int state) { return TutorialHook::CanRun(state); };
    // Copied out as a pointer because ui belongs to a MainScene that is returned by value, so a
    // captured reference to ui could dangle.
    UI::Taskbar* taskbar = ui.taskbar;
    tutorial.manager->hooks.setInterfaceBasedOnTutorialComplete = [taskbar] {
        taskbar->SetInterfaceBasedOnTutorialComplete();
    };
}

} // namespace Game::Wiring
