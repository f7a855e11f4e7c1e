/*
 * In a development build, creates the debug controller and its window, gives the controller that
 * window, and connects the game manager's console route to them. In a release build nothing is
 * created.
 */
#include "engine/Log.hpp"
#include "game/debug/DebugController.hpp"
#include "game/debug/DebugWindowPrefab.hpp"
#include "game/debug/Development.hpp"
#include "game/scene/Parts.hpp"

namespace Game::Parts {

void AddDebug(Engine::Runtime& runtime, MainScene& scene) {
    // A release build has no console: its trace lines go to the engine log.
    if (!Development::Active()) return;
    DebugController* controller = runtime.CreateObject("DebugController").AddComponent<DebugController>();
    // The controller is looked up for each line rather than captured, so a line written while none
    // exists goes to the engine log.
    scene.gameManager->routes.consoleWrite = [](const std::string& line) {
        if (DebugController* console = DebugController::Existing())
            console->ConsoleWrite(line);
        else
            Engine::Log::Info(line);
    };
    UI::Interface& ui = scene.ui;
    auto& window = UI::AddWindow<UI::Windows::DebugWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildDebugWindow(parent); }, true,
        ui.taskbar->debugButton);
    controller->SetWindow(&window);
    scene.debugWindow = &window;
}

} // namespace Game::Parts
