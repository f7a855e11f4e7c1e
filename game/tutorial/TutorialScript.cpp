/*
 * Supplies the steps the lessons are built from: texts on the shared panel, objects switched by
 * field name, windows closed by object name. A text in NextInfo or WaitForAction mode hands the
 * panel a callback that runs whichever action the stored progress points at, and that links one
 * action to the next.
 */
#include "game/tutorial/TutorialScript.hpp"

#include "engine/Log.hpp"
#include "game/tutorial/TutorialTexts.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace {

UI::UIWindow* FindWindow(std::string_view name) {
    UI::UserInterface* ui = UI::UserInterface::Existing();
    if (!ui || !ui->wndMgr) return nullptr;
    for (UI::UIWindow* window : ui->wndMgr->AllWindows())
        if (window && window->Object().Name() == name) return window;
    return nullptr;
}

} // namespace

bool TutorialScript::HasItsWindows() const {
    for (const std::string& name : windows)
        if (!FindWindow(name)) return false;
    return true;
}

void TutorialScript::Awake() {
    // The base call fills the list through RegisterActions, so it must come before the first
    // action is wrapped.
    TutorialState::Awake();
    if (StateActionList.empty()) return;
    // A lesson that would send the player to a window this build lacks never starts: its button
    // would open nothing and the panel would wait forever.
    auto first = std::move(StateActionList.front());
    StateActionList.front() = [this, first = std::move(first)] {
        if (!HasItsWindows()) {
            Engine::Log::Info(Object().Name() + " waits for its windows");
            // Leaves the progress at its old value, so a later call can try the first action
            // again.
            return;
        }
        first();
    };
}

void TutorialScript::Say(std::string_view key, TutoralPanelStates mode) {
    if (!tutPanel) return;
    // Weak, so a callback the panel still holds after the lesson is destroyed does nothing.
    Engine::Weak<TutorialScript> self(this);
    // Reads the progress when it fires, not when it is made: action 0 may call Say and then
    // Advance(0), and the callback runs action 1.
    auto next = [self] {
        if (TutorialScript* s = self.Get()) s->PerformNextAction();
    };
    if (mode == TutoralPanelStates::NextInfo) tutPanel->NextInfoAction = next;
    if (mode == TutoralPanelStates::WaitForAction) tutPanel->WaitForActionAction = next;
    tutPanel->SetDescription(TutorialTexts::Get().Text(key), mode);
}

void TutorialScript::SetCenter() {
    if (tutPanel) tutPanel->SetCenter();
}

void TutorialScript::CloseWindow(std::string_view windowName) {
    if (UI::UIWindow* window = FindWindow(windowName)) window->CloseWindow();
}

void TutorialScript::SetObject(std::string_view field, bool active) {
    auto it = objects.find(field);
    // An unknown field is skipped without a message, so a misspelt name in a lesson simply shows
    // or hides nothing.
    if (it == objects.end()) return;
    if (Engine::GameObject* o = it->second.Get()) o->SetActive(active);
}
