#pragma once
#include <string>

#include "engine/GameObject.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/MoneyProto.hpp"

// One building of a faction world: a plain record held by the world's BuildingHandler. Its level
// lives in the player record; its two amounts come from the handler's fixed tables.
class Building {
public:
    std::string Name;
    // 0..9: the position in the handler's list and the index of the level in the record.
    int Id = 0;
    // The model in the world, shown from level 1 on.
    Engine::GameObject* Prefab = nullptr;
    // The placeholder shown while the building is not built; optional.
    Engine::GameObject* shadowObject = nullptr;
    // Sprite of the row in the buildings window; optional.
    std::string icon;
    // Gold per second per level, and also the price step per level.
    MoneyProto MoneyPerSecond;
    // The price of the first level.
    MoneyProto MoneyForUpgrade;

    // What the next purchase from level buys and costs.
    struct Offer {
        BigNumber count;
        BigNumber price;
    };
    // GameManager::BuyCount levels at the batch price; under GameManager::BuyMax as many levels as
    // the player's gold buys (one when it buys none), at the exact sum of their single prices, so
    // the gold left is always less than the next level costs.
    Offer GetOffer(const BigNumber& level) const;
    // The offer's price: what GetOffer(level) costs.
    BigNumber GetBuildingPrice(const BigNumber& level) const;
    // The price of count levels bought from level on: an arithmetic series of single prices
    // MoneyForUpgrade + L * MoneyPerSecond, count x (first + last) / 2 in the number type.
    BigNumber GetBuildingPrice(const BigNumber& level, const BigNumber& count) const;
    // The price of the next purchase at the player's current level.
    BigNumber GetBuildingPrice() const;
    // Production for display: level 0 or less shows what the first level will make.
    BigNumber GetEfficiency(const BigNumber& level) const;
    // Production per second at exactly level, with every bonus.
    BigNumber GetEfficiencyOnLevel(const BigNumber& level) const;
};
