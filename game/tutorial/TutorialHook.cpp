/*
 * Finds a tutorial state by its position and passes a single question or action on to it. A
 * missing manager or state becomes false or -1 here, so callers need no null checks.
 */
#include "game/tutorial/TutorialHook.hpp"

#include "game/tutorial/TutorialManager.hpp"

namespace {
TutorialState* Find(int stateIndex) {
    TutorialManager* manager = TutorialManager::Existing();
    return manager ? manager->GetState(stateIndex) : nullptr;
}
} // namespace

bool TutorialHook::Report(int stateIndex, int waitsFor) {
    TutorialState* state = Find(stateIndex);
    // The exact match keeps a repeated or early event from advancing the lesson: at progress 3, an
    // event waiting for 2 is ignored.
    if (!state || state->GetProgress() != waitsFor) return false;
    state->PerformNextAction();
    return true;
}

bool TutorialHook::Perform(int stateIndex) {
    TutorialState* state = Find(stateIndex);
    if (!state) return false;
    state->PerformNextAction();
    return true;
}

int TutorialHook::Progress(int stateIndex) {
    TutorialState* state = Find(stateIndex);
    return state ? state->GetProgress() : -1;
}

bool TutorialHook::IsComplete(int stateIndex) {
    TutorialState* state = Find(stateIndex);
    return state && state->IsStateComplete();
}

bool TutorialHook::CanRun(int stateIndex) {
    TutorialState* state = Find(stateIndex);
    return state && state->CanRun();
}
