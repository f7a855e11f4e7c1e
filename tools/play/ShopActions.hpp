#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/play/ActionSource.hpp"

class ShopBoost;

namespace Play {

// The shop, for the active style, once the task bar shows its button (the shop's lesson, after the
// deeds window first opened): the next tier of every boost of the Boosts and Packages pages, bought
// with gems through the row's buy button and the question it asks. A tier's gain is the gold a
// second its points add now (production, the taps' share of it). A tier of other points only (time
// away, expeditions, mana, coin drops) is a side offer. The consumables are not offered: time away
// and keys are gold or keys for one reign (the active bot ends its runs with keys to spare), and a
// relic roll is what the expeditions' ancient coins already buy.
class ShopActions : public ActionSource {
public:
    void Offers(Driver& driver, std::vector<Offer>& out) override;
    bool Take(Driver& driver, const Offer& offer) override;
    std::uint64_t Version(Driver& driver) override;
    void Summarise(Driver& driver, nlohmann::ordered_json& summary) override;

    // Whether the boost has a point that adds gold; the others are side offers, whatever the
    // production is now (a reign just begun produces nothing, and every gain is zero).
    static bool AddsGold(const ShopBoost& boost);

private:
    bool Show(Driver& driver, int page);
    double _gemsSpent = 0;
    // Tiers bought by the bot, by boost name, in the order first bought.
    std::vector<std::pair<std::string, int>> _bought;
};

} // namespace Play
