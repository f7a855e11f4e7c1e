#pragma once
#include "engine/Runtime.hpp"
#include "game/flow/FactionCatalogue.hpp"

namespace Game {

// Builds a faction's world into a scene: the World root with its BuildingHandler, the background,
// the buildings (model and placeholder, with their price and production) and the hidden help
// circles. Nothing in it catches a tap.
void BuildFactionWorld(Engine::Runtime& runtime, const FactionRecord& record);
// Registers each faction's world under "Data/Scenes/FactionScenes/<sceneName>".
void RegisterFactionWorlds(Engine::Runtime& runtime, const FactionCatalogue& catalogue);

} // namespace Game
