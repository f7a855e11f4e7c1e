#pragma once
#include <string_view>
#include <vector>

#include "engine/Utils/Singleton.hpp"
#include "game/flow/Faction.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/player/FactionType.hpp"
#include "game/player/PlayerData.hpp"

// The factions of the catalogue (one Faction each) and the loading of the player's faction world.
// Its object starts switched off and is switched on by the loading sequence; code that may run
// before then asks Existing().
class FactionManager : public Engine::Utils::Singleton<FactionManager> {
public:
    static constexpr int BuildingsPerFaction = PlayerData::BuildingCount;

    std::vector<Faction*> Factions;

    // The first faction of that type; a placeholder of type None with no buildings when none is.
    Faction* GetFactionByType(FactionType type);
    // GetFactionByType of the player's faction.
    Faction* GetPlayerFaction();
    // The player's faction of the manager when there is one, without making a manager.
    static Faction* FindPlayerFaction();

    // The faction's coin from its record: the goddess coin for None, gold for a value no record has.
    static CurrencyType GetFactionCurrency(FactionType faction);
    // The record's name; "None" for None and for a value no record has.
    static std::string_view GetFactionName(FactionType faction);

    // Unloads every faction world and loads the one of the player's faction (none for None).
    void OnChangeFaction();
    // Every faction's production back to zero (the resets).
    void ResetFactionProperties();
    // True while the world of the player's faction is still loading.
    bool IsLoadingWorld();

protected:
    void OnAwake() override;

private:
    Faction _placeholder;
};
