/*
 * Shows one unit as a row and passes presses of its buy button to the action its owner supplied.
 * Setting the properties fills in what stays fixed for the unit, then a refresh works out what
 * changes with play: the count owned, the offer and whether the gold covers it. The texts share
 * one buffer, which each setter overwrites before use.
 */
#include "game/army/UnitItem.hpp"

#include "game/army/Army.hpp"
#include "game/numbers/MoneyParser.hpp"
#include "game/numbers/MoneyText.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows {

void UnitItem::SetProperties(const Unit& unit, Engine::Events::ActionTwo buyAction) {
    // The row keeps its own copy, so later refreshes and presses do not depend on the caller's
    // unit.
    myUnit = unit;
    SetName(unit.Name);
    if (descriptionText) descriptionText->SetText(unit.Description);
    if (!unit.Icon.empty()) SetIcon(unit.Icon);
    // A level of one yields the figures for a single unit.
    for (UnitStats stat : AllUnitStats)
        SetStat(stat, unit.GetUnitStat(BigNumber::one, stat));
    if (buyButton) {
        // Without this, setting the row up twice would make one press run two actions.
        buyButton->RemoveAllListeners();
        buyButton->AddListener([this, action = std::move(buyAction)] {
            if (action) action(std::any(myUnit), std::any(this));
        });
    }
    RefreshUnitItem();
}

void UnitItem::RefreshUnitItem() {
    const Player* player = Player::Instance();
    const BigNumber level = player ? Army::GetUnitLevel(*player, myUnit) : BigNumber::zero;
    const Unit::Offer offer = myUnit.GetOffer(level);
    // Gold exactly equal to the price still counts as enough. The same offer decides availability
    // and fills the label, so the two agree.
    if (player && player->GetCurrencyValue(CurrencyType::NormalCoin) < offer.price)
        SetUnavailable();
    else
        SetAvailable();
    SetLevel(level);
    SetOffer(offer);
}

void UnitItem::SetAvailable() {
    if (buyButton) buyButton->SetInteractable(true);
    if (priceText) priceText->SetColor(availableTextColor);
}

void UnitItem::SetUnavailable() {
    if (buyButton) buyButton->SetInteractable(false);
    if (priceText) priceText->SetColor(unavailableTextColor);
}

void UnitItem::SetName(std::string_view name) {
    if (nameText) nameText->SetText(name);
}

void UnitItem::SetIcon(std::string_view unitIcon) {
    if (icon) icon->SetSprite(unitIcon);
}

void UnitItem::SetLevel(const BigNumber& level) {
    if (!levelText) return;
    _buffer.assign("Level: ");
    MoneyParser::AppendTo(_buffer, level, "");
    levelText->SetText(_buffer);
}

void UnitItem::SetStat(UnitStats statType, const BigNumberSigned& value) {
    Engine::Text* text = statType == UnitStats::Strength     ? statStr
                         : statType == UnitStats::Rapidity   ? statRap
                         : statType == UnitStats::Greediness ? statGreed
                                                             : nullptr;
    // This return also guards the name lookup below: UnitStats::Max would index one past the last
    // name.
    if (!text) return;
    _buffer.assign(UnitStatNames[static_cast<std::size_t>(statType)]);
    _buffer.append(": ");
    if (value.Signed) _buffer.push_back('-');
    MoneyParser::AppendTo(_buffer, value.Value, "");
    text->SetText(_buffer);
}

void UnitItem::SetOffer(const Unit::Offer& offer) {
    if (!priceText) return;
    _buffer.clear();
    MoneyText::AppendPriceLabel(_buffer, "Buy", offer.count, offer.price);
    priceText->SetText(_buffer);
}

} // namespace UI::Windows
