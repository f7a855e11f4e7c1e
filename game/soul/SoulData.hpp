#pragma once
#include <vector>

#include "game/data/Catalogue.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "game/soul/SoulBonusData.hpp"

// The soul bonuses and the prices and prize of the soul resets (data/soul.json). L is the soul
// level at the moment of the press; levels enter integer divisions as ints (BigNumber::GetInt).
class SoulData {
public:
    static constexpr const char* File = "soul.json";

    // One entry per soul point the window shows, in the catalogue's order.
    std::vector<SoulBonusData> soulBonusReward;
    // The gold a soul travel needs at level 0, and what each level adds.
    MoneyProto travelCost{1, BigNumberPostfix::T};
    MoneyProto travelCostPerLevel{250, BigNumberPostfix::B};

    // travelCost + L x travelCostPerLevel gold (a threshold: the gold is lost in the reset, not paid).
    BigNumber GetTravelCost(const BigNumber& currentSoulLevel) const;
    // (1 + L) x (1 + L / 10) coins of the player's faction.
    BigNumber GetTravelReward(const BigNumber& currentSoulLevel) const;
    // 1 + (L / 5 + 1)^2 x L goddess coins (a threshold too).
    BigNumber GetAbandonCost(const BigNumber& currentSoulLevel) const;

    // Reads the catalogue; every problem goes to the reader with its entry.
    static SoulData Load(Data::Reader& reader);
    // The game's catalogue, read once from the embedded file.
    static const SoulData& Get();
    static const std::vector<Data::Problem>& Problems();
};
