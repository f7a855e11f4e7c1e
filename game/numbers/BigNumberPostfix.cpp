/*
 * Looks the name up by the enumerator's value, so the table has to keep the enum's order, Max
 * included.
 */
#include "game/numbers/BigNumberPostfix.hpp"

std::string_view BigNumberPostfixName(BigNumberPostfix postfix) {
    static constexpr std::string_view kNames[] = {"none", "K", "M", "B", "T", "Q", "S",
                                                  "O",    "N", "D", "G", "V", "E", "Max"};
    const int i = static_cast<int>(postfix);
    return i >= 0 && i <= 13 ? kNames[i] : std::string_view{};
}
