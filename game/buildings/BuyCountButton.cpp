/*
 * Shows one batch size and passes its click on. The window that makes the button sets idx and
 * registers the action; a click then hands idx back, so one handler can serve several buttons.
 */
#include "game/buildings/BuyCountButton.hpp"

#include "engine/GameObject.hpp"

namespace UI::Windows {

void BuyCountButton::SetAvailable() {
    if (countText) countText->SetColor(availableColor);
    if (button) button->SetInteractable(true);
}

void BuyCountButton::SetUnavailable() {
    if (countText) countText->SetColor(unavailableColor);
    if (button) button->SetInteractable(false);
}

void BuyCountButton::SetSelected(bool selected) {
    // Undoes an earlier SetUnavailable first; the selected look is then only a class and an
    // attribute on top.
    SetAvailable();
    Object().SetClass("selected", selected);
    // Read out as a pressed toggle, not only shown as one.
    Object().SetAttr("pressed", selected ? "true" : "false");
}

void BuyCountButton::SetText(const BigNumber& number) {
    SetText("Buy " + number.ToString());
}

void BuyCountButton::SetText(std::string_view text) {
    if (countText) countText->SetText(text);
}

void BuyCountButton::OnButtonClick() {
    // Calling an empty std::function throws, so a click before RegisterEvent is ignored.
    if (clickAction) clickAction(idx);
}

} // namespace UI::Windows
