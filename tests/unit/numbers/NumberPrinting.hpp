#pragma once
#include "game/numbers/BigNumber.hpp"

#include <ostream>

// Failures show the groups, lowest first, as the calc tool writes them.
inline void PrintTo(const BigNumber& n, std::ostream* os) {
    *os << '[';
    for (size_t i = 0; i < n.Array().size(); ++i)
        *os << (i ? "," : "") << n.Array()[i];
    *os << ']';
}
