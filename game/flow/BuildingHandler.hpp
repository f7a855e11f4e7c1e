#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "game/flow/Building.hpp"
#include "game/player/PlayerData.hpp"

// The buildings of one faction world, with the price and production tables of its faction's
// record (BuildFactionWorld fills them).
class BuildingHandler : public Engine::Component {
public:
    // The buildings of a world.
    static constexpr int TableSize = PlayerData::BuildingCount;

    std::vector<Building> Buildings;
    // The tutorial's help circles around the buildings, shown and hidden as one group.
    Engine::GameObject* helpCircles = nullptr;
};
