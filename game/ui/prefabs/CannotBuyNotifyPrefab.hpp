#pragma once
#include <string_view>

#include "engine/GameObject.hpp"
#include "game/ui/CannotBuyNotify.hpp"

namespace UI::Prefabs {

// A notice named "notify" with its "Notify" clip and default text, hidden, under parent.
CannotBuyNotify& BuildCannotBuyNotify(Engine::GameObject& parent, std::string_view defaultText);

} // namespace UI::Prefabs
