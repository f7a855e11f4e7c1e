/*
 * Runs a lesson as a list of actions indexed by a number kept in a player flag. The lesson object
 * holds no copy of that number, so each read and write goes to the current player; without one,
 * progress reads as 0 and writes are dropped.
 */
#include "game/tutorial/TutorialState.hpp"

#include "game/player/Player.hpp"

int TutorialState::GetProgress() const {
    Player* player = Player::Instance();
    if (!player) return 0;
    return BigNumber::GetInt(player->GetFlag(stateProgressFlag));
}

void TutorialState::SetProgress(int progress) {
    Player* player = Player::Instance();
    if (!player) return;
    // Zero or less removes the flag.
    player->SetFlag(stateProgressFlag, progress > 0 ? BigNumber::From(progress) : BigNumber::zero, true);
}

void TutorialState::CompleteState(bool saveFile) {
    // The flag is set before the save so that the saved data includes the completion.
    SetProgress(Complete);
    if (saveFile)
        if (Player* player = Player::Instance()) player->Save();
}

void TutorialState::PerformNextAction() {
    const int progress = GetProgress();
    // With four actions, progress 0 to 3 runs one; 4, or 100 for a complete lesson, does nothing.
    if (progress < 0 || static_cast<std::size_t>(progress) >= StateActionList.size()) return;
    // A copy: the action may register or replace actions while it runs.
    auto action = StateActionList[static_cast<std::size_t>(progress)];
    if (action) action();
}

void TutorialState::RegisterTutorialAction(std::function<void()> action) {
    StateActionList.push_back(std::move(action));
}

void TutorialState::HideHelpArrows() {
    for (Engine::GameObject* arrow : helpArrows)
        if (arrow) arrow->SetActive(false);
}
