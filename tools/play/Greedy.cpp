#include "tools/play/Greedy.hpp"

#include <limits>

#include "game/player/Player.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

bool Greedy::Act(Driver& driver) {
    if (driver.Tend(_style)) return true;
    const std::vector<Offer>& offers = driver.Offers();
    // The same offers, gold and income as when it last chose nothing: the same choice.
    const Seen seen{driver.OffersVersion(), driver.GetPlayer().Currencies, driver.TapRate()};
    if (_seen && *_seen == seen) return false;
    _seen = seen;
    const Offer* best = nullptr;
    double bestScore = std::numeric_limits<double>::infinity();
    bool bestAffordable = false;
    const double goldIncome = driver.Income(CurrencyType::NormalCoin);
    const double gold = driver.Gold();
    for (const Offer& o : offers) {
        if (o.gainValue <= 0) continue;
        const BigNumber& have = driver.GetPlayer().GetCurrencyValue(o.currency);
        const bool affordable = have >= o.price;
        double wait = 0;
        if (!affordable) {
            const bool isGold = o.currency == CurrencyType::NormalCoin;
            const double income = isGold ? goldIncome : driver.Income(o.currency);
            if (income <= 0) continue;
            wait = (o.priceValue - (isGold ? gold : Driver::ToDouble(have))) / income;
        }
        // Seconds from now until the purchase has paid for itself.
        const double score = wait + o.priceValue / o.gainValue;
        if (score < bestScore) {
            bestScore = score;
            best = &o;
            bestAffordable = affordable;
        }
    }
    if (!best) {
        _next.reset();
        return false;
    }
    _next = *best;
    return bestAffordable && driver.Take(*best);
}

} // namespace Play
