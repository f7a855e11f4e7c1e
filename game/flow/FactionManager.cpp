/*
 * Keeps the player's faction world as the one that is loaded and answers questions about factions.
 * Live state comes from the Faction objects in Factions, while names and coins come from the
 * FactionCatalogue. A lookup that finds no object returns a shared placeholder instead of null, so
 * callers can read production without a check.
 */
#include "game/flow/FactionManager.hpp"

#include "game/flow/FactionCatalogue.hpp"
#include "game/player/Player.hpp"

void FactionManager::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing manager
    OnChangeFaction();
}

Faction* FactionManager::GetFactionByType(FactionType type) {
    for (Faction* faction : Factions)
        if (faction && faction->Type == type) return faction;
    // Callers get a writable pointer and may have stored a production in the placeholder, so it is
    // reset on each miss.
    _placeholder.Type = FactionType::None;
    _placeholder.earnPerSecond = BigNumber::zero;
    return &_placeholder;
}

Faction* FactionManager::GetPlayerFaction() {
    Player* player = Player::Instance();
    return GetFactionByType(player ? player->Data.Faction : FactionType::None);
}

Faction* FactionManager::FindPlayerFaction() {
    FactionManager* fm = Existing();
    return fm ? fm->GetPlayerFaction() : nullptr;
}

CurrencyType FactionManager::GetFactionCurrency(FactionType faction) {
    // Without a faction the coin is the goddess's.
    if (faction == FactionType::None) return CurrencyType::GoddessCoin;
    const FactionRecord* record = FactionCatalogue::Get().Find(faction);
    return record ? record->coin : CurrencyType::NormalCoin;
}

std::string_view FactionManager::GetFactionName(FactionType faction) {
    const FactionRecord* record = FactionCatalogue::Get().Find(faction);
    return record ? std::string_view(record->name) : std::string_view("None");
}

void FactionManager::OnChangeFaction() {
    // The current faction is unloaded too, so a call without a change of faction starts its world
    // afresh.
    for (Faction* faction : Factions) {
        if (!faction) continue;
        faction->UnloadWorld();
        faction->Object().SetActive(false);
    }
    Player* player = Player::Instance();
    const FactionType type = player ? player->Data.Faction : FactionType::None;
    if (type == FactionType::None) return;
    Faction* faction = GetFactionByType(type);
    // The type may have no object in Factions, and the placeholder has no world to load.
    if (faction == &_placeholder) return;
    faction->Object().SetActive(true);
    // An object switched on under an inactive parent is still inactive, and its loading is not
    // started here.
    if (faction->Object().ActiveInHierarchy()) faction->StartInitialize();
}

void FactionManager::ResetFactionProperties() {
    for (Faction* faction : Factions)
        if (faction) faction->ResetEarnPerSecond();
}

bool FactionManager::IsLoadingWorld() {
    Faction* faction = GetPlayerFaction();
    return faction != &_placeholder && faction->IsLoading();
}
