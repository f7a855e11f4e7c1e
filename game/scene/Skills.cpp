#include "game/scene/Parts.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillWindowPrefab.hpp"
#include "game/soul/FactionSelectWindow.hpp"

namespace Game::Parts {

void AddSkills(Engine::Runtime& runtime, MainScene& scene) {
    // Active from the start: its list needs only the record, which is loaded first.
    scene.skillManager = runtime.CreateObject("SkillManager").AddComponent<SkillManager>();

    UI::Interface& ui = scene.ui;
    auto& window = UI::AddWindow<UI::Windows::SkillWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildSkillWindow(parent); }, true,
        ui.taskbar->spellBtn);
    ui.windows->skillWnd = &window;
    scene.skillWindow = &window;

    // The chosen faction's skills join the list before the windows are reset.
    if (scene.factionSelectWindow)
        scene.factionSelectWindow->reloadSteps.reloadSkillList = [] {
            if (SkillManager* manager = SkillManager::Existing()) manager->ReloadSkillList();
        };
}

} // namespace Game::Parts
