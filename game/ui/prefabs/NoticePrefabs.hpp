#pragma once
#include <string_view>

#include "engine/GameObject.hpp"
#include "game/ui/CannotBuyNotify.hpp"
#include "game/ui/EarnTapMoney.hpp"
#include "game/ui/Popup.hpp"

namespace UI::Prefabs {

inline constexpr float EarnTapMoneyLength = 1.0f;
inline constexpr float NotifyLength = 1.5f;

// One floating tap text, inactive, named EarnTapMoney[n] after its place under parent. Nothing
// in it catches a tap.
Engine::GameObject& BuildEarnTapMoney(Engine::GameObject& parent);
// A notice with its "Notify" clip, inactive, under parent.
Popup& BuildPopup(Engine::GameObject& parent, std::string_view name, std::string_view text);
// A window's notice of why something cannot be done ("notify" with its "description" and the
// "Notify" clip), inactive, under parent.
CannotBuyNotify& BuildCannotBuyNotify(Engine::GameObject& parent, std::string_view defaultText);

} // namespace UI::Prefabs
