/*
 * Owns the items in one flat list, while each page holds plain pointers into it that give the
 * order on screen.
 */
#include "game/shop/ShopItemCategoryHolder.hpp"

ShopItem& ShopItemCategoryHolder::Add(ShopCategories category, std::unique_ptr<ShopItem> item) {
    // Taken before the move empties the pointer, which must not be null. It stays valid when the
    // vector grows, because the item itself does not move on the heap.
    ShopItem& added = *item;
    _items.push_back(std::move(item));
    shopCategoryItemList[static_cast<std::size_t>(category)].categoryItems.push_back(&added);
    return added;
}

void ShopItemCategoryHolder::Clear() {
    // Pages are emptied first, so they never point at destroyed items.
    for (ShopCategory& c : shopCategoryItemList)
        c.categoryItems.clear();
    _items.clear();
}

const std::vector<ShopItem*>& ShopItemCategoryHolder::GetShopItemInCategory(ShopCategories category) const {
    static const std::vector<ShopItem*> none;
    const auto i = static_cast<std::size_t>(category);
    return i < shopCategoryItemList.size() ? shopCategoryItemList[i].categoryItems : none;
}

ShopItem* ShopItemCategoryHolder::Find(std::string_view key) const {
    for (const auto& item : _items)
        if (item->Key == key) return item.get();
    return nullptr;
}

std::vector<ShopBoost*> ShopItemCategoryHolder::Boosts() const {
    std::vector<ShopBoost*> boosts;
    for (const ShopCategory& c : shopCategoryItemList)
        for (ShopItem* item : c.categoryItems)
            if (auto* boost = dynamic_cast<ShopBoost*>(item)) boosts.push_back(boost);
    return boosts;
}

void ShopItemCategoryHolder::ReturnBoughtBoosts() const {
    for (const ShopBoost* boost : Boosts())
        boost->GiveAllPoints();
}
