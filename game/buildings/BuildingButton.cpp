/*
 * Recolours and labels a building badge on request, holding no state of its own. Each setter skips
 * a widget that is not wired, so a badge with only some parts still works.
 */
#include "game/buildings/BuildingButton.hpp"

#include "game/numbers/MoneyParser.hpp"

namespace UI::Windows {

void BuildingButton::SetAvailable() {
    if (levelText) levelText->SetColor(availableTextColor);
    if (background) background->SetColor(availableColor);
    if (buttonImage) buttonImage->SetColor(availableBtnColor);
}

void BuildingButton::SetUnavailable() {
    if (levelText) levelText->SetColor(unavailableTextColor);
    // The background keeps its normal colour here, so this call also removes the highlight left by
    // SetActive.
    if (background) background->SetColor(availableColor);
    if (buttonImage) buttonImage->SetColor(unavailableBtnColor);
}

void BuildingButton::SetActive() {
    if (background) background->SetColor(activeColor);
}

void BuildingButton::SetDeactivate() {
    if (background) background->SetColor(availableColor);
}

void BuildingButton::SetLevel(const BigNumber& level) {
    if (levelText) levelText->SetText(level.ToString());
}

} // namespace UI::Windows
