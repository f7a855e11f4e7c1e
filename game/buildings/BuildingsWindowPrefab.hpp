#pragma once
#include "engine/GameObject.hpp"
#include "game/buildings/BuildingButton.hpp"
#include "game/buildings/BuildingItem.hpp"
#include "game/buildings/BuildingsWindow.hpp"

namespace UI::Prefabs {

// The buildings window, inactive, under parent (call inside a BuildScope); its rows are made
// from BuildBuildingItem.
Windows::BuildingsWindow& BuildBuildingsWindow(Engine::GameObject& parent);
// One row, named BuildingItem[n] after its place under parent.
Engine::GameObject& BuildBuildingItem(Engine::GameObject& parent);
// A level badge, named BuildingButton[index].
Windows::BuildingButton& BuildBuildingButton(Engine::GameObject& parent, int buildingIndex);

} // namespace UI::Prefabs
