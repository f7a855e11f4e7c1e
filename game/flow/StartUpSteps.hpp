#pragma once
#include <functional>

// The steps of the start-up sequence that belong to parts above the game's rules. The scene fills
// them when it builds the game; an empty step does nothing and the sequence keeps its waits.
struct StartUpSteps {
    // Asks for the privacy consent when it is needed and returns true; start then runs once, after
    // the answer. False: nothing to ask, the sequence starts at once.
    std::function<bool(std::function<void()> start)> askConsent;
    // The loading window's bar target, and the window closing at the end.
    std::function<void(float target)> setLoadingProgress;
    std::function<void()> closeLoading;
    // The music follows the record's sound setting.
    std::function<void()> applyAudioSetting;
    // After the managers, before the interface is refreshed: a faction reload that a closed game
    // left half-done puts back what it had not yet.
    std::function<void()> finishInterruptedReload;
    // After the managers: lessons left half-done start again.
    std::function<void()> restartHalfDoneLessons;
};
