#pragma once
#include "engine/GameObject.hpp"
#include "game/army/UnitWindow.hpp"

namespace UI::Prefabs {

// Clip length of the done view's outcome.
inline constexpr float DoneClipLength = 0.6f;

// The unit window under parent, inactive: the tabs, the recruit list and the expedition views.
Windows::UnitWindow& BuildUnitWindow(Engine::GameObject& parent);
// One unit row, named UnitItem[i] after its place among the rows alive under parent.
Engine::GameObject& BuildUnitItem(Engine::GameObject& parent);
// The badge on a task-bar button, hidden.
Engine::GameObject& BuildUnitBadge(Engine::GameObject& taskButton);

} // namespace UI::Prefabs
