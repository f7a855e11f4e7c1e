/*
 * Puts together the whole interface in one pass: bars, tap layer, framework windows and audio,
 * then the pointers between them. Objects are created in layer order, so moving a block changes
 * what covers what. The parts are built inside a BuildScope, and the windows are checked only
 * after it has ended and every reference is set.
 */
#include "game/ui/prefabs/Interface.hpp"

#include "game/ui/NotationSetting.hpp"
#include "game/ui/prefabs/BarPrefabs.hpp"
#include "game/ui/prefabs/NoticePrefabs.hpp"
#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/WindowPrefabs.hpp"

namespace UI {

Interface BuildInterface(Engine::Runtime& runtime, InterfaceOptions options) {
    Interface ui;
    // Every amount from the first one on is written in the player's notation.
    NotationSetting::Load(runtime);
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& root = runtime.CreateObject("UI");
        root.SetClass("ui");
        ui.root = &root;
        ui.userInterface = root.AddComponent<UserInterface>();

        Engine::GameObject& shower = root.CreateChild("screenShower");
        shower.SetClass("tap-layer");
        ui.screenShower = shower.AddComponent<OnScreenShower>();
        // The return type is spelled out because a lambda without it would return the object by
        // value, not by reference.
        ui.screenShower->earnTapMoneyTemplate = [](Engine::GameObject& parent) -> Engine::GameObject& {
            return Prefabs::BuildEarnTapMoney(parent);
        };
        ui.screenShower->normalCoinIcon = Prefabs::Sprites::Currency(CurrencyType::NormalCoin);

        auto top = Prefabs::BuildTopBar(root);
        ui.topbar = top.topbar;
        ui.currencies = top.currencies;
        ui.settingsButton = top.settingsButton;
        auto bottom = Prefabs::BuildTaskbar(root, ui.topbar);
        ui.taskbar = bottom.taskbar;
        ui.hideButtons = bottom.hideButtons;

        Engine::GameObject& windows = root.CreateChild("Windows");
        windows.SetClass("windows");
        ui.windows = windows.AddComponent<WindowsManager>();
        // The settings window is built before the other two because AddWindow inserts later
        // windows at its sibling index, which keeps them below all three.
        ui.settingsWindow = &Prefabs::BuildSettingsWindow(windows);
        ui.askWindow = &Prefabs::BuildAskWindow(windows);
        ui.loadingWindow = &Prefabs::BuildLoadingWindow(windows);
        // The builder leaves the window inactive; this shows it directly, without going through an
        // opening call.
        if (options.loadingShown) ui.loadingWindow->Object().SetActive(true);
        ui.windows->settingWnd = ui.settingsWindow;
        ui.windows->askWnd = ui.askWindow;
        ui.windows->loadWnd = ui.loadingWindow;
        // Only the settings window counts as a game window here; the ask and loading windows have
        // their own slots in the manager and stay out of this list.
        ui.windows->gameWnds.push_back(ui.settingsWindow);
        Windows::SettingsWindow* settings = ui.settingsWindow;
        ui.settingsButton->AddListener([settings] { settings->ToggleWindow(); });

        Engine::GameObject& audio = root.CreateChild("AudioControl");
        ui.audio = audio.AddComponent<AudioControl>();
        ui.audio->audio = runtime.GetServices().audio;

        ui.userInterface->wndMgr = ui.windows;
        ui.userInterface->taskbar = ui.taskbar;
        ui.userInterface->currencyUIHandler = ui.currencies;
        ui.userInterface->screenShower = ui.screenShower;
    }
    ui.windows->CheckWindows();
    return ui;
}

} // namespace UI
