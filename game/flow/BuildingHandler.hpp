#pragma once
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "game/flow/Building.hpp"
#include "game/numbers/MoneyProto.hpp"

// The buildings of one faction world. When it is created it gives each building, by position,
// the production and base price of the fixed tables (the same for every faction), whatever the
// world's data said.
class BuildingHandler : public Engine::Component {
public:
    static constexpr int TableSize = 10;

    std::vector<Building> Buildings;
    // The tutorial's help circles around the buildings, shown and hidden as one group.
    Engine::GameObject* helpCircles = nullptr;

    // Production per level and base price by building id.
    static const std::array<MoneyProto, TableSize>& BuildingProduction();
    static const std::array<MoneyProto, TableSize>& BuildingCost();

    // Writes the tables into Buildings; runs when the handler is created.
    void ApplyTables();

protected:
    void Awake() override { ApplyTables(); }
};
