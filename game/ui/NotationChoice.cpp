/*
 * Applies the picked money notation and keeps the marking of the buttons in step with it, both on
 * enabling and after a choice.
 */
#include "game/ui/NotationChoice.hpp"

#include "engine/GameObject.hpp"
#include "game/ui/NotationSetting.hpp"
#include "game/ui/UserInterface.hpp"

namespace UI {

void NotationChoice::OnEnable() {
    RefreshButtons();
}

void NotationChoice::Choose(MoneyNotation notation) {
    NotationSetting::Choose(GetRuntime(), notation);
    RefreshButtons();
    if (UserInterface* ui = UserInterface::Existing()) ui->RefreshNumberTexts();
}

void NotationChoice::RefreshButtons() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        // The button at index i stands for Order[i], and the mark follows the parser's current
        // notation rather than the stored one.
        const bool chosen = Order[i] == MoneyParser::GetNotation();
        buttons[i]->Object().SetClass("selected", chosen);
        buttons[i]->Object().SetAttr("pressed", chosen ? "true" : "false");
    }
}

} // namespace UI
