/*
 * Adds Value keys to the player's currencies when obtained, unless the upgrade does not work for
 * the player or no GameManager exists.
 */
#include "game/upgrades/ExpeditionKeyUpgrade.hpp"

#include "game/flow/GameManager.hpp"

namespace Upgrades {

void ExpeditionKeyUpgrade::OnObtain() const {
    if (!WorksForPlayer()) return;
    if (GameManager* gm = GameManager::Instance())
        gm->AddCurrency(BigNumber::From(Value), CurrencyType::ExpeditionKey);
}

std::string ExpeditionKeyUpgrade::GetDescription() const {
    return Format(Description, {std::to_string(Value)});
}

} // namespace Upgrades
