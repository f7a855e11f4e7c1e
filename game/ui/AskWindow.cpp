#include "game/ui/AskWindow.hpp"

namespace UI::Windows {

void AskWindow::OnAwake() {
    OnWindowKill.Add([this] { SetDefaultQuestion(); });
    // Closing by any way (the close button, or after an accept) forgets the question's action.
    OnWindowClose.Add([this] { ResetAcceptEvents(); });
}

void AskWindow::OnAcceptButton() {
    if (GetState() != State::Open) return;
    // Moved out first: the action may ask a new question or close windows, and must run once.
    auto action = std::move(acceptEvent);
    auto actionOne = std::move(acceptEventOneParam);
    auto param = std::move(acceptParamOne);
    ResetAcceptEvents();
    if (action) action();
    if (actionOne) actionOne(param);
    CloseWindow();
}

void AskWindow::RegisterAcceptEvent(std::function<void()> action) {
    acceptEvent = std::move(action);
    acceptEventOneParam = nullptr;
    acceptParamOne.reset();
}

void AskWindow::RegisterAcceptEvent(Engine::Events::ActionOne action, std::any param) {
    acceptEvent = nullptr;
    acceptEventOneParam = std::move(action);
    acceptParamOne = std::move(param);
}

void AskWindow::ResetAcceptEvents() {
    acceptEvent = nullptr;
    acceptEventOneParam = nullptr;
    acceptParamOne.reset();
}

void AskWindow::SetQuestion(std::string_view question) {
    if (description) description->SetText(question);
}

void AskWindow::SetDefaultQuestion() {
    SetQuestion(defaultDescription);
}

} // namespace UI::Windows
