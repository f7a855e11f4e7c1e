#pragma once
#include "engine/GameObject.hpp"
#include "game/soul/FactionSelectWindow.hpp"

namespace UI::Prefabs {

// The faction choice window, inactive: four buttons FactionButton[1..4] (Human, Elf, Undead, Orc)
// with a picture, the faction's name and a line about it, and the tutorial's factionArrows. Its
// loadWnd is the registry's loading window, looked up when the window first opens unless set. Call
// inside a BuildScope.
Windows::FactionSelectWindow& BuildFactionSelectWindow(Engine::GameObject& parent);

} // namespace UI::Prefabs
