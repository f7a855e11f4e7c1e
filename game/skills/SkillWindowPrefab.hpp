#pragma once
#include "engine/GameObject.hpp"
#include "game/skills/SkillWindow.hpp"

namespace UI::Prefabs {

// The skill window, inactive, under parent (call inside a BuildScope); its rows and icons are made
// from BuildSkillItem and BuildActiveSkillIcon.
Windows::SkillWindow& BuildSkillWindow(Engine::GameObject& parent);
// One row, named SkillItem[n] after its place among the live rows under parent.
Engine::GameObject& BuildSkillItem(Engine::GameObject& parent);
// One icon, named ActiveSkillIcon[n] likewise.
Engine::GameObject& BuildActiveSkillIcon(Engine::GameObject& parent);

} // namespace UI::Prefabs
