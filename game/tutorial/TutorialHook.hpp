#pragma once

// The one way game code talks to the tutorial. Every call is safe without a tutorial manager,
// with an index out of the list, or with a state whose actions are not registered yet: it then
// does nothing and reads as "not started".
class TutorialHook {
public:
    // Reports an event: the state at stateIndex performs its next action when its progress is
    // exactly waitsFor. True when it did.
    static bool Report(int stateIndex, int waitsFor);
    // Performs the state's next action without comparing (the faction reload starting lesson 0).
    static bool Perform(int stateIndex);
    // The state's progress; -1 when there is no such state, which never matches and is never
    // complete.
    static int Progress(int stateIndex);
    static bool IsComplete(int stateIndex);
};
