#include "game/flow/Currency.hpp"

std::string_view Currency::GetCurrencyName(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::NormalCoin:
        return "Gold";
    case CurrencyType::Gem:
        return "Gems";
    case CurrencyType::HumanCoin:
        return "Human Coins";
    case CurrencyType::OrcCoin:
        return "Orc Coins";
    case CurrencyType::ElvenCoin:
        return "Elven Coins";
    case CurrencyType::UndeadCoin:
        return "Undead Coins";
    case CurrencyType::GoddessCoin:
        return "Goddess Coins";
    case CurrencyType::AncientCoin:
        return "Ancient Coin";
    case CurrencyType::ExpeditionKey:
        return "Expedition Key";
    case CurrencyType::Max:
        break;
    }
    return "Coins";
}
