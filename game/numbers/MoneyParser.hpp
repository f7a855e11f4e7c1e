#pragma once
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/BigNumberPostfix.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// How amounts of 1,000 and more are written; the player picks one in the settings. 12,300 reads
// "12.30 K " (the game's own suffixes), "1.23e4 " or "12.3e3 ". Smaller amounts read alike in all.
enum class MoneyNotation : std::uint8_t { Suffix, Scientific, Engineering };

// The short text of an amount: its highest group, two truncated decimals from the group below and
// the group's suffix, for example "1.23 K ". Built by hand: it runs for every visible figure on
// every refresh. Every text of an amount follows the notation in force (SetNotation).
class MoneyParser {
public:
    // The notation every later text follows. The interface sets the player's choice at start.
    static void SetNotation(MoneyNotation notation);
    static MoneyNotation GetNotation();

    // The text of bigNumber with postFix as the trailing unit text.
    static std::string Parse(const BigNumber& bigNumber, std::string_view postFix);
    // The formatting step: "pre dollar" for a plain number below 1000, else
    // "pre.dd postfix dollar" with dd = postValue / 10 truncated, two digits.
    static std::string Parse(int16_t preValue, int16_t postValue, std::string_view postfix,
                             std::string_view dollar);
    // Index of the highest group among 12..1 that is above 0, else none.
    static BigNumberPostfix GetBigNumberPostfix(const BigNumber& bigNumber) {
        return BigNumber::GetBiggestPostfix(bigNumber);
    }
    // Parse(bigNumber, postFix) appended to out; no allocation when out already has the room.
    static void AppendTo(std::string& out, const BigNumber& bigNumber, std::string_view postFix);
    static void AppendTo(std::string& out, int16_t preValue, int16_t postValue, std::string_view postfix,
                         std::string_view dollar);
};
