#include "game/ui/AdRequestWindow.hpp"

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"

namespace {
Engine::IAdverts* Adverts(Engine::Component& c) {
    return c.GetRuntime().GetServices().adverts;
}
} // namespace

void AdRequestWindow::StartRequesting(std::function<void()> action) {
    if (cannotRequestText) cannotRequestText->SetActive(false);
    if (requestText) requestText->Object().SetActive(true);
    requestAnimTimer = 0;
    requestTimer = 0;
    Object().SetActive(true);
    successAction = std::move(action);
    isRequesting = true;
    Engine::IAdverts* adverts = Adverts(*this);
    if (!adverts) {
        Engine::Log::Error("AdRequestWindow: no advert service");
        StopRequesting();
        return;
    }
    adverts->Load();
    // A new request replaces the ready check of an earlier one, so one request shows one advert.
    StopRoutine(_readyCheck);
    _readyCheck = StartRoutine(ReadyCheck());
}

Engine::Routine AdRequestWindow::ReadyCheck() {
    co_await Engine::WaitForSeconds{ReadyCheckDelay};
    // Until the request is given up (requestDelay, or the player cancels).
    while (isRequesting) {
        Engine::IAdverts* adverts = Adverts(*this);
        if (adverts && adverts->IsReady()) {
            ShowAdvert();
            co_return;
        }
        co_await Engine::WaitForSeconds{ReadyCheckInterval};
    }
}

void AdRequestWindow::ShowAdvert() {
    _showing = true;
    Engine::Weak<AdRequestWindow> self(this);
    const std::uint64_t listening = _listening;
    Adverts(*this)->Show([self, listening](Engine::IAdverts::Result result) {
        AdRequestWindow* panel = self.Get();
        // The panel's handlers are gone once it was hidden: a late result changes nothing.
        if (!panel || panel->_listening != listening || !panel->IsActiveAndEnabled()) return;
        switch (result) {
        case Engine::IAdverts::Result::Completed:
            panel->RewardedAdCompletedHandler();
            break;
        case Engine::IAdverts::Result::Skipped:
            panel->RewardedAdSkippedHandler();
            break;
        case Engine::IAdverts::Result::Failed:
            panel->_showing = false;
            panel->StopRequesting();
            break;
        }
    });
}

void AdRequestWindow::StopRequesting() {
    if (cannotRequestText) cannotRequestText->SetActive(true);
    if (requestText) requestText->Object().SetActive(false);
    requestTimer = 0;
    requestAnimTimer = 0;
    isRequesting = false;
}

void AdRequestWindow::CloseWindow() {
    StopRequesting();
    successAction = nullptr;
    Object().SetActive(false);
}

void AdRequestWindow::RewardedAdCompletedHandler() {
    // Only the advert on screen pays, once: a second or stray completion finds nothing to run.
    if (!_showing) return;
    _showing = false;
    std::function<void()> action = std::move(successAction);
    successAction = nullptr;
    if (action) action();
    CloseWindow();
}

void AdRequestWindow::RewardedAdSkippedHandler() {
    _showing = false;
    CloseWindow();
}

void AdRequestWindow::OnEnable() {
    ++_listening;
}

void AdRequestWindow::OnDisable() {
    ++_listening;
    _showing = false;
}

void AdRequestWindow::Update() {
    if (!isRequesting) return;
    const float dt = GetRuntime().DeltaTime();
    requestAnimTimer += dt;
    // An advert on screen is no longer a request that can time out.
    if (!_showing) requestTimer += dt;
    if (requestAnimTimer >= requestAnimDelay) {
        requestAnimTimer = 0;
        ++requestAnimDot;
        if (requestText) {
            if (requestAnimDot < 4)
                requestText->SetText(requestText->GetText() + ".");
            else
                requestText->SetText(RequestText);
        }
        if (requestAnimDot >= 4) requestAnimDot = 0;
    }
    if (!_showing && requestTimer >= requestDelay) StopRequesting();
}
