#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Text.hpp"
#include "game/tutorial/TutoralPanelStates.hpp"

// The one text panel of the tutorial. It types its text a character at a time behind a
// screen-wide click blocker, then ends as its mode says.
class TutorialPanel : public Engine::Component {
public:
    Engine::Text* description = nullptr;
    // The button row; its button calls ClosePanel.
    Engine::GameObject* buttonBar = nullptr;
    // Drawn above the windows and below the panel: while it is on, only the panel takes input.
    Engine::GameObject* clickBlocker = nullptr;
    // Where the panel was when it first became active (reference screen units).
    Engine::Vec2 defaultPosition{};
    Engine::GameObject* centerPosition = nullptr;
    std::string destDescription;
    float delay = 0.01f;
    TutoralPanelStates currentState = TutoralPanelStates::Information;
    std::function<void()> NextInfoAction;
    std::function<void()> WaitForActionAction;

    // A text in a mode. A text still being typed is dropped: one text shows and its ending runs
    // once.
    void SetDescription(std::string_view text, TutoralPanelStates state);
    void SetInformation(std::string_view text);
    void SetNextInfo(std::string_view text, std::function<void()> buttonAction);
    void SetWaitForAction(std::string_view text, std::function<void()> actionAfterDescriptionEnd);
    void SetCenter();
    // The panel's button.
    void ClosePanel();
    // Puts the panel away whatever its mode: typing stops, blocker and buttons off, position back.
    void Hide();
    bool IsTyping() const { return _typing.Valid() && _typingActive; }

protected:
    void Awake() override;

private:
    Engine::Routine Typing(std::string text, TutoralPanelStates state);
    void EndOfTyping(TutoralPanelStates state);
    void StopTyping();

    Engine::RoutineHandle _typing;
    bool _typingActive = false;
    std::string _shown;
};
