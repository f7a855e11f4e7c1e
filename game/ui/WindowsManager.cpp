/*
 * Acts on the registered windows as a group: closes the game windows together, puts questions to
 * the ask window, checks required parts and turns Escape into a click on the topmost window's
 * close button. Window pointers may be null and are tested before use. Each UIWindow decides for
 * itself whether to accept a request, so one made during its animation is dropped.
 */
#include "game/ui/WindowsManager.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "game/ui/AskWindow.hpp"
#include "game/ui/LoadingWindow.hpp"
#include "game/ui/SettingsWindow.hpp"

namespace UI {

bool WindowsManager::IsAnyWindowOpened() const {
    for (UIWindow* w : gameWnds)
        if (w && (w->Object().ActiveSelf() || !w->animationHasEnded)) return true;
    return false;
}

void WindowsManager::HideAllWindows() {
    for (UIWindow* w : gameWnds)
        if (w) w->CloseWindow();
}

void WindowsManager::CreateAskWindow(std::string_view question, std::function<void()> acceptEvent) {
    // Tested before anything is set, so a question still on screen keeps its text and its accept
    // event.
    if (!askWnd || askWnd->Object().ActiveSelf()) return;
    askWnd->SetQuestion(question);
    askWnd->RegisterAcceptEvent(std::move(acceptEvent));
    askWnd->OpenWindow();
}

void WindowsManager::CreateAskWindow(std::string_view question, Engine::Events::ActionOne acceptEvent,
                                     std::any param) {
    if (!askWnd || askWnd->Object().ActiveSelf()) return;
    askWnd->SetQuestion(question);
    askWnd->RegisterAcceptEvent(std::move(acceptEvent), std::move(param));
    askWnd->OpenWindow();
}

std::vector<UIWindow*> WindowsManager::AllWindows() const {
    std::vector<UIWindow*> all;
    // A window can be both a named member and in gameWnds; the search keeps its first place only.
    auto add = [&all](UIWindow* w) {
        if (w && std::find(all.begin(), all.end(), w) == all.end()) all.push_back(w);
    };
    for (UIWindow* w : {upgradeWnd, buildingWnd, unitWnd, achievWnd, artefactWnd, shopWnd, skillWnd, soulWnd,
                        currencyWnd, static_cast<UIWindow*>(askWnd), buyCountWnd, factionSelectWnd,
                        welcomeAgainWnd, static_cast<UIWindow*>(settingWnd), static_cast<UIWindow*>(loadWnd)})
        add(w);
    for (UIWindow* w : gameWnds)
        add(w);
    return all;
}

void WindowsManager::Update() {
    if (Engine::Input::GetKeyDown("Escape")) CloseTopWindow();
}

bool WindowsManager::CloseTopWindow() {
    // Later children are drawn on top, so the walk runs backwards and the first visible child
    // decides.
    for (std::size_t i = Object().ChildCount(); i-- > 0;) {
        Engine::GameObject* child = Object().Child(i);
        if (!child || child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
        // Whatever is drawn on top has the key, a panel that is no window too.
        UIWindow* window = child->GetComponent<UIWindow>();
        if (!window || !window->IsOpen() || !window->closeButton) return false;
        Engine::Button* close = window->closeButton;
        if (!close->Object().ActiveInHierarchy() || !close->Interactable() ||
            GetRuntime().IsBlocked(close->Object()))
            return false;
        // A click runs all the button's listeners, which calling CloseWindow directly would
        // bypass.
        close->Click();
        return true;
    }
    return false;
}

int WindowsManager::CheckWindows() const {
    int missing = 0;
    // AllWindows leaves out null pointers, so none is tested here.
    for (UIWindow* w : AllWindows())
        if (!w->CheckRequiredParts()) ++missing;
    return missing;
}

} // namespace UI
