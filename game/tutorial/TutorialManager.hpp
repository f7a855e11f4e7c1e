#pragma once
#include <functional>
#include <vector>

#include "engine/Utils/Singleton.hpp"
#include "game/tutorial/TutorialPanel.hpp"
#include "game/tutorial/TutorialState.hpp"

// The tutorial's states, addressed by their position in the list:
//   0 taps, 1 buildings and upgrades, 2 achievements and shop, 3 spells, 4 units and expeditions,
//   5 artefacts, 6 soul and talents, 7 the faction choice.
class TutorialManager : public Engine::Utils::Singleton<TutorialManager> {
public:
    static constexpr int StateCount = 8;
    static constexpr int FactionChoiceState = 7;

    std::vector<TutorialState*> tutorialStateList;
    // The shared panel: ending the tutorial puts it away.
    TutorialPanel* tutPanel = nullptr;

    struct Hooks {
        // The task bar shows the buttons of the completed lessons.
        std::function<void()> setInterfaceBasedOnTutorialComplete;
    };
    Hooks hooks;

    // The state at that position, or nullptr when there is none (yet).
    TutorialState* GetState(int index) const;

    // Completes every state, shows every button, writes the record, and puts away the panel, the
    // click blocker and every help arrow.
    void EndTutorial();
    // At the end of loading: a lesson left half-done starts again from its first action. When the
    // loading window has closed and a faction is chosen, the faction lesson is done, the first
    // lesson goes on if it is not done, and otherwise the first lesson that was half-done goes on
    // (their starting events may never come again: the first lesson's is the faction choice). A
    // record with a faction and no lesson begun predates the lessons: they all count as done.
    void SetTutorialCompleteIfStarted();

    // Empty or repeated flag names, and a list that is not the eight states: one error each.
    int CheckStates() const;

protected:
    void OnAwake() override;
    void Update() override;
    // Update only reacts to a key, and a skipped frame has none.
    int QuietFrames(float, int limit) const override { return limit; }

private:
    void RefreshInterface();
    void ResumeAfterLoading();

    // Which lessons the end of loading found half-done, by position.
    std::vector<bool> _halfDone;
    bool _waitingForLoading = false;
};
