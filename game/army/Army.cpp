/*
 * Works out the army's totals from the unit levels and keeps them on the player. RefreshArmy is
 * the full path: it takes the units of the player's faction, lets SetArmyStats recompute
 * everything from zero, and then raises the army count flag if needed. The stat getters read the
 * stored results, so they are only as fresh as the last recompute.
 */
#include "game/army/Army.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "game/army/UnitManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"

namespace {
constexpr const char* ArmyTotalCountFlag = "armyTotalCount";
}

BigNumber Army::GetUnitLevel(const Player& player, const Unit& unit) {
    return player.GetUnitLevel(unit.Faction, unit.Id);
}

void Army::AdvanceUnit(Player& player, const Unit& unit, const BigNumber& value) {
    player.AdvanceUnit(unit.Faction, unit.Id, value);
}

// Adds numbers kept as a size and a sign, where Signed means negative. With unlike signs the
// smaller size is taken from the larger, so the subtraction never goes below zero: 5 plus -8 gives
// size 3 with the term's sign, -3.
void Army::Accumulate(BigNumberSigned& sum, const BigNumberSigned& term) {
    if (sum.Signed == term.Signed) {
        sum.Value = sum.Value + term.Value;
    } else if (sum.Value < term.Value) {
        // The term outweighs the sum: the sign flips to the term's.
        sum.Value = term.Value - sum.Value;
        sum.Signed = term.Signed;
    } else {
        sum.Value = sum.Value - term.Value;
    }
    // Zero has one form only: 5 plus -5 must not leave a negative zero behind.
    if (sum.Value == BigNumber::zero) sum.Signed = false;
}

// Sums in locals and then overwrites the player's values, so repeated calls do not add up and an
// empty list gives zeros.
void Army::SetArmyStats(Player& player, const std::vector<Unit>& unitList) {
    BigNumber total;
    std::array<BigNumberSigned, UnitStatCount> stats{};
    for (const Unit& unit : unitList) {
        const BigNumber count = GetUnitLevel(player, unit);
        total = total + count;
        for (UnitStats stat : AllUnitStats)
            Accumulate(stats[static_cast<std::size_t>(stat)], unit.GetUnitStat(count, stat));
    }
    for (std::size_t i = 0; i < stats.size(); ++i)
        player.ArmyStats[i] = stats[i];
    player.ArmyTotalCount = total;
}

BigNumberSigned Army::GetArmyStatRaw(const Player& player, UnitStats stat) {
    const int i = static_cast<int>(stat);
    if (i < 0 || i >= UnitStatCount) return {};
    return player.ArmyStats[static_cast<std::size_t>(i)];
}

// A negative total reads as zero; GetArmyStatRaw keeps the sign.
BigNumber Army::GetArmyStat(const Player& player, UnitStats stat) {
    const BigNumberSigned raw = GetArmyStatRaw(player, stat);
    return raw.Signed ? BigNumber::zero : raw.Value;
}

// By the arithmetic, percDecrease is the share that stays. With 30, x is 700, so a count of 200
// loses 140 and keeps 60; 100 loses nothing and 0 loses everything. The trace prints x, not the
// argument.
void Army::ClearUnits(Player& player, int percDecrease) {
    percDecrease = std::clamp(percDecrease, 0, 100);
    const int x = 1000 - 10 * percDecrease;
    const std::string trace = "percDecrease: " + std::to_string(x);
    if (GameManager* gm = GameManager::Existing())
        gm->ConsoleWrite(trace);
    else
        Engine::Log::Info(trace);
    const auto faction = static_cast<std::size_t>(player.Data.Faction);
    if (faction >= player.Data.Units.size()) return;
    for (LevelWrapper& level : player.Data.Units[faction].data) {
        // What PercentageIncrease adds for x tenths of a percent is the part that is lost.
        const BigNumber& count = level.data;
        level.data = count - (BigNumber::PercentageIncrease(count, x) - count);
    }
    player.Synchronise();
}

void Army::RefreshArmy() {
    Player* player = Player::Instance();
    if (!player) return;
    SetArmyStats(*player, UnitManager::For(player->Data.Faction).UnitList);
    // The flag is only ever raised here, so it holds the largest army seen: after 500 units, a
    // drop to 300 leaves it at 500.
    if (player->GetFlag(ArmyTotalCountFlag) < player->ArmyTotalCount)
        if (GameManager* gm = GameManager::Instance())
            gm->SetFlag(ArmyTotalCountFlag, player->ArmyTotalCount, true);
}
