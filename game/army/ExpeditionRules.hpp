#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "game/numbers/BigNumber.hpp"

// The expedition's numbers: duration, success chance and rewards for the three difficulties (0 the
// easiest, 2 the hardest). Army statistics are the last refresh's (Army::GetArmyStat, a negative
// one counts as 0); points and running skill effects are read from the player.
class ExpeditionRules {
public:
    static constexpr int DifficultyCount = 3;

    // Uniform whole numbers in min..max, both included: the runtime's generator in the game,
    // scripted draws in tests.
    using Draw = std::function<int(int min, int max)>;
    static Draw RuntimeDraw();

    // The fixed tables, by difficulty.
    static constexpr std::array<int, DifficultyCount> durationByDifficulty = {900, 7200, 28800};
    static constexpr std::array<int, DifficultyCount> baseChance = {90, 50, 15};
    static constexpr std::array<int, DifficultyCount> goldRewardSeconds = {1, 5, 10};
    // The army's total count needed to send.
    static const BigNumber& RequireByDifficulty(int difficulty);
    // Strength per +1 % chance; Rapidity per second less; Greediness per +1 % gold, per step of
    // faction coins and per step of ancient coins.
    static const BigNumber& StrengthStep(int difficulty);
    static const BigNumber& RapidityStep(int difficulty);
    static const BigNumber& GoldGreedStep(int difficulty);
    static const BigNumber& FactionCoinGreedStep(int difficulty);
    static const BigNumber& AncientCoinGreedStep(int difficulty);
    // 1, 2, 4.
    static int CoinMultiplier(int difficulty);

    static bool IsDifficulty(int difficulty) { return difficulty >= 0 && difficulty < DifficultyCount; }

    // Seconds an expedition sent now takes: shorter with the ExpeditionRapidity point (tenths of a
    // percent) and the army's Rapidity; 0 while the rapidity skill runs.
    static int GetExpeditionTime(int difficulty);
    // Percent 0..100: base + Strength steps + the ExpeditionChance point + 5 for the Orcs; 100
    // while the chance skill runs.
    static int GetExpeditionChance(int difficulty);
    // One roll of r in 1..100 against the chance.
    static bool IsExpeditionSuccess(int difficulty, const Draw& draw);

    // The current production times the difficulty's reward seconds.
    static BigNumber GetDefaultMoneyForExpedition(int difficulty);
    // Whole percent from Greediness: 0..200 for gold and faction coins, 0..1000 for ancient coins.
    static int GetPercentMoneyIncreaseByGreediness(int difficulty, const BigNumber& greediness);
    static int GetPercentFactionCoinIncreaseByGreediness(int difficulty, const BigNumber& greediness);
    static int GetPercentAncientCoinIncreaseByGreediness(int difficulty, const BigNumber& greediness);
    // The rewards. Points count tenths of a percent, as they are shown: an ExpeditionReward of 50
    // adds 5 %. See docs/army.md for the formulas.
    static BigNumber GetMoneyRewardValue(int difficulty, const BigNumber& greediness);
    // One draw each, in 1..1000.
    static BigNumber GetFactionCoinRewardValue(int difficulty, const BigNumber& greediness, const Draw& draw);
    static BigNumber GetAncientCoinRewardValue(int difficulty, const BigNumber& greediness, const Draw& draw);
    // thousandths: whole coins, plus one more when the remainder reaches the draw in 1..1000.
    static std::int64_t CoinsFromThousandths(std::int64_t thousandths, int draw);
};
