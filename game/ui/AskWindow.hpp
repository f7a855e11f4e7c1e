#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Events/Events.hpp"
#include "engine/UI/Text.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The yes/no question. Accepting runs the registered action; declining is the close button.
// Questions arrive through WindowsManager::CreateAskWindow.
class AskWindow : public UIWindow {
public:
    Engine::Text* description = nullptr;
    std::string defaultDescription;
    std::function<void()> acceptEvent;
    Engine::Events::ActionOne acceptEventOneParam;
    std::any acceptParamOne;

    // Bound to the accept button. Acts only while the window is fully open: a tap during the
    // close animation of a declined question must not run it.
    void OnAcceptButton();

    // Each form clears the other's action and argument.
    void RegisterAcceptEvent(std::function<void()> action);
    void RegisterAcceptEvent(Engine::Events::ActionOne action, std::any param);
    void ResetAcceptEvents();
    void SetQuestion(std::string_view question);
    void SetDefaultQuestion();

    bool HasPendingAction() const {
        return static_cast<bool>(acceptEvent) || static_cast<bool>(acceptEventOneParam);
    }

protected:
    void OnAwake() override;
};

} // namespace UI::Windows
