#include "game/scene/Boot.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/UI/Text.hpp"
#include "game/scene/Catalogues.hpp"
#include "game/scene/MainScene.hpp"

namespace Game {

namespace {

void ShowProblems(Engine::Runtime& runtime, const std::vector<Data::Problem>& problems) {
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& root = runtime.CreateObject("CatalogueProblems");
    root.SetClass("catalogue-problems");
    root.CreateChild("title").AddComponent<Engine::Text>()->SetText(
        "The game cannot start: its data has mistakes.");
    for (std::size_t i = 0; i < problems.size(); ++i)
        root.CreateChild("problem[" + std::to_string(i) + "]")
            .AddComponent<Engine::Text>()
            ->SetText(problems[i].Text());
}

} // namespace

bool StartOrRefuse(Engine::Runtime& runtime, const std::vector<Data::Problem>& problems) {
    if (problems.empty()) {
        BuildMainScene(runtime);
        return true;
    }
    for (const Data::Problem& problem : problems)
        Engine::Log::Error(problem.Text());
    ShowProblems(runtime, problems);
    return false;
}

bool Boot(Engine::Runtime& runtime) {
    return StartOrRefuse(runtime, CheckCatalogues());
}

} // namespace Game
