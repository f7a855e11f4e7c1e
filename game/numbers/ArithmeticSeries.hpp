#pragma once
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/ExactValue.hpp"

// Prices that grow by a fixed step per item bought: the item at level L costs base + L x step, so a
// batch of n from level L costs n x first + step x n(n-1)/2, with first = base + L x step.
class ArithmeticSeries {
public:
    // The exact price of count items bought from level on.
    static ExactValue Sum(const BigNumber& base, const BigNumber& step, const BigNumber& level,
                          const ExactValue& count);
    // How many items money buys from level on, in closed form: the largest n whose exact price is
    // at most money. Its cost does not depend on the level or on n (a square root, a correction
    // step and a few exact sums). Zero when not even one is affordable or nothing is ever paid for
    // (base and step 0 give zero too: an item that costs nothing has no "as many as affordable").
    static BigNumber MaxAffordable(const BigNumber& base, const BigNumber& step, const BigNumber& level,
                                   const BigNumber& money);
};
