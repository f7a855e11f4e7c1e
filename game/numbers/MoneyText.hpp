#pragma once
#include "game/numbers/BigNumber.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The texts windows build around amounts. Every one goes through MoneyParser, so it follows the
// player's notation; a window that writes amounts uses these rather than its own.
namespace MoneyText {

// The amount without the money text's trailing blank: "1.23 K", "10", "1.23e4".
std::string Short(const BigNumber& amount);
void AppendShort(std::string& out, const BigNumber& amount);

// A buy button's text: "Buy: 10" for one item, "Buy ×10: 185" for a batch (verb "Buy").
std::string PriceLabel(std::string_view verb, const BigNumber& count, const BigNumber& price);
void AppendPriceLabel(std::string& out, std::string_view verb, const BigNumber& count,
                      const BigNumber& price);

// A duration from its two largest units: "45 s", "2 m 10 s", "1 h 5 m", "3 d 4 h", "2 y 10 d";
// "over 1000 y" from a thousand years on.
std::string Duration(std::int64_t seconds);

// Whole seconds until have reaches price when perSecond is added every second; 0 when it already
// does, nullopt when nothing is added (it never does).
std::optional<std::int64_t> SecondsToAfford(const BigNumber& price, const BigNumber& have,
                                            const BigNumber& perSecond);
// "in 2 m 10 s" for those seconds; empty when it is never or already affordable.
std::string TimeToAfford(const BigNumber& price, const BigNumber& have, const BigNumber& perSecond);

} // namespace MoneyText
