#include "game/buildings/BuyCountButton.hpp"

namespace UI::Windows {

void BuyCountButton::SetAvailable() {
    if (countText) countText->SetColor(availableColor);
    if (button) button->SetInteractable(true);
}

void BuyCountButton::SetUnavailable() {
    if (countText) countText->SetColor(unavailableColor);
    if (button) button->SetInteractable(false);
}

void BuyCountButton::SetText(const BigNumber& number) {
    if (countText) countText->SetText("Buy " + number.ToString());
}

void BuyCountButton::OnButtonClick() {
    if (clickAction) clickAction(idx);
}

} // namespace UI::Windows
