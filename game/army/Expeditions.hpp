#pragma once
#include <optional>
#include <string>

#include "game/army/ExpeditionRules.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"

// The expedition of the player's army, one at a time. The record says one exists until it is
// collected or cancelled; the Expedition affect times it and runs on while the game is closed.
//
//   Idle      record inactive                        --SendArmy-->          Running
//   Running   record active, affect with time left   --time runs out-->     Finished
//                                                    --Cancel-->            Idle (the key back)
//   Finished  record active, no time left            --Collect-->           Idle (reward or loss)
//
// Every action checks the state at the moment it runs and does nothing in any other: a click
// dispatched twice or a stale confirmation sends, refunds or collects once.
class Expeditions {
public:
    enum class State { Idle, Running, Finished };
    enum class SendResult { Sent, Busy, NoKey, ArmyTooSmall, NoSuchDifficulty };

    struct Outcome {
        bool success = false;
        int difficulty = 0;
        int chance = 0;
        BigNumber gold;
        BigNumber factionCoins;
        CurrencyType factionCoin = CurrencyType::Max;
        BigNumber ancientCoins;
        // The army's total count before and after (they differ only after a failure).
        BigNumber armyBefore;
        BigNumber armyAfter;
    };

    static State GetState();
    // The difficulty of the expedition the record holds.
    static int Difficulty();
    // What sending at this difficulty would meet, checked in this order: a running or unclaimed
    // expedition, a difficulty outside 0..2, no key, an army below the requirement.
    static SendResult CanSend(int difficulty);
    // Pays one key and starts, only when CanSend says Sent; otherwise nothing changes.
    static SendResult SendArmy(int difficulty);
    // While running: the key back and the expedition ended. False (and nothing) in any other state.
    static bool Cancel();
    // When finished: one roll against the chance; a success pays gold, faction coins and ancient
    // coins, a failure shrinks the army to the chance's percent. Nothing in any other state.
    static std::optional<Outcome> Collect(const ExpeditionRules::Draw& draw);
    // Ends the expedition: the record cleared, its timer and the expedition skills' effects removed.
    static void StopExpedition();
    // Puts a difficulty the rules cannot index (from an edited or damaged save) back to 0, in the
    // record and in the timer, and logs it. True when something was repaired.
    static bool RepairRecord();
};
