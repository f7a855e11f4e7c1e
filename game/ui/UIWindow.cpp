#include "game/ui/UIWindow.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI {

std::string UIWindow::MissingAnimationMessage(const std::string& windowName) {
    return windowName +
           " uses UIWindow class and it doesn't have animationHandler reference set! Visual bugs may occur.";
}

bool UIWindow::CheckRequiredParts() {
    if (animationHandler) return true;
    if (!_reportedMissingParts) {
        _reportedMissingParts = true;
        Engine::Log::Error(MissingAnimationMessage(Object().Name()));
    }
    return false;
}

void UIWindow::RegisterEvent() {
    Engine::Log::Info(Object().Name() + ": register event.");
}

void UIWindow::Awake() {
    // One logging handler per event, so no event is ever empty.
    OnWindowOpen.Add([this] { RegisterEvent(); });
    OnWindowClose.Add([this] { RegisterEvent(); });
    OnWindowKill.Add([this] { RegisterEvent(); });
    OnAwake();
}

void UIWindow::Start() {
    CheckRequiredParts();
    if (closeButton) closeButton->AddListener([this] { CloseWindow(); });
    OnStart();
}

UIWindow::State UIWindow::GetState() const {
    if (!Object().ActiveSelf()) return State::Closed;
    if (animationHasEnded) return State::Open;
    return _closing ? State::Closing : State::Opening;
}

float UIWindow::ClipLength(const char* clip) const {
    return animationHandler ? animationHandler->GetClipLength(clip) : 0.0f;
}

void UIWindow::PlayClip(const char* clip) {
    if (animationHandler) animationHandler->Play(clip);
}

void UIWindow::ToggleWindow() {
    if (Object().ActiveSelf())
        CloseWindow();
    else
        OpenWindow();
}

void UIWindow::OpenWindow() {
    if (Object().ActiveSelf() || !animationHasEnded) return;
    if (closeOtherWindows) {
        UserInterface* ui = UserInterface::Existing();
        if (ui && ui->wndMgr && ui->wndMgr->IsAnyWindowOpened()) ui->wndMgr->HideAllWindows();
    }
    // The first activation creates the window (Awake), so its own handlers are in place below.
    Object().SetActive(true);
    if (!Object().ActiveInHierarchy()) return; // under a hidden parent: nothing can play
    _closing = false;
    Sounds::Play(openSound);
    OnWindowOpen.Invoke();
    animationHasEnded = false;
    PlayClip("OpenWindow");
    StartRoutine(EndAnimation(ClipLength("OpenWindow")));
}

void UIWindow::CloseWindow() {
    if (!Object().ActiveSelf() || !animationHasEnded) return;
    if (!Object().ActiveInHierarchy()) return; // a hidden window cannot run its close clip
    OnWindowClose.Invoke();
    animationHasEnded = false;
    _closing = true;
    StartRoutine(KillWindow(ClipLength("CloseWindow")));
    PlayClip("CloseWindow");
}

Engine::Routine UIWindow::EndAnimation(float animDuration) {
    co_await Engine::WaitForSeconds{animDuration};
    animationHasEnded = true;
}

Engine::Routine UIWindow::KillWindow(float animDuration) {
    co_await Engine::WaitForSeconds{animDuration};
    FinishClosing();
}

void UIWindow::FinishClosing() {
    _closing = false;
    OnWindowKill.Invoke();
    Object().SetActive(false);
    animationHasEnded = true;
}

void UIWindow::OnDisable() {
    // A deactivation (of this window or a parent) stops the transition routines: finish the
    // transition here, so the window never stays half-open or half-closed.
    if (animationHasEnded) return;
    if (_closing)
        FinishClosing();
    else
        animationHasEnded = true;
}

} // namespace UI
