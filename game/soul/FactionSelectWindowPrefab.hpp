#pragma once
#include "engine/GameObject.hpp"
#include "game/soul/FactionSelectWindow.hpp"

namespace UI::Prefabs {

// The faction choice window, inactive: a button FactionButton[<id>] per faction of the catalogue
// with its army's picture, its name and its bonus line, and the tutorial's factionArrows. Its
// loadWnd is the registry's loading window, looked up when the window first opens unless set. Call
// inside a BuildScope.
Windows::FactionSelectWindow& BuildFactionSelectWindow(Engine::GameObject& parent);

} // namespace UI::Prefabs
