/*
 * Assembles the main scene in a fixed order: the core managers, the interface and tutorial, the
 * wiring between them, then the parts. Each part receives the same MainScene, and several leave
 * pointers in it that later parts read. Some of those reads are guarded by a null test, so a part
 * moved too early can lose a connection without any error.
 */
#include "game/scene/MainScene.hpp"

#include "engine/Utils/MainThreadExecutor.hpp"
#include "game/scene/Parts.hpp"
#include "game/scene/Wiring.hpp"

namespace Game {

MainScene BuildMainScene(Engine::Runtime& runtime) {
    MainScene scene;
    Engine::Runtime::BuildScope build(runtime);
    // The record first: every manager reads it when it wakes.
    scene.player = runtime.CreateObject("Player").AddComponent<Player>();
    scene.gameManager = runtime.CreateObject("GameManager").AddComponent<GameManager>();
    // Reads the remote upgrade-tier formula whenever remote settings arrive.
    scene.formulaManager =
        runtime.CreateObject("FormulaManager").AddComponent<Code::Mechanics::FormulaManager>();
    // Runs work that services hand over from other threads, once per frame.
    runtime.CreateObject("MainThreadExecutor").AddComponent<Engine::Utils::MainThreadExecutor>();

    scene.ui = UI::BuildInterface(runtime);
    scene.tutorial = UI::Prefabs::BuildTutorial(runtime, scene.ui);
    Wiring::ConnectManagers(*scene.player, *scene.gameManager);
    Wiring::ConnectInterface(*scene.gameManager, scene.ui);
    Wiring::ConnectTutorial(*scene.gameManager, scene.ui, scene.tutorial);

    Parts::AddBuildings(runtime, scene);
    Parts::AddSoul(runtime, scene);
    Parts::AddAchievements(runtime, scene);
    Parts::AddArmy(runtime, scene);
    // Before AddSkills, AddShop and AddUpgrades: they set their reload steps on this window only
    // if it is already in the scene.
    Parts::AddFactionChoice(runtime, scene);
    Parts::AddWelcome(runtime, scene);
    Parts::AddSkills(runtime, scene);
    Parts::AddConsent(runtime, scene);
    Parts::AddAutoTapper(runtime, scene);
    Parts::AddFactions(runtime, scene);
    Parts::AddDebug(runtime, scene);
    Parts::AddArtefacts(runtime, scene);
    // Fills scene.purchaseCatalogue, which AddStartUp copies into the load manager; called after
    // it, the load manager would keep an empty list.
    Parts::AddShop(runtime, scene);
    Parts::AddSaves(runtime, scene);
    Parts::AddStartUp(runtime, scene);
    Parts::AddUpgrades(runtime, scene);
    Parts::AddTutorial(runtime, scene);
    return scene;
}

} // namespace Game
