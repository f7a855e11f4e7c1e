/*
 * Builds the text in one string, minus first, even for a zero.
 */
#include "game/numbers/BigNumberSigned.hpp"

#include "game/numbers/MoneyParser.hpp"

std::string BigNumberSigned::ToString() const {
    std::string s;
    if (Signed) s += '-';
    MoneyParser::AppendTo(s, Value, {});
    return s;
}
