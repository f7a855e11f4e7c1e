#pragma once
#include <array>
#include <vector>

#include "game/data/Catalogue.hpp"
#include "game/shop/ShopItemCategoryHolder.hpp"
#include "game/shop/ShopTypes.hpp"

// One rewarded advert of the shop: the gems it pays and how long it then cools down.
struct ShopAdvertProto {
    int reward = 0;
    int cooldown = 0;
};

struct ShopAdvertSettings {
    // The advert request panel gives up a request after this long.
    float requestDelay = 10;
    // 0 the small advert, 1 the big one.
    std::array<ShopAdvertProto, AdvertCount> adverts{};
};

// data/shop.json: the three pages with their items, the table of boost tier ids ever given out,
// and the two adverts.
//
// Tier ids are save data (the player's boost flags). "issued" holds every id ever given with the
// boost and tier it names ("production/2": the second tier of the boost "production"); a tier must
// carry the id issued to it, so a tier that changes its id, or an id given to another tier, is
// refused instead of silently moving what players bought.
class ShopCatalogue {
public:
    static constexpr const char* File = "shop.json";
    // An item's sprite is this followed by its key; the web build draws one per item.
    static constexpr const char* SpritePrefix = "shop-";
    static constexpr int MaxHours = 24;
    static constexpr int MaxLineCount = 10;
    static constexpr float MinRequestDelay = 5;

    // The catalogue compiled into the game, read once for the start-up's check.
    static const ShopCatalogue& Get();
    // A fresh copy of the compiled catalogue's items, for the shop manager.
    static ShopCatalogue Load();
    // Reads the file the reader holds; with problems, the items are those read without one.
    static ShopCatalogue Read(Data::Reader& reader);

    ShopItemCategoryHolder& Items() { return _items; }
    const ShopItemCategoryHolder& Items() const { return _items; }
    const ShopAdvertSettings& Adverts() const { return _adverts; }
    const std::vector<Data::Problem>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }

private:
    ShopItemCategoryHolder _items;
    ShopAdvertSettings _adverts;
    std::vector<Data::Problem> _problems;
};
