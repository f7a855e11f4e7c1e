#include "engine/Log.hpp"
#include "game/buildings/BuildingsWindow.hpp"
#include "game/scene/Parts.hpp"
#include "game/tutorial/TutorialCatalogue.hpp"

namespace Game::Parts {

void AddTutorial(Engine::Runtime& runtime, MainScene& scene) {
    scene.lessons = UI::Prefabs::BuildLessons(runtime, scene.ui, scene.tutorial, TutorialCatalogue::Get());
    for (const Data::Problem& problem : scene.lessons.problems)
        Engine::Log::Error(problem.Text());
    for (const std::string& line : scene.lessons.waiting)
        Engine::Log::Info("Tutorial: " + line);
    scene.tutorial.manager->CheckStates();

    // The help circles around the first building turn while the buildings window is open.
    if (UI::Windows::BuildingsWindow* buildings = scene.buildingsWindow) {
        buildings->OnWindowOpen.Add([buildings] { buildings->SetHelpCircles(true); });
        buildings->OnWindowClose.Add([buildings] { buildings->SetHelpCircles(false); });
    }
}

} // namespace Game::Parts
