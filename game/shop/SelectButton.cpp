/*
 * One option button: a click hands its index to the action its owner set, and availability changes
 * the button and both text colours together.
 */
#include "game/shop/SelectButton.hpp"

namespace UI::Windows {

void SelectButton::Awake() {
    if (Button) Button->AddListener([this] { OnButtonClick(); });
}

void SelectButton::SetAvailable() {
    if (Button) Button->SetInteractable(true);
    if (ButtonText) ButtonText->SetColor(availableText);
    if (PriceText) PriceText->SetColor(availableText);
}

void SelectButton::SetUnavailable() {
    if (Button) Button->SetInteractable(false);
    if (ButtonText) ButtonText->SetColor(unavailableText);
    if (PriceText) PriceText->SetColor(unavailableText);
}

void SelectButton::OnButtonClick() {
    // The action is looked up at the click, so it may be set after the button woke.
    if (clickAction) clickAction(selectIdx);
}

} // namespace UI::Windows
