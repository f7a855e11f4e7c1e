#pragma once
#include <vector>

#include "game/army/Unit.hpp"
#include "game/army/UnitStats.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/BigNumberSigned.hpp"

class Player;

// The army of the player's faction: unit counts in the record, and the total and signed statistics
// derived from them into Player::ArmyTotalCount and Player::ArmyStats (a cache, never saved).
class Army {
public:
    // The count the record keeps for the unit's faction and id.
    static BigNumber GetUnitLevel(const Player& player, const Unit& unit);
    static void AdvanceUnit(Player& player, const Unit& unit, const BigNumber& value);

    // Recomputes the total and the three statistics from the given unit types' counts.
    static void SetArmyStats(Player& player, const std::vector<Unit>& unitList);
    // The signed statistic, for display.
    static BigNumberSigned GetArmyStatRaw(const Player& player, UnitStats stat);
    // The statistic for the rules: a negative one counts as zero.
    static BigNumber GetArmyStat(const Player& player, UnitStats stat);
    // Every count of the player's faction shrinks to percDecrease percent (0..100). The army's
    // figures are left to the caller's refresh.
    static void ClearUnits(Player& player, int percDecrease);
    // Adds a signed term to a signed sum; zero is never negative.
    static void Accumulate(BigNumberSigned& sum, const BigNumberSigned& term);

    // The army refresh: the figures from the player's faction's units, then the "armyTotalCount"
    // flag raised to the total when that is higher (it never goes down).
    static void RefreshArmy();
};
