#pragma once
#include <array>
#include <memory>
#include <vector>

#include "game/shop/ShopBoost.hpp"
#include "game/shop/ShopItem.hpp"

// The items of one page of the shop, in their order.
struct ShopCategory {
    std::vector<ShopItem*> categoryItems;
};

// The single owner of the shop's catalogue: every item once, each in exactly one page.
class ShopItemCategoryHolder {
public:
    std::array<ShopCategory, static_cast<std::size_t>(ShopCategories::Max)> shopCategoryItemList;

    // Takes the item into the page; it belongs to the holder from now on.
    ShopItem& Add(ShopCategories category, std::unique_ptr<ShopItem> item);
    void Clear();

    // The list itself; empty for a value outside the pages.
    const std::vector<ShopItem*>& GetShopItemInCategory(ShopCategories category) const;
    // The item with that key, or nullptr.
    ShopItem* Find(std::string_view key) const;
    // Every boost, pages in order, items in order.
    std::vector<ShopBoost*> Boosts() const;

    // After a faction choice: every owned tier of every boost adds its points again, once. Does
    // not recompute the production (the caller does).
    void ReturnBoughtBoosts() const;

private:
    std::vector<std::unique_ptr<ShopItem>> _items;
};
