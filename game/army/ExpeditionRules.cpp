/*
 * Turns a difficulty, the player's points and running skills and the army's statistics into a
 * duration, a chance and rewards. Nothing here changes the player; points, skills and production
 * are looked up at the moment a method runs. Tables are read through one index check that sends an
 * unknown difficulty to the easiest. Gold bonuses are summed in tenths of a percent and coins in
 * thousandths of a coin. Rewards must therefore be computed while the skill effects still run.
 */
#include "game/army/ExpeditionRules.hpp"

#include <algorithm>
#include <limits>

#include "engine/Runtime.hpp"
#include "game/army/Army.hpp"
#include "game/flow/Faction.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"

namespace {

using Table = std::array<BigNumber, ExpeditionRules::DifficultyCount>;

// Written as digit groups, lowest first: {500, 1} is 1.5 K.
const Table Require = {BigNumber{500}, BigNumber{0, 500}, BigNumber{0, 0, 10}};
const Table Strength = {BigNumber{500, 1}, BigNumber{0, 50}, BigNumber{0, 450}};
const Table Rapidity = {BigNumber{120}, BigNumber{250, 1}, BigNumber{700, 1}};
const Table GoldGreed = {BigNumber{550}, BigNumber{0, 8}, BigNumber{0, 110}};
const Table FactionCoinGreed = {BigNumber{0, 8}, BigNumber{0, 35}, BigNumber{0, 175}};
const Table AncientCoinGreed = {BigNumber{0, 2}, BigNumber{0, 9}, BigNumber{0, 40}};

// The faction-coin skill's share: three more coins before the multiplier.
constexpr std::int64_t FactionRewardSkillBonus = 3000;
constexpr int OrcChanceBonus = 5;

// The range is checked before the cast, since a negative difficulty would turn into a huge
// unsigned index.
std::size_t Index(int difficulty) {
    return static_cast<std::size_t>(ExpeditionRules::IsDifficulty(difficulty) ? difficulty : 0);
}

Player* ThePlayer() {
    return Player::Instance();
}

int Point(PointType type) {
    const Player* player = ThePlayer();
    return player ? player->GetPoint(type) : 0;
}

bool Running(AffectType type) {
    const Player* player = ThePlayer();
    return player && player->IsAffectActive(type);
}

BigNumber Stat(UnitStats stat) {
    const Player* player = ThePlayer();
    return player ? Army::GetArmyStat(*player, stat) : BigNumber::zero;
}

// Whole steps of value, clamped to 0..most.
int Steps(const BigNumber& value, const BigNumber& step, int most) {
    // Greediness of 20 K at a gold step of 8 K gives 2, the started third step being dropped.
    return std::clamp(BigNumber::GetInt(value / step), 0, most);
}

int Clamp32(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

ExpeditionRules::Draw ExpeditionRules::RuntimeDraw() {
    return [](int min, int max) { return Engine::Runtime::Current().GetRandom().Range(min, max); };
}

const BigNumber& ExpeditionRules::RequireByDifficulty(int difficulty) {
    return Require[Index(difficulty)];
}
const BigNumber& ExpeditionRules::StrengthStep(int difficulty) {
    return Strength[Index(difficulty)];
}
const BigNumber& ExpeditionRules::RapidityStep(int difficulty) {
    return Rapidity[Index(difficulty)];
}
const BigNumber& ExpeditionRules::GoldGreedStep(int difficulty) {
    return GoldGreed[Index(difficulty)];
}
const BigNumber& ExpeditionRules::FactionCoinGreedStep(int difficulty) {
    return FactionCoinGreed[Index(difficulty)];
}
const BigNumber& ExpeditionRules::AncientCoinGreedStep(int difficulty) {
    return AncientCoinGreed[Index(difficulty)];
}

int ExpeditionRules::CoinMultiplier(int difficulty) {
    const int d = static_cast<int>(Index(difficulty));
    return d == 0 ? 1 : 2 * d;
}

int ExpeditionRules::GetExpeditionTime(int difficulty) {
    if (Running(AffectType::ExpeditionSkillRapidity)) return 0;
    int t = durationByDifficulty[Index(difficulty)];
    // The point takes its share of the time (tenths of a percent); 1000 takes it all.
    const int point = Point(PointType::ExpeditionRapidity);
    if (point >= 1000) return 0;
    // The share is cut to whole seconds: a point of 333 takes 299 of 900 seconds, not 299.7, and
    // leaves 601.
    if (point > 0) t -= static_cast<int>(static_cast<float>(point) / 1000.0f * static_cast<float>(t));
    if (t <= 0) return 0;
    const BigNumber rapidity = Stat(UnitStats::Rapidity);
    const BigNumber& step = RapidityStep(difficulty);
    // Rapidity works on the time the point has left. At the middle difficulty a point of 250 turns
    // 7200 into 5400 seconds, and 3750 Rapidity at 1250 a step takes 3 more, leaving 5397.
    if (rapidity >= step) {
        const int a = BigNumber::GetInt(rapidity / step);
        if (t < a) return 0;
        t -= a;
    }
    return std::max(t, 0);
}

int ExpeditionRules::GetExpeditionChance(int difficulty) {
    if (Running(AffectType::ExpeditionSkillChance)) return 100;
    const Player* player = ThePlayer();
    // Summed wide: the Strength steps alone may be two billion.
    std::int64_t chance =
        std::int64_t{BigNumber::GetInt(Stat(UnitStats::Strength) / StrengthStep(difficulty))} +
        baseChance[Index(difficulty)] + Point(PointType::ExpeditionChance);
    // At the middle difficulty, 100 K Strength at 50 K a step and a point of 10 make 2 + 50 + 10 =
    // 62, and 67 for the Orcs.
    if (player && player->Data.Faction == FactionType::Orc) chance += OrcChanceBonus;
    return static_cast<int>(std::clamp<std::int64_t>(chance, 0, 100));
}

bool ExpeditionRules::IsExpeditionSuccess(int difficulty, const Draw& draw) {
    // The lowest roll is 1, so a chance of 0 never succeeds, and a chance of 100 covers the
    // highest roll. With no draw function the roll is 1, so a chance of 1 is enough.
    const int r = draw ? draw(1, 100) : 1;
    return GetExpeditionChance(difficulty) >= r;
}

BigNumber ExpeditionRules::GetDefaultMoneyForExpedition(int difficulty) {
    // The production at collection time, not at departure.
    const Faction* faction = FactionManager::FindPlayerFaction();
    if (!faction) return BigNumber::zero;
    // Added up rather than multiplied: a product in single precision can lose the last unit.
    return BigNumber::Mul(faction->earnPerSecond, goldRewardSeconds[Index(difficulty)]);
}

int ExpeditionRules::GetPercentMoneyIncreaseByGreediness(int difficulty, const BigNumber& greediness) {
    return Steps(greediness, GoldGreedStep(difficulty), 200);
}

int ExpeditionRules::GetPercentFactionCoinIncreaseByGreediness(int difficulty, const BigNumber& greediness) {
    return Steps(greediness, FactionCoinGreedStep(difficulty), 200);
}

int ExpeditionRules::GetPercentAncientCoinIncreaseByGreediness(int difficulty, const BigNumber& greediness) {
    // The cap is five times that of the other two; at 30 thousandths a step it allows 30 extra
    // coins before the multiplier.
    return Steps(greediness, AncientCoinGreedStep(difficulty), 1000);
}

BigNumber ExpeditionRules::GetMoneyRewardValue(int difficulty, const BigNumber& greediness) {
    const BigNumber base = GetDefaultMoneyForExpedition(difficulty);
    // Greediness gives whole percent, the point tenths of a percent: both as tenths.
    const std::int64_t tenths =
        std::int64_t{10} * GetPercentMoneyIncreaseByGreediness(difficulty, greediness) +
        Point(PointType::ExpeditionReward);
    // 20 % from Greediness and a point of 50 make 200 + 50 = 250 tenths, so 10 K of gold becomes
    // 12.5 K.
    return BigNumber::PercentageIncrease(base, Clamp32(tenths));
}

std::int64_t ExpeditionRules::CoinsFromThousandths(std::int64_t thousandths, int draw) {
    if (thousandths <= 0) return 0;
    // 2350 thousandths give 2 coins, and a third when the draw is 350 or less, which is 350 of
    // 1000 draws. A remainder of 0 never reaches a draw of 1.
    return thousandths / 1000 + (thousandths % 1000 >= draw ? 1 : 0);
}

BigNumber ExpeditionRules::GetFactionCoinRewardValue(int difficulty, const BigNumber& greediness,
                                                     const Draw& draw) {
    // Thousandths of a coin: 10 per percent of Greediness, 1 per tenth of a percent of the points.
    std::int64_t a = std::int64_t{10} * GetPercentFactionCoinIncreaseByGreediness(difficulty, greediness) +
                     Point(PointType::FactionCoinDrop) + Point(PointType::ExpeditionReward);
    // Added before the draw and the multiplier, so the skill's three coins become twelve at the
    // hardest difficulty.
    if (Running(AffectType::ExpeditionSkillFactionReward)) a += FactionRewardSkillBonus;
    // Without a draw function 1000 is used, which no remainder up to 999 reaches: whole coins
    // only.
    const int r = draw ? draw(1, 1000) : 1000;
    // The multiplier also covers the drawn coin: 2150 thousandths at the hardest difficulty pay 8
    // coins or, with a draw up to 150, 12.
    return BigNumber::From(CoinsFromThousandths(a, r) * CoinMultiplier(difficulty));
}

BigNumber ExpeditionRules::GetAncientCoinRewardValue(int difficulty, const BigNumber& greediness,
                                                     const Draw& draw) {
    // One coin for sure, 3 % of one per step of Greediness, the points in tenths of a percent.
    const std::int64_t a =
        std::int64_t{30} * GetPercentAncientCoinIncreaseByGreediness(difficulty, greediness) +
        Point(PointType::AncientCoinDrop) + Point(PointType::ExpeditionReward) + 1000;
    const int r = draw ? draw(1, 1000) : 1000;
    return BigNumber::From(CoinsFromThousandths(a, r) * CoinMultiplier(difficulty));
}
