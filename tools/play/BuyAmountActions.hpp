#pragma once
#include <cstdint>

#include "tools/play/ActionSource.hpp"

namespace Play {

// The buy amount: a player whose buildings have many levels buys the next ones in batches: the
// largest amount that is at most a LevelsPerBatch-th of the levels of the built building with the
// fewest. It is chosen again only after a purchase.
class BuyAmountActions : public ActionSource {
public:
    static constexpr double LevelsPerBatch = 20;

    bool Tend(Driver& driver, const Style& style) override;

    // Picks the amount at that place of the buy-amount window, as a player does, and writes the
    // change; false when it did not take.
    static bool Choose(Driver& driver, int index);
    // The place of the amount 1 in the buy-amount window; -1 when it has none.
    static int SingleIndex(Driver& driver);

private:
    // A change that did not go through is tried again after the next purchase.
    std::uint64_t _failedAt = ~std::uint64_t{0};
    std::uint64_t _checked = ~std::uint64_t{0};
};

} // namespace Play
