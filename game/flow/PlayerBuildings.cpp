#include "game/flow/PlayerBuildings.hpp"

#include <string>

#include "engine/Log.hpp"
#include "game/flow/Faction.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"

namespace {
bool InRange(int buildingIdx) {
    return buildingIdx >= 0 && buildingIdx < FactionManager::BuildingsPerFaction;
}
} // namespace

BigNumber PlayerBuildings::GetBuildingLevel(int buildingIdx) {
    Player* player = Player::Instance();
    if (!player) return BigNumber::zero;
    const auto& levels = player->Data.BuildingsCount;
    if (!InRange(buildingIdx) || static_cast<std::size_t>(buildingIdx) >= levels.size()) {
        Engine::Log::Error("GetBuildingLevel: building index " + std::to_string(buildingIdx) +
                           " is outside the player's " + std::to_string(levels.size()) + " buildings.");
        return BigNumber::zero;
    }
    return levels[static_cast<std::size_t>(buildingIdx)].data;
}

void PlayerBuildings::UpgradeBuilding(int buildingIdx, const BigNumber& levelCount) {
    Player* player = Player::Instance();
    if (!player || !InRange(buildingIdx)) return;
    auto& levels = player->Data.BuildingsCount;
    // A record with a short list grows to the ten buildings rather than losing the purchase.
    if (levels.size() < static_cast<std::size_t>(FactionManager::BuildingsPerFaction))
        levels.resize(FactionManager::BuildingsPerFaction);
    BigNumber& level = levels[static_cast<std::size_t>(buildingIdx)].data;
    // Exact addition with the carries between groups; past the top group the level saturates
    // instead of wrapping to a negative group.
    level = level + levelCount;
    player->Synchronise();
    if (Faction* faction = FactionManager::FindPlayerFaction()) faction->UpdateBuildings();
}
