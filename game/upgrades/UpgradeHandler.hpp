#pragma once
#include <vector>

#include "engine/Utils/Singleton.hpp"
#include "game/player/FactionType.hpp"
#include "game/upgrades/Upgrade.hpp"

class UpgradeCatalogue;

// The registry of upgrades for the faction being played: the normal upgrades it may be offered and
// every talent of every tree. Its object starts switched off and is switched on by the start-up
// sequence; code that may run earlier asks Existing(). The lists point into the catalogue, which
// owns the upgrades for the whole run.
class UpgradeHandler : public Engine::Utils::Singleton<UpgradeHandler> {
public:
    // Normal upgrades of the player's faction and the faction-free ones, in catalogue order.
    std::vector<const Upgrades::Upgrade*> upgradeList;
    // The talents of every slot (None first, then each faction).
    std::vector<const Upgrades::Upgrade*> factionUpgradeList;
    // Where the lists come from; the game's own catalogue unless a test gives another.
    const UpgradeCatalogue* catalogue = nullptr;

    // Both lists rebuilt for the player's faction (when the handler wakes and after every faction
    // choice).
    void ReloadUpgrades();
    void FindUpgrades(FactionType faction, bool searchFactionUpgrades);
    void FindFactionUpgrades();
    // The talent with that id in that slot; a placeholder with Id -1 and Name "NONAME" when none.
    const Upgrades::Upgrade& GetFactionUpgradeById(int id, FactionType faction) const;
    // Every owned talent that gives points gives them again: after a faction choice the points are
    // those of a new record.
    void ReloadFactionPointUpgrades();

    // The purchase, tested again at the moment it is made: the upgrade must still be obtainable and
    // its price is paid in its currency; then it is recorded as obtained and takes effect. False
    // (nothing changed) when either fails; RefusalText says why.
    static bool Buy(const Upgrades::Upgrade& upgrade);

protected:
    void OnAwake() override;

private:
    const UpgradeCatalogue& Catalogue() const;
};
