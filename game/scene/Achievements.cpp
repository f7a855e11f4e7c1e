#include "game/achievements/AchievementWindowPrefab.hpp"
#include "game/scene/Parts.hpp"

namespace Game::Parts {

void AddAchievements(Engine::Runtime& runtime, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    auto& window = UI::AddWindow<UI::Windows::AchievementWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildAchievementWindow(parent); },
        true, ui.taskbar->achievBtn);
    ui.windows->achievWnd = &window;
    scene.achievementWindow = &window;
    {
        Engine::Runtime::BuildScope scope(runtime);
        window.achievementNotify = &UI::Prefabs::BuildAchievementBadge(*ui.taskbar->achievBtn);
    }
    // Flags change all over the game; the window hears of each, open or not, woken or not.
    scene.gameManager->routes.refreshAchievementFlag = [&window](const std::string& flag) {
        window.OnFlagChanged(flag);
    };
    ui.userInterface->hooks.refreshAchievementBadge = [&window] { window.RefreshBadge(); };
}

} // namespace Game::Parts
