/*
 * Shows the talent tree of the played faction and lets the player buy from it. CreateUpgradeTree
 * instantiates the template, then binds its items to their talents and to two callbacks, one that
 * buys and one that explains a refusal. A successful purchase marks its item and refreshes the
 * others, because one talent may open the next. The pointer to the current tree is the shared
 * state: while it is null, binding and refreshing do nothing.
 */
#include "game/upgrades/FactionUpgradeSection.hpp"

#include "engine/Runtime.hpp"
#include "game/player/Player.hpp"
#include "game/ui/CannotBuyNotify.hpp"
#include "game/upgrades/UpgradeHandler.hpp"

namespace UI::Windows {

void FactionUpgradeSection::Awake() {
    CreateUpgradeTree();
}

void FactionUpgradeSection::CreateUpgradeTree() {
    // An existing tree ends the call, so it can be repeated freely. While the faction is None
    // nothing is built, and a later call has to make the tree.
    if (currentFactionUpgradeTree || !talentTree || !treeParent) return;
    Player* player = Player::Instance();
    if (!player || player->Data.Faction == FactionType::None) return;
    {
        Engine::Runtime::BuildScope scope(GetRuntime());
        Engine::GameObject& tree = talentTree(*treeParent);
        currentFactionUpgradeTree = tree.GetComponent<FactionUpgradeTree>();
        if (scrollRect) scrollRect->SetContent(&tree);
    }
    SetFactionUpgradeItemProperties();
}

void FactionUpgradeSection::SetFactionUpgradeItemProperties() {
    UpgradeHandler* handler = UpgradeHandler::Existing();
    Player* player = Player::Instance();
    if (!currentFactionUpgradeTree || !handler || !player) return;
    for (FactionUpgradeItem* item : currentFactionUpgradeTree->factionUpgradeItems) {
        const Upgrades::Upgrade& talent =
            handler->GetFactionUpgradeById(item->upgradeId, item->upgradeFaction);
        // Id -1 stands for no such talent; the item is left unbound.
        if (talent.Id == -1) continue;
        item->SetProperties(talent, [this](const std::any& u, const std::any& row) { BuyUpgrade(u, row); });
        if (item->infoButton) {
            // Old listeners go first, or binding an item again would explain twice per click.
            item->infoButton->RemoveAllListeners();
            item->infoButton->AddListener([this, item] { ExplainTalent(*item); });
        }
        item->SetCurrencyIcon(talent.Faction);
        item->RefreshFactionUpgradeItem();
        if (player->IsFactionUpgradeObtained(talent.Id, talent.Faction)) item->SetPurchasedFaction();
    }
}

void FactionUpgradeSection::RefreshFactionUpgradeItems() {
    if (!currentFactionUpgradeTree) return;
    Player* player = Player::Instance();
    for (FactionUpgradeItem* item : currentFactionUpgradeTree->factionUpgradeItems)
        if (item->myUpgrade && !(player && item->myUpgrade->IsUpgradeObtained()))
            item->RefreshFactionUpgradeItem();
}

void FactionUpgradeSection::BuyUpgrade(const std::any& upgradeObject, const std::any& upgradeItemObject) {
    const auto* upgrade = std::any_cast<const Upgrades::Upgrade*>(&upgradeObject);
    // any_cast matches the exact type, so the row must be stored as UpgradeItem*; a stored
    // FactionUpgradeItem* would yield null and buy nothing.
    auto* const* row = std::any_cast<UpgradeItem*>(&upgradeItemObject);
    auto* item = row ? dynamic_cast<FactionUpgradeItem*>(*row) : nullptr;
    if (!upgrade || !*upgrade || !item) return;
    if (!UpgradeHandler::Buy(**upgrade)) {
        ExplainTalent(*item);
        item->RefreshFactionUpgradeItem();
        return;
    }
    item->SetPurchasedFaction();
    RefreshFactionUpgradeItems();
}

void FactionUpgradeSection::ExplainTalent(FactionUpgradeItem& item) {
    if (!notify || !item.myUpgrade) return;
    const std::string why = item.myUpgrade->RefusalText();
    if (why.empty()) return;
    notify->SetText(why);
    notify->ShowNotify();
}

void FactionUpgradeSection::ResetSection() {
    if (currentFactionUpgradeTree) GetRuntime().Destroy(currentFactionUpgradeTree->Object());
    // Cleared before rebuilding, or the guard in CreateUpgradeTree would see the destroyed tree
    // and return.
    currentFactionUpgradeTree = nullptr;
    CreateUpgradeTree();
}

} // namespace UI::Windows
