#include <algorithm>

#include "engine/Trackable.hpp"
#include "game/saves/SavesPrefabs.hpp"
#include "game/scene/Parts.hpp"
#include "game/tutorial/TutorialPanel.hpp"

namespace Game::Parts {

void AddSaves(Engine::Runtime&, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    auto& exportWindow = UI::AddWindow<UI::Windows::ExportWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildExportWindow(parent); },
        true);
    auto& importWindow = UI::AddWindow<UI::Windows::ImportWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildImportWindow(parent); },
        true);
    auto& backupsWindow = UI::AddWindow<UI::Windows::BackupsWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildBackupsWindow(parent); },
        true);

    // They open from the settings, so they go just above them, and the question they ask above them.
    Engine::GameObject& settings = ui.settingsWindow->Object();
    const std::initializer_list<UI::UIWindow*> saveWindows{&backupsWindow, &importWindow, &exportWindow};
    for (UI::UIWindow* window : saveWindows)
        window->Object().SetSiblingIndex(settings.SiblingIndex() + 1);
    int last = 0;
    for (UI::UIWindow* window : saveWindows)
        last = std::max(last, window->Object().SiblingIndex());
    if (ui.askWindow && ui.askWindow->Object().SiblingIndex() < last)
        ui.askWindow->Object().SetSiblingIndex(last);
    // A damaged save starts a new game, and with it the lessons: the lesson's click blocker goes
    // right below these windows and their question, so a kept save restores at once.
    if (TutorialPanel* panel = scene.tutorial.panel; panel && panel->clickBlocker)
        panel->clickBlocker->SetParent(&ui.windows->Object(), settings.SiblingIndex() + 1);

    // In the settings, a block of its own after the sound switch.
    Engine::GameObject& block =
        UI::Prefabs::BuildSettingsSaves(settings, exportWindow, importWindow, backupsWindow);
    if (Engine::GameObject* reset = settings.Find("reset")) block.SetSiblingIndex(reset->SiblingIndex());

    // Above every window, the loading screen included: a damaged save is told at once.
    UI::SaveNotices* notices = nullptr;
    {
        Engine::Runtime::BuildScope build(ui.root->GetRuntime());
        notices = &UI::Prefabs::BuildSaveNotices(*ui.root, exportWindow, backupsWindow);
        if (Engine::GameObject* audio = ui.root->Find("AudioControl"))
            notices->Object().SetSiblingIndex(audio->SiblingIndex());
    }
    Engine::Weak<UI::SaveNotices> weak(notices);
    scene.player->hooks.saveStateChanged = [weak] {
        if (UI::SaveNotices* n = weak.Get()) n->Refresh();
    };
}

} // namespace Game::Parts
