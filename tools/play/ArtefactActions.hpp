#pragma once
#include <vector>

#include "tools/play/ActionSource.hpp"

namespace Play {

// The artefact window: the ancient chest and enchanting, in every style (the coins come from
// expeditions). The chest comes first: it is opened whenever its price is held; an artefact of the
// faction played is enchanted (the cheapest level first) only with the coins the chest leaves:
// while enchanting has cost at most EnchantShare of what the chest has, and the level costs at
// most a tenth of the next chest. Once every artefact is owned, all the coins go to enchanting.
class ArtefactActions : public ActionSource {
public:
    static constexpr double EnchantShare = 0.5;
    static constexpr double ChestPerEnchant = 10;

    void Offers(Driver& driver, std::vector<Offer>& out) override;
    bool Take(Driver& driver, const Offer& offer) override;
    bool Tend(Driver& driver, const Style& style) override;
    void Summarise(Driver& driver, nlohmann::ordered_json& summary) override;

private:
    bool Open(Driver& driver);
    bool OpenChest(Driver& driver);
    bool Enchant(Driver& driver, int artefactId);
    double _chestCoins = 0, _enchantCoins = 0;
    int _chests = 0, _enchants = 0;
};

} // namespace Play
