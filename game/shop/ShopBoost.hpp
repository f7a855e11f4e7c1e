#pragma once
#include <string>
#include <vector>

#include "game/player/PointType.hpp"
#include "game/shop/ShopItem.hpp"

// A bonus point one boost tier raises, and the line that describes it ("+{0}% production").
struct ShopBoostPointProto {
    PointType pointType = PointType::None;
    int Value = 0;
    std::string Description;

    // Description with {0} filled by the point's value text.
    std::string GetPointDescription() const;
};

// One tier: Id is its flag in the player's boost flags (save data, never renumbered).
struct ShopBoostTierProto {
    int Id = 0;
    std::vector<ShopBoostPointProto> BoostPoints;
};

// A permanent boost, bought tier by tier in order. Its points go into the stored bonus points when a
// tier is bought, and come back through ReturnBoughtBoosts after a soul reset's faction choice.
class ShopBoost : public ShopItem {
public:
    static constexpr int MaxBoosts = 64;

    std::vector<ShopBoostTierProto> TierProto;

    // The first tier not owned, scanning from the first; the last tier once every tier is owned. A
    // tier owned behind one that is not is not counted.
    int GetCurrentTierIndex() const;
    const ShopBoostTierProto& GetCurrentTier() const;
    bool IsTierOwned(int index) const;
    // Every tier owned: the boost cannot be bought again.
    bool IsBought() const;
    // How many tiers count as owned (the full stars).
    int OwnedTiers() const;

    void GivePoints(const ShopBoostTierProto& tier) const;
    // The points of every tier owned from the first, up to the first one that is not.
    void GiveAllPoints() const;

    // The current tier's points, "\nBoost is permanent." and, while a tier follows,
    // "\nThis will unlock another boost.".
    std::string GetDescription() const override;
    bool CanObtain() const override { return !TierProto.empty() && !IsBought(); }
    // Sets the current tier's flag and adds its points; refuses a tier already owned.
    bool OnObtain(std::string& refusal) override;
};
