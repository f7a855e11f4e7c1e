#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"

// One lesson of the tutorial: a numbered list of actions. Its progress lives in a player flag, so
// it survives restarts and soul resets: 0 not started (flag absent), 1 .. n-1 the next action to
// perform, 100 and up complete.
class TutorialState : public Engine::Component {
public:
    static constexpr int Complete = 100;

    std::string stateProgressFlag;
    std::vector<std::function<void()>> StateActionList;
    // The help arrows this lesson may show; ending the tutorial hides them.
    std::vector<Engine::GameObject*> helpArrows;

    int GetProgress() const;
    void SetProgress(int progress);
    bool IsStateComplete() const { return GetProgress() >= Complete; }
    void CompleteState(bool saveFile);
    // Runs the action for the current progress, if there is one. Each action sets the progress
    // for the step after it.
    void PerformNextAction();
    void RegisterTutorialAction(std::function<void()> action);
    void HideHelpArrows();
    // At the end of a loading that found a faction chosen, for a lesson that was under way (or, for
    // the first lesson, not yet done): it goes on from its first action, since the event that
    // started it may never come again.
    virtual void ResumeAfterLoading() { PerformNextAction(); }
    // Whether this build has what the lesson needs to start (a script needs its windows).
    virtual bool CanRun() const { return true; }

protected:
    // Appends the lesson's actions in order; called once when the object first becomes active.
    virtual void RegisterActions() {}
    void Awake() override { RegisterActions(); }
};
