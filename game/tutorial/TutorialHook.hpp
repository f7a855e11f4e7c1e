#pragma once

// The one way game code talks to the tutorial. Every call is safe without a tutorial manager,
// with an index out of the list, or with a state whose actions are not registered yet: it then
// does nothing and reads as "not started".
class TutorialHook {
public:
    // Reports an event: the state at stateIndex performs its next action when its progress is
    // exactly waitsFor. True when the progress matched (the state then ran the action for it, if
    // it has one).
    static bool Report(int stateIndex, int waitsFor);
    // Performs the state's next action without comparing (the faction reload starting lesson 0).
    // True when the state exists.
    static bool Perform(int stateIndex);
    // The state's progress; -1 when there is no such state, which never matches and is never
    // complete.
    static int Progress(int stateIndex);
    static bool IsComplete(int stateIndex);
    // The state exists and can start in this build (false: it never will, or there is none).
    static bool CanRun(int stateIndex);
};
