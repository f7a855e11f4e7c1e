#include "game/tutorial/TutorialManager.hpp"

#include <memory>
#include <set>
#include <string>

#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "game/player/Player.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/ui/LoadingWindow.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

void TutorialManager::OnAwake() {
    Instance(); // known from now on to the hooks, which never make a manager of their own
}

TutorialState* TutorialManager::GetState(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tutorialStateList.size()) return nullptr;
    return tutorialStateList[static_cast<std::size_t>(index)];
}

void TutorialManager::Update() {
    // A development shortcut; letters typed into a text field are not game keys.
    if (!Engine::Input::GetKeyDown("u") || Engine::Input::IsTextInputFocused()) return;
    Engine::IDevice* device = GetRuntime().GetServices().device;
    if (device && device->IsDevelopmentBuild()) EndTutorial();
}

void TutorialManager::RefreshInterface() {
    if (hooks.setInterfaceBasedOnTutorialComplete) hooks.setInterfaceBasedOnTutorialComplete();
}

void TutorialManager::EndTutorial() {
    for (TutorialState* state : tutorialStateList)
        if (state) state->CompleteState(false);
    RefreshInterface();
    if (Player* player = Player::Instance()) player->Save();
    if (tutPanel) tutPanel->Hide();
    for (TutorialState* state : tutorialStateList)
        if (state) state->HideHelpArrows();
}

void TutorialManager::SetTutorialCompleteIfStarted() {
    _halfDone.assign(tutorialStateList.size(), false);
    // The faction lesson has begun before any faction can be chosen, so a record with a faction and
    // no lesson begun was written before the lessons existed: that player has learnt the game.
    Player* player = Player::Instance();
    bool noneBegun = player && player->Data.Faction != FactionType::None;
    for (TutorialState* state : tutorialStateList)
        noneBegun = noneBegun && state && state->GetProgress() == 0;
    if (noneBegun && !tutorialStateList.empty()) {
        Engine::Log::Info("The record has a faction and no lesson begun: the lessons count as done.");
        for (TutorialState* state : tutorialStateList)
            state->CompleteState(false);
        RefreshInterface();
        return;
    }
    for (std::size_t i = 0; i < tutorialStateList.size(); ++i) {
        TutorialState* state = tutorialStateList[i];
        if (!state) continue;
        const int progress = state->GetProgress();
        if (progress > 0 && progress < TutorialState::Complete) {
            state->SetProgress(0);
            _halfDone[i] = true;
        }
        RefreshInterface();
    }
    // A text shown now would be typed behind the loading window: the lessons go on once it is gone.
    UI::UserInterface* ui = UI::UserInterface::Existing();
    UI::UIWindow* loading = ui && ui->wndMgr ? ui->wndMgr->loadWnd : nullptr;
    if (!loading || loading->GetState() == UI::UIWindow::State::Closed) {
        ResumeAfterLoading();
        return;
    }
    if (_waitingForLoading) return;
    _waitingForLoading = true;
    Engine::Weak<TutorialManager> self(this);
    auto key = std::make_shared<int>(0);
    *key = loading->OnWindowKill.Add([self, loading, key] {
        loading->OnWindowKill.Remove(*key);
        // A window closed by the game's end is no end of loading.
        TutorialManager* manager = self.Get();
        if (manager && !manager->IsDestroyed() && !loading->IsDestroyed()) {
            manager->_waitingForLoading = false;
            manager->ResumeAfterLoading();
        }
    });
}

void TutorialManager::ResumeAfterLoading() {
    Player* player = Player::Instance();
    if (!player) return;
    if (player->Data.Faction == FactionType::None) {
        // The faction window begins its lesson when it opens, which can come before loading ends:
        // the lesson set back to 0 above begins again while the window is there.
        UI::UserInterface* ui = UI::UserInterface::Existing();
        UI::UIWindow* factions = ui && ui->wndMgr ? ui->wndMgr->factionSelectWnd : nullptr;
        TutorialState* choice = GetState(FactionChoiceState);
        if (choice && choice->GetProgress() == 0 && factions &&
            factions->GetState() != UI::UIWindow::State::Closed)
            choice->PerformNextAction();
        return;
    }
    // The faction is chosen: the faction lesson is over, whatever the reload got to.
    if (TutorialState* choice = GetState(FactionChoiceState); choice && !choice->IsStateComplete())
        choice->ResumeAfterLoading();
    // The first lesson starts only from the faction reload, so nothing else would start it again.
    if (TutorialState* first = GetState(0); first && !first->IsStateComplete()) {
        first->ResumeAfterLoading();
        return;
    }
    // One lesson at a time: a second text would cut the first one short.
    for (std::size_t i = 1; i < _halfDone.size(); ++i) {
        if (static_cast<int>(i) == FactionChoiceState || !_halfDone[i]) continue;
        if (TutorialState* state = GetState(static_cast<int>(i))) state->ResumeAfterLoading();
        return;
    }
}

int TutorialManager::CheckStates() const {
    int problems = 0;
    if (tutorialStateList.size() != static_cast<std::size_t>(StateCount)) {
        Engine::Log::Error("The tutorial has " + std::to_string(tutorialStateList.size()) +
                           " states; the game addresses exactly " + std::to_string(StateCount) + ".");
        ++problems;
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < tutorialStateList.size(); ++i) {
        const TutorialState* state = tutorialStateList[i];
        std::string where = "Tutorial state " + std::to_string(i);
        if (!state) {
            Engine::Log::Error(where + " is missing.");
            ++problems;
        } else if (state->stateProgressFlag.empty()) {
            Engine::Log::Error(where + " has no progress flag name.");
            ++problems;
        } else if (!names.insert(state->stateProgressFlag).second) {
            Engine::Log::Error(where + " shares its progress flag '" + state->stateProgressFlag +
                               "' with another state.");
            ++problems;
        }
    }
    return problems;
}
