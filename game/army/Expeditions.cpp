/*
 * Runs one expedition from payment to result, with its state derived rather than stored: an active
 * record is Running while the timer has seconds left and Finished otherwise. SendArmy pays, then
 * starts the timer, then marks the record; Cancel and Collect both end through StopExpedition. The
 * skill effects that shape chance and rewards are removed there, so Collect works out its numbers
 * first. RepairRecord brings saved difficulties back into the range the tables accept.
 */
#include "game/army/Expeditions.hpp"

#include "engine/Log.hpp"
#include "game/army/Army.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"

namespace {

Player* ThePlayer() {
    return Player::Instance();
}

// The timer's seconds left, or nothing while there is no timer.
std::optional<int> TimeLeft(const Player& player) {
    if (!player.IsAffectActive(AffectType::Expedition)) return std::nullopt;
    return player.GetAffectLeftDuration(AffectType::Expedition);
}

} // namespace

Expeditions::State Expeditions::GetState() {
    const Player* player = ThePlayer();
    if (!player || !player->IsExpeditionActive()) return State::Idle;
    const auto left = TimeLeft(*player);
    // A missing timer counts as run out, so an expedition whose affect is already gone can still
    // be collected.
    return left && *left > 0 ? State::Running : State::Finished;
}

int Expeditions::Difficulty() {
    const Player* player = ThePlayer();
    const int d = player ? player->Data.Expedition.difficulty : 0;
    return ExpeditionRules::IsDifficulty(d) ? d : 0;
}

Expeditions::SendResult Expeditions::CanSend(int difficulty) {
    Player* player = ThePlayer();
    if (!player) return SendResult::NoKey;
    if (GetState() != State::Idle) return SendResult::Busy;
    if (!ExpeditionRules::IsDifficulty(difficulty)) return SendResult::NoSuchDifficulty;
    // The first refusal wins: with neither a key nor a large enough army the answer is NoKey.
    if (!player->HasEnoughCurrency(BigNumber::one, CurrencyType::ExpeditionKey)) return SendResult::NoKey;
    if (player->ArmyTotalCount < ExpeditionRules::RequireByDifficulty(difficulty))
        return SendResult::ArmyTooSmall;
    return SendResult::Sent;
}

Expeditions::SendResult Expeditions::SendArmy(int difficulty) {
    const SendResult can = CanSend(difficulty);
    if (can != SendResult::Sent) return can;
    Player* player = ThePlayer();
    GameManager* gm = GameManager::Instance();
    // The key is taken before anything else changes, so a failed payment leaves timer and record
    // as they were.
    if (!gm || !gm->RemoveCurrency(BigNumber::one, CurrencyType::ExpeditionKey)) return SendResult::NoKey;
    // A timer left over without an expedition (a damaged save) would otherwise be extended.
    if (player->IsAffectActive(AffectType::Expedition)) {
        Engine::Log::Warning("Expeditions: a timer without an expedition is replaced");
        player->RemoveAffect(AffectType::Expedition);
    }
    player->AddAffect(AffectType::Expedition, ExpeditionRules::GetExpeditionTime(difficulty), PointType::None,
                      difficulty, true, true);
    // Marked after the timer is in place: an active record without a timer would read as Finished.
    player->SetExpedition(difficulty);
    return SendResult::Sent;
}

bool Expeditions::Cancel() {
    if (GetState() != State::Running) return false;
    if (GameManager* gm = GameManager::Instance())
        gm->AddCurrency(BigNumber::one, CurrencyType::ExpeditionKey);
    StopExpedition();
    return true;
}

void Expeditions::StopExpedition() {
    Player* player = ThePlayer();
    if (!player) return;
    player->ClearExpedition();
    // The skill effects last for one expedition, so they go with it whether it was cancelled,
    // collected or stopped.
    for (AffectType type : {AffectType::Expedition, AffectType::ExpeditionSkillChance,
                            AffectType::ExpeditionSkillFactionReward, AffectType::ExpeditionSkillRapidity})
        player->RemoveAffect(type);
}

std::optional<Expeditions::Outcome> Expeditions::Collect(const ExpeditionRules::Draw& draw) {
    if (GetState() != State::Finished) return std::nullopt;
    Player* player = ThePlayer();
    GameManager* gm = GameManager::Instance();
    if (!player || !gm) return std::nullopt;
    Outcome out;
    out.difficulty = Difficulty();
    // Read before StopExpedition removes the chance skill; the roll below works out the same
    // chance again, as nothing changes in between.
    out.chance = ExpeditionRules::GetExpeditionChance(out.difficulty);
    out.armyBefore = player->ArmyTotalCount;
    out.success = ExpeditionRules::IsExpeditionSuccess(out.difficulty, draw);
    // At a chance of 40 a count of 1000 units shrinks to 400.
    if (!out.success) {
        // The likelier the success, the more of the army comes back.
        Army::ClearUnits(*player, out.chance);
        StopExpedition();
        // ClearUnits leaves the total alone, so without this refresh armyAfter would repeat
        // armyBefore.
        Army::RefreshArmy();
        out.armyAfter = player->ArmyTotalCount;
        return out;
    }
    const BigNumber greed = Army::GetArmyStat(*player, UnitStats::Greediness);
    out.gold = ExpeditionRules::GetMoneyRewardValue(out.difficulty, greed);
    // Scripted draws are used up in this order: the success roll, then faction coins, then ancient
    // coins; a failure takes only the first.
    out.factionCoins = ExpeditionRules::GetFactionCoinRewardValue(out.difficulty, greed, draw);
    out.ancientCoins = ExpeditionRules::GetAncientCoinRewardValue(out.difficulty, greed, draw);
    out.factionCoin = FactionManager::GetFactionCurrency(player->Data.Faction);
    // The expedition ends before anything is paid, so nothing that runs on a payment sees it open.
    StopExpedition();
    gm->AddCurrency(out.gold, CurrencyType::NormalCoin);
    if (out.factionCoins > BigNumber::zero) gm->AddCurrency(out.factionCoins, out.factionCoin);
    if (out.ancientCoins > BigNumber::zero) gm->AddCurrency(out.ancientCoins, CurrencyType::AncientCoin);
    gm->AddFlag("expeditionSuccessCount", BigNumber::one, true);
    // GetArmyStat turns a negative Strength into zero, so an army with negative Strength earns
    // this flag as well.
    if (out.difficulty == 2 && Army::GetArmyStat(*player, UnitStats::Strength) == BigNumber::zero)
        gm->SetFlag("weakButBrave", BigNumber::one, true);
    out.armyAfter = player->ArmyTotalCount;
    return out;
}

bool Expeditions::RepairRecord() {
    Player* player = ThePlayer();
    if (!player) return false;
    bool repaired = false;
    int& difficulty = player->Data.Expedition.difficulty;
    if (!ExpeditionRules::IsDifficulty(difficulty)) {
        Engine::Log::Warning("Expeditions: the saved difficulty " + std::to_string(difficulty) +
                             " is not 0..2; it is 0 now");
        difficulty = 0;
        repaired = true;
    }
    // The timer carries its own copy of the difficulty, which the progress bar indexes by, so it
    // is checked apart from the record.
    for (Affect& affect : player->Data.Affects) {
        if (affect.type != AffectType::Expedition || ExpeditionRules::IsDifficulty(affect.value)) continue;
        Engine::Log::Warning("Expeditions: the saved timer's difficulty " + std::to_string(affect.value) +
                             " is not 0..2; it is 0 now");
        affect.value = 0;
        repaired = true;
    }
    if (repaired) player->Synchronise();
    return repaired;
}
