#pragma once
#include "engine/GameObject.hpp"
#include "game/shop/ShopWindow.hpp"

namespace UI::Prefabs {

// Sprite names of the shop's own pictures (the web build draws them with the catalogue's).
namespace ShopSprites {
inline constexpr const char* StarFull = "shop-star-full";
inline constexpr const char* StarEmpty = "shop-star-empty";
inline constexpr const char* Advert = "shop-advert";
inline constexpr const char* Bought = "shop-bought";
} // namespace ShopSprites

// The shop window, inactive, under parent (call inside a BuildScope).
Windows::ShopWindow& BuildShopWindow(Engine::GameObject& parent);
// One catalogue row, one option button, one gem pack row.
Engine::GameObject& BuildShopItemRow(Engine::GameObject& parent);
Engine::GameObject& BuildSelectButton(Engine::GameObject& parent);
Engine::GameObject& BuildGemItem(Engine::GameObject& parent);

} // namespace UI::Prefabs
