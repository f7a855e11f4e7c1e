#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Trackable.hpp"
#include "game/tutorial/TutorialPanel.hpp"
#include "game/tutorial/TutorialState.hpp"

// The base of the eight lessons: the shared panel, the scene objects a lesson shows and hides (by
// the field names of data/tutorial.json), and the steps every action is made of. Each action
// changes its objects first and sets the progress last.
class TutorialScript : public TutorialState {
public:
    TutorialPanel* tutPanel = nullptr;
    std::map<std::string, Engine::Weak<Engine::GameObject>, std::less<>> objects;
    // The windows the lesson sends the player to, by object name.
    std::vector<std::string> windows;

    // Every window of windows is in this build of the interface.
    bool HasItsWindows() const;
    bool CanRun() const override { return HasItsWindows(); }

protected:
    // Registers the script's actions; the first one only acts when the lesson's windows exist.
    void Awake() override;

    void Show(std::string_view field) { SetObject(field, true); }
    void Hide(std::string_view field) { SetObject(field, false); }
    // Shows a text in a mode. NextInfo and WaitForAction go on with this lesson's next action
    // (after the button, or once typed).
    void Say(std::string_view key, TutoralPanelStates mode);
    void SetCenter();
    // Closes the window of the registry with that object name, when the build has it.
    static void CloseWindow(std::string_view windowName);
    // The step after action index: the progress it sets.
    void Advance(int action) { SetProgress(action + 1); }
    void Complete() { CompleteState(true); }

private:
    void SetObject(std::string_view field, bool active);
};
