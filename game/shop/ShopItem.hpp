#pragma once
#include <string>

#include "game/shop/ShopTypes.hpp"

// One entry of the shop's catalogue: a plain item (a free roll of the ancient chest), and the base
// of boosts and select items. Items are records of data/shop.json; which boosts are owned lives
// only in the player's record.
class ShopItem {
public:
    virtual ~ShopItem() = default;

    // The catalogue's key: names the row and the picture, never shown.
    std::string Key;
    std::string Name;
    // The picture's sprite; empty keeps the row's default picture.
    std::string Icon;
    std::string Description;
    // The description's extra lines: the row is at least this many lines taller.
    int LineCount = 0;
    // In gems; for a boost, the price of every tier; 0 for a select item (its options are priced).
    int Price = 0;
    ShopItemType Type = ShopItemType::Normal;

    virtual std::string GetDescription() const { return Description; }
    virtual std::string GetName() const { return Name; }
    virtual int GetPrice() const { return Price; }
    // Whether the item can be handed over at all (a boost with every tier owned cannot).
    virtual bool CanObtain() const { return true; }
    // Gives the item. False: nothing was handed over and no gems may be taken; refusal then holds
    // what to tell the player, if anything.
    virtual bool OnObtain(std::string& refusal);
};
