/*
 * Fills one building row from a copied building record and the player's current level and gold.
 * SetProperties stores the copy, binds the buy button and does a full refresh; later calls to
 * RefreshProperties or the lighter RefreshBuyButton read the level again, since the row does not
 * keep it. The label setters build their text in the shared _buffer, so each one starts by
 * overwriting or clearing it.
 */
#include "game/buildings/BuildingItem.hpp"

#include "engine/GameObject.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/numbers/MoneyParser.hpp"
#include "game/numbers/MoneyText.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows {

namespace {
using MoneyText::AppendShort;

// Without a player faction the income counts as zero, and the waiting time is worked out from
// that.
BigNumber Production() {
    Faction* faction = FactionManager::FindPlayerFaction();
    return faction ? faction->earnPerSecond : BigNumber::zero;
}
} // namespace

void BuildingItem::SetProperties(const Building& building, Engine::Events::ActionTwo buyAction) {
    myBuilding = building;
    SetName(building.Name);
    if (!building.icon.empty()) SetIcon(building.icon);
    if (buyButton) {
        // The old listener goes first: if SetProperties ran twice on a row, one click would
        // otherwise buy twice.
        buyButton->RemoveAllListeners();
        buyButton->AddListener([this, action = std::move(buyAction)] {
            // The receiver unpacks these with any_cast, which needs the exact types Building and
            // BuildingItem*. The building is read from the row at the click, not when the listener
            // is bound.
            if (action) action(std::any(myBuilding), std::any(this));
        });
    }
    RefreshProperties();
}

void BuildingItem::RefreshProperties() {
    const BigNumber level = PlayerBuildings::GetBuildingLevel(myBuilding.Id);
    SetLevel(level);
    SetEfficiency(myBuilding.GetEfficiency(level));
    RefreshBuyButton();
}

void BuildingItem::RefreshBuyButton() {
    const BigNumber level = PlayerBuildings::GetBuildingLevel(myBuilding.Id);
    const Building::Offer offer = myBuilding.GetOffer(level);
    SetOffer(offer);
    if (buildingGain) {
        _buffer.assign("+");
        // The gain covers the whole batch, not one level: at level 3 with a count of 10 it is the
        // efficiency on level 13 minus that on level 3.
        AppendShort(_buffer, myBuilding.GetEfficiencyOnLevel(level + offer.count) -
                                 myBuilding.GetEfficiencyOnLevel(level));
        _buffer.append("/s");
        buildingGain->SetText(_buffer);
    }
    Player* player = Player::Instance();
    const BigNumber gold = player ? player->GetCurrencyValue(CurrencyType::NormalCoin) : BigNumber::zero;
    // Gold equal to the price is enough. With no player the row counts as affordable, even though
    // gold is then zero.
    const bool affordable = !player || gold >= offer.price;
    if (affordable)
        SetAvailable();
    else
        SetUnavailable();
    if (affordTime) {
        // An empty text stands for "nothing to wait for" and also hides the label below, so an
        // affordable row shows no leftover time.
        const std::string wait =
            affordable ? std::string() : MoneyText::TimeToAfford(offer.price, gold, Production());
        affordTime->SetText(wait);
        affordTime->Object().SetActive(!wait.empty());
    }
}

void BuildingItem::SetAvailable() {
    if (buyButton) buyButton->SetInteractable(true);
    if (buildingPrice) buildingPrice->SetColor(availableTextColor);
}

void BuildingItem::SetUnavailable() {
    if (buyButton) buyButton->SetInteractable(false);
    if (buildingPrice) buildingPrice->SetColor(unavailableTextColor);
}

void BuildingItem::SetName(std::string_view name) {
    if (buildingName) buildingName->SetText(name);
}

void BuildingItem::SetIcon(std::string_view icon) {
    if (buildingIcon) buildingIcon->SetSprite(icon);
}

void BuildingItem::SetLevel(const BigNumber& level) {
    if (!buildingLevel) return;
    _buffer.assign("Level: ");
    // The level goes through MoneyParser with an empty last argument, unlike the amounts below,
    // which use AppendShort.
    MoneyParser::AppendTo(_buffer, level, "");
    buildingLevel->SetText(_buffer);
}

void BuildingItem::SetEfficiency(const BigNumber& efficiency) {
    if (!buildingEfficiency) return;
    _buffer.assign("Efficiency: ");
    AppendShort(_buffer, efficiency);
    _buffer.append("/s");
    buildingEfficiency->SetText(_buffer);
}

void BuildingItem::SetPrice(const BigNumber& price) {
    if (!buildingPrice) return;
    _buffer.assign("Buy: ");
    AppendShort(_buffer, price);
    buildingPrice->SetText(_buffer);
}

void BuildingItem::SetOffer(const Building::Offer& offer) {
    if (!buildingPrice) return;
    _buffer.clear();
    MoneyText::AppendPriceLabel(_buffer, "Buy", offer.count, offer.price);
    buildingPrice->SetText(_buffer);
}

} // namespace UI::Windows
