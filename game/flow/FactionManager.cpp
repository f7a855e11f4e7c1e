#include "game/flow/FactionManager.hpp"

#include "game/player/Player.hpp"

void FactionManager::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing manager
    OnChangeFaction();
}

Faction* FactionManager::GetFactionByType(FactionType type) {
    for (Faction* faction : Factions)
        if (faction && faction->Type == type) return faction;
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
    switch (faction) {
    case FactionType::None:
        return CurrencyType::GoddessCoin;
    case FactionType::Human:
        return CurrencyType::HumanCoin;
    case FactionType::Elf:
        return CurrencyType::ElvenCoin;
    case FactionType::Undead:
        return CurrencyType::UndeadCoin;
    case FactionType::Orc:
        return CurrencyType::OrcCoin;
    default:
        return CurrencyType::NormalCoin;
    }
}

std::string_view FactionManager::GetFactionName(FactionType faction) {
    switch (faction) {
    case FactionType::Human:
        return "Human";
    case FactionType::Elf:
        return "Elf";
    case FactionType::Undead:
        return "Undead";
    case FactionType::Orc:
        return "Orc";
    default:
        return "None";
    }
}

void FactionManager::OnChangeFaction() {
    for (Faction* faction : Factions) {
        if (!faction) continue;
        faction->UnloadWorld();
        faction->Object().SetActive(false);
    }
    Player* player = Player::Instance();
    const FactionType type = player ? player->Data.Faction : FactionType::None;
    if (type == FactionType::None) return;
    Faction* faction = GetFactionByType(type);
    if (faction == &_placeholder) return;
    faction->Object().SetActive(true);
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
