#include "game/scene/MainScene.hpp"

#include "engine/UI/Animation.hpp"
#include "engine/UI/Animator.hpp"
#include "engine/Utils/MainThreadExecutor.hpp"
#include "game/buildings/BuildingsWindowPrefab.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/buildings/BuyCountWindowPrefab.hpp"
#include "game/flow/WelcomeAgainWindowPrefab.hpp"
#include "game/scene/FactionWorld.hpp"
#include "game/shop/AdRequestWindowPrefab.hpp"
#include "game/soul/FactionSelectWindowPrefab.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "game/ui/Taskbar.hpp"
#include "game/ui/prefabs/Widgets.hpp"

namespace Game {

namespace {

// Where the auto-tapper sits (reference screen units): its taps land 200 to the left, 140 up.
constexpr Engine::Vec2 AutoTapperPosition{900, 300};

AutoTapper* AddAutoTapper(MainScene& scene) {
    Engine::GameObject* object = scene.ui.taskbar ? scene.ui.taskbar->autoTapper : nullptr;
    if (!object) return nullptr;
    object->SetPosition(AutoTapperPosition);
    auto* tapper = object->AddComponent<AutoTapper>();
    tapper->animator = object->AddComponent<Engine::Animator>();
    tapper->tapAnimation = object->AddComponent<Engine::Animation>();
    // One tap per loop; the loop plays TapPerSecond times a second.
    tapper->tapAnimation->AddClip({AutoTapper::TapClip, 1.0f, true, {{0.5f, "AutoTapMoney"}}});
    scene.ui.userInterface->hooks.setAutoTapper = [tapper] { tapper->SetAutoTapper(); };
    if (scene.player) scene.player->hooks.setAutoTapper = [tapper] { tapper->SetAutoTapper(); };
    return tapper;
}

void AddFactions(Engine::Runtime& runtime, MainScene& scene) {
    const std::vector<FactionWorldData> worlds = LoadFactionWorlds();
    RegisterFactionWorlds(runtime, worlds);
    // Switched on by the start-up sequence; it loads the player's world when it first wakes.
    Engine::GameObject& object = runtime.CreateObject("FactionManager");
    object.SetActive(false);
    scene.factionManager = object.AddComponent<FactionManager>();
    for (const FactionWorldData& world : worlds) {
        Engine::GameObject& f =
            object.CreateChild(std::string(FactionManager::GetFactionName(world.faction)));
        f.SetActive(false);
        auto* faction = f.AddComponent<Faction>();
        faction->Type = world.faction;
        faction->sceneName = world.sceneName;
        scene.factionManager->Factions.push_back(faction);
        scene.factions.push_back(faction);
    }
}

} // namespace

MainScene BuildMainScene(Engine::Runtime& runtime) {
    MainScene scene;
    Engine::Runtime::BuildScope build(runtime);
    // The record first: every manager reads it when it wakes.
    scene.player = runtime.CreateObject("Player").AddComponent<Player>();
    scene.gameManager = runtime.CreateObject("GameManager").AddComponent<GameManager>();
    runtime.CreateObject("MainThreadExecutor").AddComponent<Engine::Utils::MainThreadExecutor>();

    scene.ui = UI::BuildInterface(runtime);
    UI::Interface& ui = scene.ui;
    UI::WindowsManager& windows = *ui.windows;

    auto& buildings = UI::AddWindow<UI::Windows::BuildingsWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildBuildingsWindow(parent); },
        true, ui.taskbar->buildingBtn);
    windows.buildingWnd = &buildings;
    scene.buildingsWindow = &buildings;

    auto buyCountButton = UI::Prefabs::BuildBuyCountTaskButton(*ui.taskbar->buildingBtn->Parent());
    Engine::Text* buyCountText = buyCountButton.text;
    auto& buyCount = UI::AddWindow<UI::Windows::BuyCountWindow>(
        ui,
        [buyCountText](Engine::GameObject & parent) -> auto& {
            return UI::Prefabs::BuildBuyCountWindow(parent, buyCountText);
        },
        true, buyCountButton.button);
    windows.buyCountWnd = &buyCount;
    scene.buyCountWindow = &buyCount;

    // The faction choice and the welcome back are not game windows: opening another never
    // closes them.
    auto& factionSelect = UI::AddWindow<UI::Windows::FactionSelectWindow>(
        ui,
        [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildFactionSelectWindow(parent); },
        false);
    factionSelect.loadWnd = ui.loadingWindow;
    windows.factionSelectWnd = &factionSelect;
    scene.factionSelectWindow = &factionSelect;

    auto& welcome = UI::AddWindow<UI::Windows::WelcomeAgainWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildWelcomeAgainWindow(parent); },
        false);
    windows.welcomeAgainWnd = &welcome;
    scene.welcomeAgainWindow = &welcome;

    // The advert panel goes above every window that asks for adverts.
    scene.adRequestWindow = &UI::Prefabs::BuildAdRequestWindow(windows.Object());
    windows.adRequestWnd = &scene.adRequestWindow->Object();
    welcome.requestWindow = scene.adRequestWindow;

    // The privacy dialog can be shown again from the settings, above the credits.
    {
        Engine::GameObject& settings = ui.settingsWindow->Object();
        Engine::Button& privacy = UI::Prefabs::MakeButton(settings, "privacyButton", "Privacy", "toggle");
        if (Engine::GameObject* credits = settings.Find("credits"))
            privacy.Object().SetSiblingIndex(credits->SiblingIndex());
        auto* consent = privacy.Object().AddComponent<PrivacyConsent>();
        privacy.AddListener([consent] { consent->ShowConsent(); });
    }

    scene.autoTapper = AddAutoTapper(scene);
    AddFactions(runtime, scene);

    // Last, so that everything it starts exists. The tutorial wakes among the managers; its lessons
    // join with their scripts (until then every task-bar button shows).
    Engine::GameObject& loader = runtime.CreateObject("LoadManager");
    scene.loadManager = loader.AddComponent<LoadManager>();
    scene.loadManager->FactionObject = &scene.factionManager->Object();
    scene.loadManager->loadWnd = ui.loadingWindow;
    scene.loadManager->audioControl = ui.audio;
    ui.tutorialManager->Object().SetActive(false);
    scene.loadManager->ManagersToLoad.push_back(&ui.tutorialManager->Object());
    return scene;
}

} // namespace Game
