#include "game/numbers/Poly.hpp"
#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Code::Utils::Poly;
using Engine::LogLevel;

struct SolveCase {
    const char* expression;
    float x;
    float expected;
    // Terms reported as strange multipliers, in order ("" for an empty multiplier).
    std::vector<std::string> strange;
};

class Solve : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Solve, EvaluatesAndReportsUnreadableTerms) {
    const auto& c = GetParam();
    Engine::CaptureLog log;
    EXPECT_FLOAT_EQ(Poly(c.expression).Solve(c.x), c.expected) << c.expression << " at " << c.x;
    ASSERT_EQ(log.Entries().size(), c.strange.size()) << c.expression;
    for (size_t i = 0; i < c.strange.size(); ++i) {
        EXPECT_EQ(log.Entries()[i].level, LogLevel::Error);
        EXPECT_EQ(log.Entries()[i].message, "Strange multiplier: " + c.strange[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Solve,
    ::testing::Values(SolveCase{"2x^3+4x+10", 2.0f, 34.0f, {}},
                      // A decimal comma and a decimal point read the same, spaces are dropped.
                      SolveCase{"2,5x^2 + 0.5", 2.0f, 10.5f, {}}, SolveCase{"1.5x", 4.0f, 6.0f, {}},
                      SolveCase{"7", 123.0f, 7.0f, {}}, SolveCase{"3x+-2x", 5.0f, 5.0f, {}},
                      SolveCase{"1x^0,5", 9.0f, 3.0f, {}}, SolveCase{"2x^-1", 4.0f, 0.5f, {}},
                      // A missing or unreadable exponent counts as 1.
                      SolveCase{"2x^", 3.0f, 6.0f, {}}, SolveCase{"2x^y", 3.0f, 6.0f, {}},
                      // Every term needs a readable coefficient.
                      SolveCase{"x^9999", 2.0f, 0.0f, {""}}, SolveCase{"x^2", 3.0f, 0.0f, {""}},
                      SolveCase{"1x^2+x+abc+", 3.0f, 9.0f, {"", "abc", ""}},
                      SolveCase{"2,5,1x", 1.0f, 0.0f, {"2,5,1"}}, SolveCase{"", 1.0f, 0.0f, {""}}));

TEST(Poly, TextIsTheExpression) {
    EXPECT_EQ(Poly("2x^3+4x").ToString(), "2x^3+4x");
    EXPECT_EQ(Poly("2x^3+4x").expression, "2x^3+4x");
}

} // namespace
