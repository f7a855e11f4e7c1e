#pragma once
#include "engine/GameObject.hpp"
#include "game/ui/NotationChoice.hpp"

namespace UI::Prefabs {

// The settings' notation block: "notation" with its label and NotationButton[0..2] under parent.
NotationChoice& BuildNotationChoice(Engine::GameObject& parent);

} // namespace UI::Prefabs
