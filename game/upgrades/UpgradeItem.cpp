/*
 * Fills one row of the upgrade window and switches its button between affordable, unaffordable and
 * bought. SetProperties has to come first, because it stores the upgrade that the price check and
 * the button's listener read later. The row buys nothing itself: a click hands the upgrade and the
 * row to the callback. A widget pointer that is null is skipped.
 */
#include "game/upgrades/UpgradeItem.hpp"

#include "game/numbers/MoneyParser.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows {

void UpgradeItem::SetProperties(const Upgrades::Upgrade& upgrade, Engine::Events::ActionTwo onBuyEvent) {
    myUpgrade = &upgrade;
    SetName(upgrade.GetName());
    if (upgradeDescriptionText) upgradeDescriptionText->SetText(upgrade.GetDescription());
    SetPrice(upgrade.Price.GetMoney());
    if (!upgrade.Icon.empty()) SetIcon(upgrade.Icon);
    if (buyButton) {
        // Without this, filling the row again would leave the earlier callback in place and one
        // click would run both.
        buyButton->RemoveAllListeners();
        buyButton->AddListener([this, action = std::move(onBuyEvent)] {
            if (action && myUpgrade) action(std::any(myUpgrade), std::any(this));
        });
    }
}

bool UpgradeItem::RefreshUpgradeItem(CurrencyType currency) {
    Player* player = Player::Instance();
    // The amount comes from the upgrade but the currency from the caller, who must pass the one it
    // is sold in.
    if (player && myUpgrade && player->HasEnoughCurrency(myUpgrade->Price.GetMoney(), currency)) {
        SetAvailable();
        return true;
    }
    SetUnavailable();
    return false;
}

void UpgradeItem::SetAvailable() {
    if (upgradeButtonImage) upgradeButtonImage->SetColor(availableButtonColor);
    if (upgradeButtonText) upgradeButtonText->SetColor(availableTextColor);
    if (buyButton) buyButton->SetInteractable(true);
}

void UpgradeItem::SetUnavailable() {
    if (upgradeButtonImage) upgradeButtonImage->SetColor(unavailableButtonColor);
    if (upgradeButtonText) upgradeButtonText->SetColor(unavailableTextColor);
    if (buyButton) buyButton->SetInteractable(false);
}

void UpgradeItem::SetPurchased() {
    SetUnavailable();
    // SetAvailable and SetUnavailable change only colours and clickability, so a later refresh
    // does not bring the hidden button or price back.
    if (buyButton) buyButton->Object().SetActive(false);
    if (upgradePriceText) upgradePriceText->Object().SetActive(false);
    if (costTextObject) costTextObject->SetActive(false);
}

void UpgradeItem::SetName(std::string_view name) {
    if (upgradeNameText) upgradeNameText->SetText(name);
}

void UpgradeItem::SetIcon(std::string_view icon) {
    if (upgradeIcon) upgradeIcon->SetSprite(icon);
}

void UpgradeItem::SetPrice(const BigNumber& price) {
    if (!upgradePriceText) return;
    _buffer.clear();
    MoneyParser::AppendTo(_buffer, price, "");
    // With an empty last argument the text may end in a space, which is dropped: "250 " becomes
    // "250".
    if (!_buffer.empty() && _buffer.back() == ' ') _buffer.pop_back();
    upgradePriceText->SetText(_buffer);
}

} // namespace UI::Windows
