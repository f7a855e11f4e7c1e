/*
 * Builds the recruit rows for the player's faction and carries out their purchases. Each row's
 * button leads back to BuyUnit, which makes a fresh offer, takes the gold, raises the unit's count
 * and then redraws that row and the army's figures. The unit list and the row list run in
 * parallel, so entry i of one belongs to entry i of the other.
 */
#include "game/army/UnitSection.hpp"

#include "engine/Runtime.hpp"
#include "game/army/Army.hpp"
#include "game/army/UnitManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/numbers/MoneyParser.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows {

void UnitSection::Awake() {
    CreateUnitItems();
}

void UnitSection::CreateUnitItems() {
    // Existing rows make this a no-op, so a rebuild has to empty the lists first, as ResetSection
    // does.
    if (!unitItemList.empty() || !unitItemTemplate || !listParent) return;
    const Player* player = Player::Instance();
    const UnitManager& units = UnitManager::For(player ? player->Data.Faction : FactionType::None);
    {
        Engine::Runtime::BuildScope scope(GetRuntime());
        for (const Unit& unit : units.UnitList) {
            auto* item = unitItemTemplate(*listParent).GetComponent<UnitItem>();
            // A row without a UnitItem is skipped before either list grows, which keeps their
            // indices matched.
            if (!item) continue;
            myUnitList.push_back(unit);
            unitItemList.push_back(item);
        }
    }
    for (std::size_t i = 0; i < unitItemList.size(); ++i)
        unitItemList[i]->SetProperties(myUnitList[i],
                                       [this](const std::any& u, const std::any& row) { BuyUnit(u, row); });
    RefreshArmyStats();
}

void UnitSection::ResetSection() {
    // The objects are destroyed while the list still points to them; clearing it first would leave
    // the old rows on screen beside the new ones.
    for (UnitItem* item : unitItemList)
        GetRuntime().Destroy(item->Object());
    unitItemList.clear();
    myUnitList.clear();
    CreateUnitItems();
}

void UnitSection::RefreshUnitItems() {
    for (UnitItem* item : unitItemList)
        item->RefreshUnitItem();
}

void UnitSection::BuyUnit(const std::any& unitObject, const std::any& unitItemObject) {
    // Both casts give null on a wrong type. A missing unit stops the purchase, a missing row only
    // skips its redraw.
    const Unit* unit = std::any_cast<Unit>(&unitObject);
    UnitItem* const* item = std::any_cast<UnitItem*>(&unitItemObject);
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    if (!unit || !player || !gm) return;
    // The army is away: nothing is charged.
    if (player->IsExpeditionActive()) {
        if (notify) notify->ShowNotify();
        return;
    }
    // The offer is made again at the press, from the gold held now.
    const Unit::Offer offer = unit->GetOffer(Army::GetUnitLevel(*player, *unit));
    // Payment comes before the units: if the gold cannot be removed, the count stays as it was.
    if (!gm->RemoveCurrency(offer.price, CurrencyType::NormalCoin)) return;
    Army::AdvanceUnit(*player, *unit, offer.count);
    if (item && *item) (*item)->RefreshUnitItem();
    RefreshArmyStats();
}

void UnitSection::RefreshArmyStats() {
    // The army is recomputed first, because the total and the statistics shown below are read
    // afterwards.
    Army::RefreshArmy();
    const Player* player = Player::Instance();
    if (!player) return;
    if (totalCountText) {
        _buffer.assign("Total Count: ");
        MoneyParser::AppendTo(_buffer, player->ArmyTotalCount, "");
        totalCountText->SetText(_buffer);
    }
    // The order must follow the UnitStats values 0, 1 and 2, which index this array.
    Engine::Text* texts[] = {strText, rapText, greedText};
    for (UnitStats stat : AllUnitStats) {
        Engine::Text* text = texts[static_cast<std::size_t>(stat)];
        if (!text) continue;
        const BigNumberSigned value = Army::GetArmyStatRaw(*player, stat);
        _buffer.assign(UnitStatNames[static_cast<std::size_t>(stat)]);
        _buffer.append(": ");
        // The sign is kept apart from the magnitude, so the minus is written by hand.
        if (value.Signed) _buffer.push_back('-');
        MoneyParser::AppendTo(_buffer, value.Value, "");
        text->SetText(_buffer);
    }
}

} // namespace UI::Windows
