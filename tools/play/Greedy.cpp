#include "tools/play/Greedy.hpp"

#include <limits>
#include <utility>

#include "game/player/Player.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {

bool IsGold(const Offer& o) {
    return o.currency == CurrencyType::NormalCoin;
}

bool IsGem(const Offer& o) {
    return o.currency == CurrencyType::Gem;
}

// Coins come in steps and buy nothing else of the same coin worth saving for: whatever is
// affordable, the most production per coin first, else the cheapest.
const Offer* BestCoinOffer(Driver& driver, const std::vector<Offer>& offers) {
    const Offer* best = nullptr;
    double bestRate = -1;
    for (const Offer& o : offers) {
        if (IsGold(o) || IsGem(o) || !(o.gainValue > 0 || o.side)) continue;
        if (driver.GetPlayer().GetCurrencyValue(o.currency) < o.price) continue;
        const double rate = o.priceValue > 0 ? o.gainValue / o.priceValue : 0;
        if (!best || rate > bestRate || (rate == bestRate && o.priceValue < best->priceValue)) {
            best = &o;
            bestRate = rate;
        }
    }
    return best;
}

// Gems come in lumps (the deeds' rewards), at no rate to count a wait by: they are saved for the
// offer of the highest priority, then for what adds the most gold a second per gem (the cheapest on a
// tie, as when a new reign produces nothing yet), and go to what adds none only once nothing that
// adds gold is left. Affordable or not.
const Offer* BestGemOffer(const std::vector<Offer>& offers) {
    const Offer* best = nullptr;
    double bestRate = -1;
    for (const Offer& o : offers) {
        if (!IsGem(o)) continue;
        const double rate = o.side ? -1 : o.gainValue / o.priceValue;
        const auto rank = [](const Offer& x) { return std::pair{x.priority, x.side ? 0 : 1}; };
        const bool better = !best || rank(o) > rank(*best) ||
                            (rank(o) == rank(*best) &&
                             (rate > bestRate || (rate == bestRate && o.priceValue < best->priceValue)));
        if (better) {
            best = &o;
            bestRate = rate;
        }
    }
    return best;
}

} // namespace

bool Greedy::Act(Driver& driver) {
    if (driver.Tend(_style)) return true;
    const std::vector<Offer>& offers = driver.Offers();
    // The same offers, gold and income as when it last chose nothing: the same choice.
    const Seen seen{driver.OffersVersion(), driver.GetPlayer().Currencies, driver.TapRate()};
    if (_seen && *_seen == seen) return false;
    _seen = seen;
    if (const Offer* coin = BestCoinOffer(driver, offers); coin && driver.Take(*coin)) return true;
    if (const Offer* gem = BestGemOffer(offers);
        gem && driver.GetPlayer().GetCurrencyValue(gem->currency) >= gem->price && driver.Take(*gem))
        return true;

    const double goldIncome = driver.Income(CurrencyType::NormalCoin);
    const double gold = driver.Gold();
    // What has no production figure is bought once it is cheap beside the income, the cheapest
    // first, before the best payback: it delays that by half a minute at most.
    const Offer* side = nullptr;
    for (const Offer& o : offers)
        if (o.side && IsGold(o) && o.priceValue <= SideSeconds * goldIncome &&
            (!side || o.priceValue < side->priceValue))
            side = &o;
    if (side) {
        _next = *side;
        return gold >= side->priceValue && driver.Take(*side);
    }

    const Offer* best = nullptr;
    double bestScore = std::numeric_limits<double>::infinity();
    bool bestAffordable = false;
    for (const Offer& o : offers) {
        if (!IsGold(o) || o.gainValue <= 0) continue;
        const bool affordable = driver.GetPlayer().GetCurrencyValue(o.currency) >= o.price;
        double wait = 0;
        if (!affordable) {
            if (goldIncome <= 0) continue;
            wait = (o.priceValue - gold) / goldIncome;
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
