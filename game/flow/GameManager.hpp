#pragma once
#include "engine/Utils/Singleton.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"

#include <functional>
#include <string>
#include <string_view>

// The game's manager. Its currency and flag layer is what the rest of the game calls to change
// currencies and flags: besides the player's ledger it refreshes what shows them, feeds the
// achievement counters and nudges the tutorial.
class GameManager : public Engine::Utils::Singleton<GameManager> {
public:
    // Where the refreshes go. The interface, the achievements and the tutorial set their slot when
    // they register; an empty slot is skipped.
    struct Routes {
        // The currency's display and the buy buttons that depend on it.
        std::function<void(CurrencyType)> refreshCurrencyValue;
        // An achievement flag changed: the open achievement window and the row counting it.
        std::function<void(const std::string& flagName)> refreshAchievementFlag;
        // The progress (0..100) of the tutorial state at a position of the tutorial's list, and
        // that state performing its next action.
        std::function<int(int state)> tutorialStateProgress;
        std::function<void(int state)> tutorialPerformNextAction;
    };
    Routes routes;

    void AddCurrency(const BigNumber& valueToAdd, CurrencyType currencyType);
    // The player's RemoveCurrency; only a payment that happened refreshes the display.
    bool RemoveCurrency(const BigNumber& valueToRemove, CurrencyType currencyType);
    void AddFlag(std::string_view flagName, const BigNumber& value, bool isAchievementFlag);
    void SetFlag(std::string_view flagName, const BigNumber& value, bool isAchievementFlag);

private:
    void NudgeTutorialAfterGold();
};
