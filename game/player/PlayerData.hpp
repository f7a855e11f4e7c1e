#pragma once
#include "game/numbers/BigNumber.hpp"
#include "game/player/Affect.hpp"
#include "game/player/FactionType.hpp"
#include "game/player/Wrappers.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The whole persisted progress of the player. A default-made record is a new game; fields are saved
// in declaration order under their own names.
class PlayerData {
public:
    // A saved currency amount.
    struct Currency {
        BigNumber Value;
    };

    static constexpr int CurrencyCount = 9;
    static constexpr int PointCount = 41;
    static constexpr int BuildingCount = 10;
    static constexpr int FactionCount = 5;
    static constexpr int FactionUpgradeCount = 128;
    static constexpr int UpgradeCount = 256;
    static constexpr int ShopBoostCount = 64;
    static constexpr int AchievementCount = 512;
    static constexpr int UnitCount = 32;
    static constexpr int SkillCount = 64;

    PlayerData();

    // A new point table: all 0 but Mana 100, MaxMana 100, ManaRegen 1, ExpeditionKeyBaseValue 15.
    static std::vector<std::int32_t> GetNewPointDataTable();

    FactionType Faction = FactionType::None;
    std::vector<Currency> Currencies;
    std::vector<std::int32_t> Points;
    std::vector<LevelWrapper> BuildingsCount;
    std::vector<UpgradesWrapper> FactionUpgrades;
    std::vector<UpgradesWrapper> Upgrades;
    std::array<bool, ShopBoostCount> ShopBoosts{};
    std::vector<ArtifactsWrapper> Artefacts;
    std::vector<AchievementWrapper> Achievements;
    std::vector<UnitWrapper> Units;
    std::vector<Affect> Affects;
    std::vector<SkillsWrapper> Skills;
    std::vector<FlagWrapper> Flags;
    ExpeditionWrapper Expedition;
    BigNumber Soul;
    float GameMultiplier = 1.0f;
    std::int32_t LastPlayedTime = 0;
    bool SoundMute = false;
    bool FirstPlay = true;
    bool CanSendStatistics = false;
    std::int32_t BuyCountIndex = 0;
    // The store's transaction ids of the latest gem packs credited, oldest first: a store that
    // delivers one of them again (it was not confirmed before the game stopped) is only confirmed.
    std::vector<std::string> CreditedPurchases;
};
