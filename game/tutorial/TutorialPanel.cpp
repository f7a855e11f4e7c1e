/*
 * Shows one text at a time. The setters store their follow-up action and go through
 * SetDescription, which drops the running text, resets the panel and starts the Typing routine.
 * When the last character is out, EndOfTyping decides by mode about the blocker, the buttons and
 * the action; ClosePanel later reads the same mode from currentState.
 */
#include "game/tutorial/TutorialPanel.hpp"

#include "engine/Utf8.hpp"

void TutorialPanel::Awake() {
    defaultPosition = Object().Position();
}

void TutorialPanel::StopTyping() {
    if (_typing.Valid()) StopRoutine(_typing);
    _typing = {};
    _typingActive = false;
}

void TutorialPanel::SetDescription(std::string_view text, TutoralPanelStates state) {
    StopTyping();
    if (clickBlocker) clickBlocker->SetActive(true);
    if (buttonBar) buttonBar->SetActive(false);
    _shown.clear();
    if (description) description->SetText("");
    destDescription.assign(text);
    currentState = state;
    Object().SetActive(true);
    // Under an inactive parent the panel is still not active, so no typing starts and no ending
    // runs.
    if (!Object().ActiveInHierarchy()) return;
    _typingActive = true;
    _typing = StartRoutine(Typing(destDescription, state));
}

void TutorialPanel::SetInformation(std::string_view text) {
    SetDescription(text, TutoralPanelStates::Information);
}

void TutorialPanel::SetNextInfo(std::string_view text, std::function<void()> buttonAction) {
    NextInfoAction = std::move(buttonAction);
    SetDescription(text, TutoralPanelStates::NextInfo);
}

void TutorialPanel::SetWaitForAction(std::string_view text, std::function<void()> actionAfterDescriptionEnd) {
    WaitForActionAction = std::move(actionAfterDescriptionEnd);
    SetDescription(text, TutoralPanelStates::WaitForAction);
}

// The text is taken by value so that the routine owns it across its waits, whatever happens to
// destDescription.
Engine::Routine TutorialPanel::Typing(std::string text, TutoralPanelStates state) {
    // Even an empty text ends after a wait: an ending that ran inside SetDescription would run the
    // caller's next step before the caller had set the progress for it.
    if (text.empty()) co_await Engine::WaitForSeconds{delay};
    for (std::size_t i = 0; i < text.size();) {
        // A character is never split; a stray byte counts as one.
        std::size_t n = Engine::Utf8SequenceLength(text, i);
        // With a length of 0 the index would stand still and the loop would never end.
        if (n == 0) n = 1;
        _shown.append(text, i, n);
        i += n;
        if (description) description->SetText(_shown);
        co_await Engine::WaitForSeconds{delay};
    }
    // Cleared before the ending, whose action may start a new text: that text must not stop the
    // routine it is called from, and its own handle must not be wiped afterwards.
    _typingActive = false;
    _typing = {};
    EndOfTyping(state);
}

void TutorialPanel::EndOfTyping(TutoralPanelStates state) {
    switch (state) {
    case TutoralPanelStates::WaitForAction: {
        if (clickBlocker) clickBlocker->SetActive(false);
        // A copy, because the action may set the next text and so replace the member while it
        // runs.
        auto action = WaitForActionAction;
        if (action) action();
        break;
    }
    case TutoralPanelStates::NextInfo:
        // The blocker stays: only the panel's button can be used.
        if (buttonBar) buttonBar->SetActive(true);
        break;
    case TutoralPanelStates::Information:
        if (buttonBar) buttonBar->SetActive(true);
        if (clickBlocker) clickBlocker->SetActive(false);
        break;
    }
}

void TutorialPanel::SetCenter() {
    if (centerPosition) Object().SetPosition(centerPosition->Position());
}

void TutorialPanel::ClosePanel() {
    if (currentState == TutoralPanelStates::NextInfo) {
        // Copied for the same reason: the action may call SetNextInfo.
        auto action = NextInfoAction;
        if (action) action();
        return;
    }
    Hide();
}

void TutorialPanel::Hide() {
    // Stopped first, so that no ending can run on a panel that has been put away.
    StopTyping();
    Object().SetPosition(defaultPosition);
    if (clickBlocker) clickBlocker->SetActive(false);
    if (buttonBar) buttonBar->SetActive(false);
    _shown.clear();
    if (description) description->SetText("");
    Object().SetActive(false);
}
