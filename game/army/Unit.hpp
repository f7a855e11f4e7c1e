#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/army/UnitStats.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/BigNumberSigned.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "game/player/FactionType.hpp"

// One unit type of a faction, read from data/units. The player's count of it is the "level" the
// record keeps in Units[Faction], entry Id.
struct Unit {
    // Count slots per faction in the record.
    static constexpr int MaxUnits = 32;

    std::string Name;
    // 0..31: the index of the count in the record; save data.
    std::int16_t Id = 0;
    std::string Icon;
    // The unit's line in its row.
    std::string Description;
    // Per-unit Strength, Rapidity and Greediness (whole numbers; a negative one lowers the army's).
    std::array<float, UnitStatCount> DefaultStatistics{};
    FactionType Faction = FactionType::None;
    // The first unit's price, and what each unit already owned adds to it.
    MoneyProto Price;
    MoneyProto PriceIncreasePerLevel;

    struct Offer {
        BigNumber count;
        BigNumber price;
    };
    // What one press buys with level owned: GameManager::BuyCount units, or under GameManager::BuyMax
    // as many as the gold affords (one when it affords none), at the reduced batch price.
    Offer GetOffer(const BigNumber& level) const;
    // Gold for a batch of GameManager::BuyCount units with level owned, lowered by the player's
    // UnitCostReduce.
    BigNumber GetUnitPrice(const BigNumber& level) const;
    // The same for a given batch size and reduction (tenths of a percent; 1000 and more: free).
    BigNumber GetUnitPrice(const BigNumber& level, const BigNumber& buyCount, int unitCostReduce) const;
    // What level units of this type add to the army's statistic.
    BigNumberSigned GetUnitStat(const BigNumber& level, UnitStats statisticType) const;
};
