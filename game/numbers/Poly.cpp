/*
 * Evaluates a formula text afresh on every call: Solve normalises the text, cuts it at each '+'
 * and sums the terms, so 2.5x^3+4x+10 at x = 2 gives 20 + 8 + 10 = 38. A term that can't be read
 * is logged and adds nothing.
 */
#include "game/numbers/Poly.hpp"

#include "engine/Log.hpp"
#include "game/numbers/ReadFloat.hpp"

#include <cmath>
#include <string_view>

namespace Code::Utils {
namespace {

bool ReadNumber(std::string_view text, float& value) {
    return ReadFloat(text, ',', value);
}

} // namespace

float Poly::Solve(float x) const {
    std::string text;
    text.reserve(expression.size());
    for (char c : expression) {
        if (c == ' ') continue;
        text += c == '.' ? ',' : c;
    }

    float sum = 0.0f;
    std::string_view rest = text;
    for (;;) {
        const size_t plus = rest.find('+');
        const std::string_view term = rest.substr(0, plus);

        float number = 0.0f;
        if (ReadNumber(term, number)) {
            sum += number;
        } else {
            // Without an x the multiplier is the whole term, which has just failed to read, so it
            // ends in the error branch and xAt + 1 is never computed from npos.
            const size_t xAt = term.find('x');
            const std::string_view multiplier = term.substr(0, xAt);
            float c = 0.0f;
            if (ReadNumber(multiplier, c)) {
                const std::string_view afterX = term.substr(xAt + 1);
                float power = 1.0f;
                const size_t caret = afterX.find('^');
                if (caret != std::string_view::npos) {
                    std::string_view exponent = afterX.substr(caret + 1);
                    exponent = exponent.substr(0, exponent.find('^'));
                    float p = 0.0f;
                    // An unreadable exponent leaves the power at 1, and a second '^' cuts it off:
                    // 2x^3^4 counts as 2x^3.
                    if (ReadNumber(exponent, p)) power = p;
                }
                sum += c * std::pow(x, power);
            } else {
                std::string message = "Strange multiplier: ";
                message += multiplier;
                Engine::Log::Error(message);
            }
        }

        if (plus == std::string_view::npos) break;
        rest.remove_prefix(plus + 1);
    }
    return sum;
}

} // namespace Code::Utils
