#pragma once
#include <vector>

#include "tools/play/ActionSource.hpp"

namespace Play {

// The buildings window: one level of a building (or the buy amount's levels) per purchase, bought
// with the row's buy button. The window is opened from the task bar when it is not showing.
class BuildingActions : public ActionSource {
public:
    void Offers(Driver& driver, std::vector<Offer>& out) override;
    bool Take(Driver& driver, const Offer& offer) override;

private:
    bool OpenWindow(Driver& driver);
    // The last offer of each building, and what it was read for: a purchase changes one of them.
    struct Known {
        BigNumber level, count;
        double perLevel = 0;
        Offer offer;
    };
    std::vector<Known> _known;
};

} // namespace Play
