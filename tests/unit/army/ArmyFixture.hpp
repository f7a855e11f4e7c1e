#pragma once
#include <deque>

#include "game/army/Army.hpp"
#include "game/army/ExpeditionRules.hpp"
#include "game/army/Expeditions.hpp"
#include "game/army/UnitManager.hpp"
#include "game/army/UnitWindow.hpp"
#include "tests/unit/flow/GameFixture.hpp"

namespace Testing {

// Draws handed out in order, as the rules ask for them; each call checks the range asked for.
struct ScriptedDraws {
    std::deque<int> next;
    std::vector<std::pair<int, int>> asked;
    ExpeditionRules::Draw Draw() {
        return [this](int min, int max) {
            asked.emplace_back(min, max);
            EXPECT_FALSE(next.empty()) << "a draw nobody scripted";
            if (next.empty()) return min;
            const int v = next.front();
            next.pop_front();
            return v;
        };
    }
};

// The real game, loaded for a player of one faction, with helpers to give the player an army.
class ArmyTest : public GameTest {
protected:
    static constexpr const char* Window = "UI/Windows/UnitWindow";

    void SetCount(int unitId, const BigNumber& count) {
        player()
            .Data.Units[static_cast<std::size_t>(player().Data.Faction)]
            .data[static_cast<std::size_t>(unitId)]
            .data = count;
    }
    // The army's figures as a refresh would leave them, without units behind them.
    void SetArmy(const BigNumber& total, BigNumberSigned strength, BigNumberSigned rapidity,
                 BigNumberSigned greediness) {
        player().ArmyTotalCount = total;
        player().ArmyStats = {strength, rapidity, greediness};
    }
    static BigNumberSigned Plus(const BigNumber& v) { return {v, false}; }
    static BigNumberSigned Minus(const BigNumber& v) { return {v, true}; }
    void GiveKeys(int n) { game().AddCurrency(BigNumber::From(n), CurrencyType::ExpeditionKey); }
    BigNumber Keys() { return player().GetCurrencyValue(CurrencyType::ExpeditionKey); }
    BigNumber Currency(CurrencyType c) { return player().GetCurrencyValue(c); }
    UI::Windows::UnitWindow& window() { return *scene.unitWindow; }
    UI::Windows::Expedition::ExpeditionSection& expeditions() { return *window().expeditionSection; }
};

} // namespace Testing
