#pragma once
#include "engine/GameObject.hpp"
#include "game/soul/CurrencyWindow.hpp"
#include "game/soul/SoulWindow.hpp"

namespace UI::Prefabs {

// The soul window, inactive: the level, the hold-to-see panel of soul points (soulStatButton,
// soulStatPanel), the travel and abandon sections with their rewards, costs and buttons, and the
// currencyButton that opens the exchange (its action is the caller's). Call inside a BuildScope.
Windows::SoulWindow& BuildSoulWindow(Engine::GameObject& parent);
// The goddess-coin exchange, inactive: its text and button. Call inside a BuildScope.
Windows::CurrencyWindow& BuildCurrencyWindow(Engine::GameObject& parent);

} // namespace UI::Prefabs
