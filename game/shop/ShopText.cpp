/*
 * Copies a text into a new string, putting the matching value in place of each numbered
 * placeholder.
 */
#include "game/shop/ShopText.hpp"

#include <vector>

namespace ShopText {

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // "{n}" with a single digit naming one of the values.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
            text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '0');
            // A number without a value, such as {2} when two values are given, falls through and
            // is copied as plain text.
            if (n < args.size()) {
                out += args[n];
                i += 3;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace ShopText
