/*
 * Builds the window texts for amounts, prices and waiting times. Amounts go through MoneyParser
 * into a caller's string, and the returning variants wrap the appending ones. Waiting times start
 * as a number of seconds from SecondsToAfford, which TimeToAfford turns into words through
 * Duration.
 */
#include "game/numbers/MoneyText.hpp"

#include <cmath>

#include "game/numbers/ExactValue.hpp"
#include "game/numbers/MoneyParser.hpp"

namespace MoneyText {

namespace {
constexpr std::int64_t Minute = 60, Hour = 3600, Day = 86400, Year = 365 * Day;
constexpr std::int64_t Forever = 1000 * Year;
} // namespace

void AppendShort(std::string& out, const BigNumber& amount) {
    const std::size_t start = out.size();
    MoneyParser::AppendTo(out, amount, "");
    // The parser ends an amount with a blank before the unit text, which is empty here. The size
    // check keeps a blank that was already in out.
    if (out.size() > start && out.back() == ' ') out.pop_back();
}

std::string Short(const BigNumber& amount) {
    std::string out;
    AppendShort(out, amount);
    return out;
}

void AppendPriceLabel(std::string& out, std::string_view verb, const BigNumber& count,
                      const BigNumber& price) {
    out.append(verb);
    if (count != BigNumber::one) {
        out.append(" \xC3\x97"); // ×
        AppendShort(out, count);
    }
    out.append(": ");
    AppendShort(out, price);
}

std::string PriceLabel(std::string_view verb, const BigNumber& count, const BigNumber& price) {
    std::string out;
    AppendPriceLabel(out, verb, count, price);
    return out;
}

std::string Duration(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    if (seconds >= Forever) return "over 1000 y";
    struct Unit {
        std::int64_t length;
        const char* name;
    };
    static constexpr Unit Units[] = {{Year, "y"}, {Day, "d"}, {Hour, "h"}, {Minute, "m"}, {1, "s"}};
    for (std::size_t i = 0; i < std::size(Units); ++i) {
        // The seconds unit is accepted even at 0, so 0 gives "0 s" and the loop returns for every
        // input.
        if (seconds < Units[i].length && Units[i].length != 1) continue;
        std::string text = std::to_string(seconds / Units[i].length) + " " + Units[i].name;
        if (i + 1 < std::size(Units)) {
            // Only the next smaller unit is looked at: 3605 gives "1 h", because its 0 minutes are
            // left out and the 5 seconds dropped.
            const std::int64_t rest = seconds % Units[i].length / Units[i + 1].length;
            if (rest > 0) text += " " + std::to_string(rest) + " " + Units[i + 1].name;
        }
        return text;
    }
    return "0 s";
}

std::optional<std::int64_t> SecondsToAfford(const BigNumber& price, const BigNumber& have,
                                            const BigNumber& perSecond) {
    if (have >= price) return 0;
    if (perSecond <= BigNumber::zero) return std::nullopt;
    const double missing = ExactValue::From(price - have).ToDouble();
    // Rounded up because income counts in whole seconds: 10 missing at 3 per second takes 4, as 3
    // seconds bring only 9.
    const double seconds = std::ceil(missing / ExactValue::From(perSecond).ToDouble());
    // Written as a negation so that infinity and NaN also end here; converting either to an
    // integer is undefined.
    if (!(seconds < static_cast<double>(Forever))) return Forever;
    return static_cast<std::int64_t>(seconds);
}

std::string TimeToAfford(const BigNumber& price, const BigNumber& have, const BigNumber& perSecond) {
    const auto seconds = SecondsToAfford(price, have, perSecond);
    if (!seconds || *seconds == 0) return {};
    return "in " + Duration(*seconds);
}

} // namespace MoneyText
