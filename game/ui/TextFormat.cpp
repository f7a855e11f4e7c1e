/*
 * Copies the pattern from left to right, swapping each numbered place for its argument; inserted
 * text goes straight to the output, so braces inside an argument are not expanded again.
 */
#include "game/ui/TextFormat.hpp"

#include <vector>

namespace UI {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    const char c = pattern[k];
                    digits = digits && c >= '0' && c <= '9';
                    if (digits) index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                // A long run of digits could wrap the index, but more than three are refused here,
                // so "{1000}" stays as written.
                if (digits && close - i - 1 <= 3 && index < values.size()) {
                    out += values[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace UI
