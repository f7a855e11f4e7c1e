#include "game/tutorial/TutorialManager.hpp"

#include <set>
#include <string>

#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "game/player/Player.hpp"
#include "game/tutorial/TutorialHook.hpp"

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
    for (TutorialState* state : tutorialStateList) {
        if (!state) continue;
        const int progress = state->GetProgress();
        if (progress > 0 && progress < TutorialState::Complete) state->SetProgress(0);
        RefreshInterface();
    }
    // The first lesson starts only from the faction reload; a restart during it (or during the
    // reload) would otherwise leave a player with a faction and no way to reach the buildings.
    Player* player = Player::Instance();
    TutorialState* first = GetState(0);
    if (player && first && player->Data.Faction != FactionType::None &&
        first->GetProgress() < TutorialState::Complete)
        first->PerformNextAction();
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
