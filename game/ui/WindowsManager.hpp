#pragma once
#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Events/Events.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI {

namespace Windows {
class AskWindow;
class LoadingWindow;
class SettingsWindow;
} // namespace Windows

// The registry of windows: one reference per window, set when the interface is built. Windows
// whose classes join the game later are held through their base until then; a null reference is
// a window that is not in this build of the interface.
class WindowsManager : public Engine::Component {
public:
    UIWindow* upgradeWnd = nullptr;
    UIWindow* buildingWnd = nullptr;
    UIWindow* unitWnd = nullptr;
    UIWindow* achievWnd = nullptr;
    UIWindow* artefactWnd = nullptr;
    UIWindow* shopWnd = nullptr;
    UIWindow* skillWnd = nullptr;
    UIWindow* soulWnd = nullptr;
    UIWindow* currencyWnd = nullptr;
    Windows::AskWindow* askWnd = nullptr;
    UIWindow* buyCountWnd = nullptr;
    UIWindow* factionSelectWnd = nullptr;
    UIWindow* welcomeAgainWnd = nullptr;
    // A panel, not a window.
    Engine::GameObject* adRequestWnd = nullptr;
    Windows::SettingsWindow* settingWnd = nullptr;
    Windows::LoadingWindow* loadWnd = nullptr;
    // The game windows: opening one with closeOtherWindows closes these. The ask and loading
    // windows are modal overlays and never members.
    std::vector<UIWindow*> gameWnds;

    // True while a game window is active or still animating.
    bool IsAnyWindowOpened() const;
    // CloseWindow on every game window in order; those not open ignore it.
    void HideAllWindows();

    // The one way to ask the player a yes/no question. Dropped while the ask window is showing.
    void CreateAskWindow(std::string_view question, std::function<void()> acceptEvent);
    void CreateAskWindow(std::string_view question, Engine::Events::ActionOne acceptEvent, std::any param);

    // Every registered window, game windows and overlays alike, each once.
    std::vector<UIWindow*> AllWindows() const;
    // Writes the missing-part error for every registered window (inactive ones too).
    int CheckWindows() const;
    // Escape: the window drawn on top closes as its close button would (an ask window's No). Nothing
    // when that window has no close button (loading, the faction choice), is still animating, or
    // sits under the tutorial's click blocker. True when a window closed.
    bool CloseTopWindow();

protected:
    void Update() override;
    // Update only reacts to the Escape key, and a skipped frame brings no keys.
    int QuietFrames(float, int limit) const override { return limit; }
};

} // namespace UI
