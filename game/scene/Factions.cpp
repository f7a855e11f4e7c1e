#include "engine/UI/Animation.hpp"
#include "engine/UI/Animator.hpp"
#include "game/flow/FactionWorld.hpp"
#include "game/scene/Parts.hpp"
#include "game/ui/Taskbar.hpp"

namespace Game::Parts {

namespace {
// Where the auto-tapper sits (reference screen units): its taps land 200 to the left, 140 up.
constexpr Engine::Vec2 AutoTapperPosition{900, 300};
} // namespace

void AddAutoTapper(Engine::Runtime&, MainScene& scene) {
    Engine::GameObject* object = scene.ui.taskbar ? scene.ui.taskbar->autoTapper : nullptr;
    if (!object) return;
    object->SetPosition(AutoTapperPosition);
    auto* tapper = object->AddComponent<AutoTapper>();
    tapper->animator = object->AddComponent<Engine::Animator>();
    tapper->tapAnimation = object->AddComponent<Engine::Animation>();
    // One tap per loop; the loop plays TapPerSecond times a second.
    tapper->tapAnimation->AddClip({AutoTapper::TapClip, 1.0f, true, {{0.5f, "AutoTapMoney"}}});
    scene.ui.userInterface->hooks.setAutoTapper = [tapper] { tapper->SetAutoTapper(); };
    if (scene.player) scene.player->hooks.setAutoTapper = [tapper] { tapper->SetAutoTapper(); };
    scene.autoTapper = tapper;
}

void AddFactions(Engine::Runtime& runtime, MainScene& scene) {
    const FactionCatalogue& catalogue = FactionCatalogue::Get();
    RegisterFactionWorlds(runtime, catalogue);
    // Switched on by the start-up sequence; it loads the player's world when it first wakes.
    Engine::GameObject& object = runtime.CreateObject("FactionManager");
    object.SetActive(false);
    scene.factionManager = object.AddComponent<FactionManager>();
    for (const FactionRecord& record : catalogue.Records()) {
        Engine::GameObject& f = object.CreateChild(record.name);
        f.SetActive(false);
        auto* faction = f.AddComponent<Faction>();
        faction->Type = record.type;
        faction->sceneName = record.world.sceneName;
        scene.factionManager->Factions.push_back(faction);
        scene.factions.push_back(faction);
    }

    // What the interface asks of the factions; nothing until the manager has woken.
    UI::UserInterface::Hooks& hooks = scene.ui.userInterface->hooks;
    hooks.totalProduction = []() -> std::optional<BigNumber> {
        Faction* faction = FactionManager::FindPlayerFaction();
        if (!faction) return std::nullopt;
        return faction->earnPerSecond;
    };
    hooks.resetFactionProperties = [] {
        if (FactionManager* fm = FactionManager::Existing()) fm->ResetFactionProperties();
    };
    hooks.onChangeFaction = [] {
        if (FactionManager* fm = FactionManager::Existing()) fm->OnChangeFaction();
    };
}

} // namespace Game::Parts
