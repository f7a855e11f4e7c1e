#pragma once
#include <string>
#include <vector>

#include "game/shop/ShopItem.hpp"

// One option of a select item: hours of time-away production or a number of keys, and its price.
struct SelectOptionProto {
    int Value = 0;
    int Price = 0;
};

// An item with several options at their own prices, chosen in the option window.
class ShopSelectItem : public ShopItem {
public:
    static constexpr int SecondsPerHour = 3600;

    std::vector<SelectOptionProto> SelectOptions;
    ShopSelectType SelectType = ShopSelectType::OfflineProduction;
    // Holds {0} for the option's value.
    std::string OptionDescription;

    std::string GetOptionDescription(const SelectOptionProto& option) const;
    const SelectOptionProto* GetOption(int index) const;
    // Whether the option would hand something over now: time away that would pay less than one
    // gold pays nothing (a kingdom that produces nothing yet, just after a soul reset).
    bool OptionPays(int index) const;
    // Gives the option; false when nothing was handed over.
    bool ObtainSelectItem(int index);

private:
    bool OfflineProductionReward(int index);
    bool GiveExpeditionKeys(int index);
};
