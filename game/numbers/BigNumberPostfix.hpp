#pragma once
#include <cstdint>
#include <string_view>

// Names of the digit groups of a BigNumber; also the suffix shown after an amount.
enum class BigNumberPostfix : int8_t {
    none = 0,
    K = 1,
    M = 2,
    B = 3,
    T = 4,
    Q = 5,
    S = 6,
    O = 7,
    N = 8,
    D = 9,
    G = 10,
    V = 11,
    E = 12,
    Max = 13,
};

// The enumerator's own name ("none", "K", ... "E", "Max"); empty for any other value.
std::string_view BigNumberPostfixName(BigNumberPostfix postfix);
