/*
 * Holds the fixed base production and first price of each building and copies them into the
 * handler's list by position. Row i of both tables describes the same building, so rows must be
 * added or moved in both.
 */
#include "game/flow/BuildingHandler.hpp"

const std::array<MoneyProto, BuildingHandler::TableSize>& BuildingHandler::BuildingProduction() {
    using P = BigNumberPostfix;
    // Built once on first use and shared by all callers, which get a reference to it.
    static const std::array<MoneyProto, TableSize> table = {{
        {1, P::none},
        {3, P::none},
        {10, P::none},
        {50, P::none},
        {600, P::none},
        {7, P::K},
        {60, P::K},
        {400, P::K},
        {5, P::M},
        {45, P::M},
    }};
    return table;
}

const std::array<MoneyProto, BuildingHandler::TableSize>& BuildingHandler::BuildingCost() {
    using P = BigNumberPostfix;
    static const std::array<MoneyProto, TableSize> table = {{
        {10, P::none},
        {70, P::none},
        {300, P::none},
        {3.5f, P::K},
        {100, P::K},
        {1.5f, P::M},
        {10, P::M},
        {120, P::M},
        {1.25f, P::B},
        {8, P::B},
    }};
    return table;
}

void BuildingHandler::ApplyTables() {
    const auto& production = BuildingProduction();
    const auto& cost = BuildingCost();
    // Stops at the shorter of list and table, so a partly filled list is accepted and buildings
    // past the table keep their amounts.
    const std::size_t n = std::min(Buildings.size(), production.size());
    for (std::size_t i = 0; i < n; ++i) {
        Buildings[i].MoneyForUpgrade = cost[i];
        Buildings[i].MoneyPerSecond = production[i];
    }
}
