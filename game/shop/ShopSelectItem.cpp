/*
 * Looks up the options of an item sold in several sizes and hands the chosen one over. OptionPays
 * tells beforehand whether an option yields something now; ObtainSelectItem picks the payout by
 * SelectType, and both payouts go through the GameManager.
 */
#include "game/shop/ShopSelectItem.hpp"

#include "engine/Log.hpp"
#include "game/flow/GameManager.hpp"
#include "game/shop/ShopText.hpp"

std::string ShopSelectItem::GetOptionDescription(const SelectOptionProto& option) const {
    return ShopText::Fill(OptionDescription, {std::to_string(option.Value)});
}

const SelectOptionProto* ShopSelectItem::GetOption(int index) const {
    if (index < 0 || index >= static_cast<int>(SelectOptions.size())) return nullptr;
    // Points into SelectOptions, so it is valid only until that vector changes.
    return &SelectOptions[static_cast<std::size_t>(index)];
}

bool ShopSelectItem::OptionPays(int index) const {
    const SelectOptionProto* option = GetOption(index);
    if (!option || option->Value < 1) return false;
    // Keys don't depend on what the kingdom produces, so a value of 1 or more is enough.
    if (SelectType == ShopSelectType::ExpeditionKeys) return true;
    GameManager* gm = GameManager::Instance();
    // Value is in hours and the manager takes seconds: 2 asks for 7200.
    return gm && gm->GetOfflineProductionValue(option->Value * SecondsPerHour) >= BigNumber::one;
}

bool ShopSelectItem::ObtainSelectItem(int index) {
    Engine::Log::Info(Name + ": option " + std::to_string(index));
    // The payouts below dereference GetOption without a test of their own and rely on this one.
    if (!GetOption(index)) return false;
    return SelectType == ShopSelectType::OfflineProduction ? OfflineProductionReward(index)
                                                           : GiveExpeditionKeys(index);
}

bool ShopSelectItem::OfflineProductionReward(int index) {
    GameManager* gm = GameManager::Instance();
    // The one time-away payout of the game, in its shop form: paid at once, shown in the welcome
    // window with an accept button, LastPlayedTime left alone.
    return gm && OptionPays(index) &&
           gm->GiveOfflineProductionReward(GetOption(index)->Value * SecondsPerHour, true);
}

bool ShopSelectItem::GiveExpeditionKeys(int index) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return false;
    gm->AddCurrency(BigNumber::From(GetOption(index)->Value), CurrencyType::ExpeditionKey);
    return true;
}
