/*
 * Flips a group of objects between shown and hidden, with buttonsShowed as the remembered state
 * and the label naming what the next press will do. Null entries are skipped.
 */
#include "game/ui/HideButtonsButton.hpp"

namespace UI {

void HideButtonsButton::ToggleButtonsShow() {
    if (buttonsShowed)
        HideButtons();
    else
        ShowButtons();
}

void HideButtonsButton::HideButtons() {
    buttonsShowed = false;
    if (buttonText) buttonText->SetText("Show Buttons");
    for (Engine::GameObject* o : hideObjects)
        if (o) o->SetActive(false);
}

void HideButtonsButton::ShowButtons() {
    buttonsShowed = true;
    if (buttonText) buttonText->SetText("Hide Buttons");
    for (Engine::GameObject* o : hideObjects)
        if (o) o->SetActive(true);
}

} // namespace UI
