#pragma once
#include <string>

namespace Code::Utils {

// A designer formula in one variable: terms joined by "+", each a number or a coefficient, "x" and
// an optional "^exponent" (2.5x^3+4x+10). Evaluated in single precision.
class Poly {
public:
    std::string expression;

    Poly() = default;
    explicit Poly(std::string expr) : expression(std::move(expr)) {}

    const std::string& ToString() const { return expression; }
    // The formula's value at x. Numbers use a decimal comma ("." is read as one too), so a formula
    // reads the same on every device. A term needs an explicit coefficient: "x^2" is logged as a
    // strange multiplier and skipped (write 1x^2); subtraction is a negative coefficient (3x+-2x).
    float Solve(float x) const;
};

} // namespace Code::Utils
