#pragma once
#include "game/numbers/BigNumber.hpp"

// The player's building levels: one set of ten in the record, shared by every faction. A level of
// 0 means not built.
class PlayerBuildings {
public:
    // A new number holding the stored level; an index outside 0..9 is a programming error, logged,
    // and reads as 0.
    static BigNumber GetBuildingLevel(int buildingIdx);
    // Raises the level by levelCount, synchronises the record and refreshes the production of the
    // player's faction. An index outside 0..9 changes and saves nothing.
    static void UpgradeBuilding(int buildingIdx, const BigNumber& levelCount);
};
