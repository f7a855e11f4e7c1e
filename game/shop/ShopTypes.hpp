#pragma once
#include <array>
#include <string_view>

#include "game/player/AffectType.hpp"

// What a plain item does when obtained: nothing of its own, or a free roll of the ancient chest.
enum class ShopItemType : int { Normal = 0, RandomArtefact = 1 };

// The shop's pages, in the order of their tabs.
enum class ShopCategories : int { Consumables = 0, Boosts = 1, Packages = 2, Max = 3 };

// What an option of a select item gives: hours of time-away production, or expedition keys.
enum class ShopSelectType : int { OfflineProduction = 0, ExpeditionKeys = 1 };

inline constexpr std::array<std::string_view, static_cast<std::size_t>(ShopCategories::Max)>
    ShopCategoryNames = {"Consumables", "Boosts", "Packages"};

// The two rewarded adverts of the shop: 0 the small one, 1 the big one. Advert i cools down as
// the player's affect 25 + i.
inline constexpr int AdvertCount = 2;
inline constexpr AffectType AdvertCooldown(int advert) {
    return advert == 0 ? AffectType::LowAdvertCooldown : AffectType::BigAdvertCooldown;
}
