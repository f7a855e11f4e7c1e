#pragma once
#include "engine/GameObject.hpp"
#include "game/achievements/AchievementWindow.hpp"

namespace UI::Prefabs {

// The achievements window, inactive: "Completed" above a scrolling list, and the row template.
// Call inside a BuildScope.
Windows::AchievementWindow& BuildAchievementWindow(Engine::GameObject& parent);
// One row with its parts (named after the fields), under parent.
Engine::GameObject& BuildAchievementItem(Engine::GameObject& parent);
// The badge on a task-bar button, hidden.
Engine::GameObject& BuildAchievementBadge(Engine::GameObject& button);

} // namespace UI::Prefabs
