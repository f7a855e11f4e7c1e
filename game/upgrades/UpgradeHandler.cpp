/*
 * Fills the two upgrade lists from the catalogue and carries out purchases. Waking runs a full
 * rebuild for the faction the player has at that moment, so a later change of faction needs
 * another ReloadUpgrades. Looking up a talent and giving points again both search the talent list
 * and find nothing while it is empty. Buy uses neither list, only the upgrade it is handed, the
 * player and the game manager.
 */
#include "game/upgrades/UpgradeHandler.hpp"

#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/upgrades/PointUpgrade.hpp"
#include "game/upgrades/UpgradeCatalogue.hpp"

using Upgrades::Upgrade;

void UpgradeHandler::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing handler
    ReloadUpgrades();
}

const UpgradeCatalogue& UpgradeHandler::Catalogue() const {
    return catalogue ? *catalogue : UpgradeCatalogue::Get();
}

void UpgradeHandler::ReloadUpgrades() {
    // FindUpgrades only appends, so a second reload without this clearing would list each upgrade
    // twice.
    upgradeList.clear();
    factionUpgradeList.clear();
    FindUpgrades(FactionType::None, false);
    // Without a faction the faction-free list is all there is; adding it twice would offer each
    // upgrade twice.
    Player* player = Player::Instance();
    const FactionType faction = player ? player->Data.Faction : FactionType::None;
    if (faction != FactionType::None) FindUpgrades(faction, false);
    FindFactionUpgrades();
}

void UpgradeHandler::FindUpgrades(FactionType faction, bool searchFactionUpgrades) {
    const auto& found =
        searchFactionUpgrades ? Catalogue().Talents(faction) : Catalogue().NormalUpgrades(faction);
    auto& list = searchFactionUpgrades ? factionUpgradeList : upgradeList;
    list.insert(list.end(), found.begin(), found.end());
}

void UpgradeHandler::FindFactionUpgrades() {
    for (int f = 0; f < static_cast<int>(FactionType::Max); ++f)
        FindUpgrades(static_cast<FactionType>(f), true);
}

const Upgrade& UpgradeHandler::GetFactionUpgradeById(int id, FactionType faction) const {
    // The list mixes the talents of all slots, so id and faction must both match.
    for (const Upgrade* u : factionUpgradeList)
        if (u->Id == id && u->Faction == faction) return *u;
    // Built on first use and kept for the whole run, so the returned reference stays valid. Its Id
    // of -1 makes Buy refuse it.
    static const Upgrade placeholder = [] {
        Upgrade u;
        u.Id = -1;
        u.Name = "NONAME";
        u.IsFactionUpgrade = true;
        return u;
    }();
    return placeholder;
}

void UpgradeHandler::ReloadFactionPointUpgrades() {
    // Runs only the effect, with no payment and no new record. Each call applies it once more, so
    // the earlier points must be gone first.
    for (const Upgrade* u : factionUpgradeList)
        if (dynamic_cast<const Upgrades::PointUpgrade*>(u) && u->IsUpgradeObtained()) u->OnObtain();
}

bool UpgradeHandler::Buy(const Upgrade& upgrade) {
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    if (!player || !gm || upgrade.Id < 0 || !upgrade.CanObtain()) return false;
    // Paid, obtained and applied in this one call: no wait can come between them.
    if (!gm->RemoveCurrency(upgrade.Price.GetMoney(), upgrade.PriceCurrency())) return false;
    if (upgrade.IsFactionUpgrade)
        player->ObtainFactionUpgrade(upgrade.Id, upgrade.Faction);
    else
        player->ObtainUpgrade(upgrade.Id, upgrade.Faction);
    upgrade.OnObtain();
    return true;
}
