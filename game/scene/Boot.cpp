/*
 * Decides whether the game starts: the catalogues are checked, and either the main scene is built
 * or the problems go to the log and onto a plain screen. The check comes before any building, so a
 * refused start leaves no half-made scene behind.
 */
#include "game/scene/Boot.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/UI/Text.hpp"
#include "game/scene/Catalogues.hpp"
#include "game/scene/MainScene.hpp"

namespace Game {

namespace {

// Plain lines one below the other, light on the page's dark ground: no window of the game exists.
void ShowProblems(Engine::Runtime& runtime, const std::vector<Data::Problem>& problems) {
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& root = runtime.CreateObject("CatalogueProblems");
    root.SetClass("catalogue-problems");
    // Each line is a child object of its own; two problems give title, problem[0] and problem[1].
    auto line = [&root](const std::string& name, const std::string& text) {
        auto* t = root.CreateChild(name).AddComponent<Engine::Text>();
        t->SetText(text);
        t->SetColor({255, 236, 180, 255});
    };
    line("title", "The game cannot start: its data has mistakes.");
    for (std::size_t i = 0; i < problems.size(); ++i)
        line("problem[" + std::to_string(i) + "]", problems[i].Text());
}

} // namespace

bool StartOrRefuse(Engine::Runtime& runtime, const std::vector<Data::Problem>& problems) {
    if (problems.empty()) {
        BuildMainScene(runtime);
        return true;
    }
    // The log comes first, so it has the problems even if building the screen fails.
    for (const Data::Problem& problem : problems)
        Engine::Log::Error(problem.Text());
    ShowProblems(runtime, problems);
    return false;
}

bool Boot(Engine::Runtime& runtime) {
    return StartOrRefuse(runtime, CheckCatalogues());
}

} // namespace Game
