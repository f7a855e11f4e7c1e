#include "engine/Log.hpp"
#include "game/buildings/BuildingsWindow.hpp"
#include "game/scene/Parts.hpp"
#include "game/tutorial/TutorialCatalogue.hpp"
#include "game/tutorial/TutorialManager.hpp"

namespace Game::Parts {

namespace {
constexpr int BuildingsLesson = 1;
}

void AddTutorial(Engine::Runtime& runtime, MainScene& scene) {
    scene.lessons = UI::Prefabs::BuildLessons(runtime, scene.ui, scene.tutorial, TutorialCatalogue::Get());
    for (const Data::Problem& problem : scene.lessons.problems)
        Engine::Log::Error(problem.Text());
    for (const std::string& line : scene.lessons.waiting)
        Engine::Log::Info("Tutorial: " + line);
    scene.tutorial.manager->CheckStates();

    // The help circles around the first building turn while the buildings window is open, until
    // the buildings lesson is done: after it they teach nothing, and their turning at every fixed
    // step would keep the page from sleeping while the most used window is open.
    if (UI::Windows::BuildingsWindow* buildings = scene.buildingsWindow) {
        buildings->OnWindowOpen.Add([buildings] {
            const TutorialManager* lessons = TutorialManager::Instance();
            const TutorialState* lesson = lessons ? lessons->GetState(BuildingsLesson) : nullptr;
            buildings->SetHelpCircles(lesson && !lesson->IsStateComplete());
        });
        buildings->OnWindowClose.Add([buildings] { buildings->SetHelpCircles(false); });
    }
}

} // namespace Game::Parts
