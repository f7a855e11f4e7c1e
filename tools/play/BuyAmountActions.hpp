#pragma once
#include <cstdint>

#include "tools/play/ActionSource.hpp"

namespace Play {

// The buy amount: a player whose buildings have many levels buys the next ones in batches. Prices rise
// by a step per level, so the shortest payback on offer (in seconds) is about the buildings' levels;
// the amount is the largest one that is at most a LevelsPerBatch-th of it. Until every building is
// built, levels are bought one at a time.
class BuyAmountActions : public ActionSource {
public:
    static constexpr double LevelsPerBatch = 20;

    bool Tend(Driver& driver, const Style& style) override;

private:
    bool Choose(Driver& driver, int index);
    // A change that did not go through is tried again after the next purchase.
    std::uint64_t _failedAt = ~std::uint64_t{0};
    std::uint64_t _checked = 0;
};

} // namespace Play
