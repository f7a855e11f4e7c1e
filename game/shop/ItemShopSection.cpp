/*
 * Makes the item rows of every category once, all under one parent, and shows a page by switching
 * rows on and off. The rows are kept by category, and page changes, button refreshes and the
 * search for a row all walk that store. A row's check goes through this section to the option
 * window.
 */
#include "game/shop/ItemShopSection.hpp"

#include "engine/Runtime.hpp"
#include "game/shop/ShopManager.hpp"

namespace UI::Windows {

void ItemShopSection::Awake() {
    // A holder set before waking is kept; the manager's is the fallback.
    if (!ShopItemHolder)
        if (ShopManager* manager = ShopManager::Instance()) ShopItemHolder = &manager->ShopItemHolder();
    CreateAllShopItems();
}

void ItemShopSection::CreateAllShopItems() {
    if (_made || !ShopItemHolder || !rowTemplate || !listParent) return;
    // Set only once everything needed is there, so a call that came too early can be repeated,
    // while a second complete call adds no rows.
    _made = true;
    Engine::Runtime::BuildScope scope(GetRuntime());
    for (std::size_t c = 0; c < categories.size(); ++c) {
        for (ShopItem* item : ShopItemHolder->GetShopItemInCategory(static_cast<ShopCategories>(c))) {
            Engine::GameObject& o = rowTemplate(*listParent);
            o.SetName("ShopItemUI[" + item->Key + "]");
            auto* row = o.GetComponent<ShopItemUI>();
            if (!row) continue;
            row->notify = notify;
            row->SetProperties(item, [this](ShopItem* selected) { CheckSelectOptions(selected); });
            categories[c].categoryItems.push_back(row);
        }
    }
    // Until now the rows of all pages were made alike; this leaves only the first page showing.
    ChangeCategory(0);
}

void ItemShopSection::ChangeCategory(int num) {
    if (num < 0 || num >= static_cast<int>(categories.size())) return;
    // Every row of every page is set, so going from page 0 to page 2 needs no knowledge of which
    // page was showing.
    for (std::size_t c = 0; c < categories.size(); ++c)
        for (ShopItemUI* row : categories[c].categoryItems)
            row->Object().SetActive(static_cast<int>(c) == num);
    currentCategory = num;
    RefreshButtonsInCategory(num);
}

void ItemShopSection::RefreshButtonsInCategory(int num) {
    if (num < 0 || num >= static_cast<int>(categories.size())) return;
    for (ShopItemUI* row : categories[static_cast<std::size_t>(num)].categoryItems)
        row->RefreshBuyButton();
}

void ItemShopSection::RefreshCurrentCategoryButton() {
    RefreshButtonsInCategory(currentCategory);
    // The option window's buttons also depend on what the player can afford, so they are brought
    // up to date with the page.
    if (selectWnd && selectWnd->IsShowing()) selectWnd->RefreshButtons();
}

void ItemShopSection::RefreshAllButtons() {
    for (int c = 0; c < static_cast<int>(categories.size()); ++c)
        RefreshButtonsInCategory(c);
}

void ItemShopSection::CheckSelectOptions(ShopItem* item) {
    // An item of another kind casts to null, which SetWindow ignores.
    if (selectWnd) selectWnd->SetWindow(dynamic_cast<ShopSelectItem*>(item));
}

ShopItemUI* ItemShopSection::RowOf(const ShopItem* item) const {
    for (const ShopCategoryUI& c : categories)
        for (ShopItemUI* row : c.categoryItems)
            if (row->myItem == item) return row;
    return nullptr;
}

} // namespace UI::Windows
