#include "game/flow/GameManager.hpp"

#include "game/player/Player.hpp"

void GameManager::AddCurrency(const BigNumber& valueToAdd, CurrencyType currencyType) {
    Player* player = Player::Instance();
    if (!player) return;
    player->AddCurrency(valueToAdd, currencyType);
    if (routes.refreshCurrencyValue) routes.refreshCurrencyValue(currencyType);
    if (currencyType == CurrencyType::GoddessCoin) {
        AddFlag("goddessCoinCount", valueToAdd, true);
    } else if (currencyType == CurrencyType::NormalCoin) {
        AddFlag("earnedMoney", valueToAdd, true);
        NudgeTutorialAfterGold();
    }
}

void GameManager::NudgeTutorialAfterGold() {
    // Once the first lesson is done, the second starts as soon as there is gold for a building.
    if (!routes.tutorialStateProgress || !routes.tutorialPerformNextAction) return;
    if (routes.tutorialStateProgress(0) < 100 || routes.tutorialStateProgress(1) != 0) return;
    Player* player = Player::Instance();
    if (player && player->HasEnoughCurrency(BigNumber{10}, CurrencyType::NormalCoin))
        routes.tutorialPerformNextAction(1);
}

bool GameManager::RemoveCurrency(const BigNumber& valueToRemove, CurrencyType currencyType) {
    Player* player = Player::Instance();
    if (!player || !player->RemoveCurrency(valueToRemove, currencyType)) return false;
    if (routes.refreshCurrencyValue) routes.refreshCurrencyValue(currencyType);
    return true;
}

void GameManager::AddFlag(std::string_view flagName, const BigNumber& value, bool isAchievementFlag) {
    Player* player = Player::Instance();
    if (!player) return;
    SetFlag(flagName, player->GetFlag(flagName) + value, isAchievementFlag);
}

void GameManager::SetFlag(std::string_view flagName, const BigNumber& value, bool isAchievementFlag) {
    Player* player = Player::Instance();
    if (!player) return;
    player->SetFlag(flagName, value, true);
    if (isAchievementFlag && routes.refreshAchievementFlag)
        routes.refreshAchievementFlag(std::string(flagName));
}
