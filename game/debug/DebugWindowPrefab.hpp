#pragma once
#include "engine/GameObject.hpp"
#include "game/debug/DebugWindow.hpp"

namespace UI::Prefabs {

// The debug window, inactive: its buttons in groups and the console's text. Call inside a
// BuildScope.
Windows::DebugWindow& BuildDebugWindow(Engine::GameObject& parent);

} // namespace UI::Prefabs
