/*
 * Keeps a talent card's look in step with its upgrade: availability, price coin, and the colours
 * of a learned talent.
 */
#include "game/upgrades/FactionUpgradeItem.hpp"

namespace UI::Windows {

void FactionUpgradeItem::RefreshFactionUpgradeItem() {
    if (!myUpgrade) return;
    // Availability is set only when RefreshUpgradeItem returns true; otherwise the look it left
    // stays.
    if (RefreshUpgradeItem(myUpgrade->PriceCurrency())) {
        if (myUpgrade->CanObtain())
            SetAvailable();
        else
            SetUnavailable();
    }
}

void FactionUpgradeItem::SetCurrencyIcon(FactionType faction) {
    const auto i = static_cast<std::size_t>(faction);
    // A faction value outside the array leaves the current icon unchanged.
    if (currencyIcon && i < currencyIconsByFactionType.size())
        currencyIcon->SetSprite(currencyIconsByFactionType[i]);
}

void FactionUpgradeItem::SetPurchasedFaction() {
    SetPurchased();
    MarkArrows(true);
    if (itemBackground) itemBackground->SetColor(Engine::Color::White());
    Object().SetClass("learned");
}

void FactionUpgradeItem::MarkArrows(bool active) {
    for (Engine::Image* arrow : arrowsToActivate)
        if (arrow) arrow->SetColor(active ? activeArrow : deactiveArrow);
}

} // namespace UI::Windows
