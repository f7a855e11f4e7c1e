#pragma once

// The Orc world's buildings by id. Nothing depends on it; the names players see are the world's data.
enum class OrcBuilding : int {
    OrcishDen = 0,
    OrcishTower = 1,
    OrcishMine = 2,
    OrcishForge = 3,
    BruteArmory = 4,
    WarlocksHall = 5,
    SpiritLodge = 6,
    WarFortress = 7,
    ThroneOfChieftains = 8,
    BattleTotem = 9,
};
