#include "game/buildings/BuildingItem.hpp"

#include "engine/GameObject.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/numbers/MoneyParser.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows {

namespace {
// The money text without its trailing blank ("1.23 K", "10").
void AppendShort(std::string& out, const BigNumber& value) {
    const std::size_t start = out.size();
    MoneyParser::AppendTo(out, value, "");
    if (out.size() > start) out.pop_back();
}
} // namespace

void BuildingItem::SetProperties(const Building& building, Engine::Events::ActionTwo buyAction) {
    myBuilding = building;
    SetName(building.Name);
    if (!building.icon.empty()) SetIcon(building.icon);
    if (buyButton) {
        buyButton->RemoveAllListeners();
        buyButton->AddListener([this, action = std::move(buyAction)] {
            if (action) action(std::any(myBuilding), std::any(this));
        });
    }
    RefreshProperties();
}

void BuildingItem::RefreshProperties() {
    const BigNumber level = PlayerBuildings::GetBuildingLevel(myBuilding.Id);
    SetLevel(level);
    SetEfficiency(myBuilding.GetEfficiency(level));
    SetPrice(myBuilding.GetBuildingPrice());
    RefreshBuyButton();
}

void BuildingItem::RefreshBuyButton() {
    Player* player = Player::Instance();
    if (player && player->GetCurrencyValue(CurrencyType::NormalCoin) < myBuilding.GetBuildingPrice())
        SetUnavailable();
    else
        SetAvailable();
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

} // namespace UI::Windows
