/*
 * Makes the gem pack rows when the section wakes, prices them again whenever it is enabled, and
 * passes a click on to the shop manager.
 */
#include "game/shop/BuyGemSection.hpp"

#include "engine/Runtime.hpp"
#include "game/shop/ShopManager.hpp"

namespace UI::Windows {

void BuyGemSection::Awake() {
    CreateAllGemPacks();
}

void BuyGemSection::OnEnable() {
    RefreshPrices();
}

void BuyGemSection::CreateAllGemPacks() {
    ShopManager* manager = ShopManager::Instance();
    // A list that already has rows is left alone, so a second call makes no duplicates. Without a
    // manager nothing is made, and a later call can still make the rows.
    if (!manager || !gemItemList.empty()) return;
    _packs = manager->GemPacks();
    Engine::Runtime::BuildScope scope(GetRuntime());
    for (const GemPack& pack : _packs)
        CreateGemPackItem(pack);
    RefreshPrices();
}

GemItem* BuyGemSection::CreateGemPackItem(const GemPack& pack) {
    if (!rowTemplate || !listParent) return nullptr;
    Engine::GameObject& o = rowTemplate(*listParent);
    o.SetName("GemItem[" + std::to_string(pack.Value) + "]");
    auto* item = o.GetComponent<GemItem>();
    if (!item) return nullptr;
    item->SetName(pack.Value);
    item->SetDescription(pack.Description);
    item->SetIcon(pack.Icon);
    // The listener keeps its own copy of the pack, so a later click does not depend on the
    // caller's reference.
    item->SetBuyButtonEvent([this, pack] { BuyGem(pack); });
    gemItemList.push_back(item);
    return item;
}

void BuyGemSection::RefreshPrices() {
    const ShopManager* manager = ShopManager::Existing();
    if (!manager) return;
    // Row i takes the price of pack i, and the loop ends with the shorter list.
    for (std::size_t i = 0; i < gemItemList.size() && i < _packs.size(); ++i)
        gemItemList[i]->SetPrice(manager->PackPrice(_packs[i]));
}

void BuyGemSection::BuyGem(const GemPack& pack) {
    ShopManager* manager = ShopManager::Existing();
    // Tested again at the click: a store that lost its price sells nothing.
    if (manager && !manager->PackPrice(pack).empty()) manager->BuyGem(pack);
}

} // namespace UI::Windows
