/*
 * Drives the calculator's text interface from outside, comparing whole answers as strings. Most
 * checks are rows of a table, each run as its own test through one evaluation of a single request.
 * The remaining tests feed streams of several lines through the run loop and check its output and
 * exit code, or use the group parser and formatter directly. Numbers are written as thirteen
 * base-1000 groups, lowest first, so [567,234,1] is 1,234,567.
 */
#include "tools/calc/Calc.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using Tools::Calc;

// The answer also decides the expected success flag: a text starting with "error: " means the
// request must fail.
struct CalcCase {
    const char* request;
    const char* answer;
};

class CalcAnswers : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CalcAnswers, AnswersTheRequest) {
    const auto& c = GetParam();
    const Calc::Answer answer = Calc::Evaluate(c.request);
    EXPECT_EQ(answer.text, c.answer) << c.request;
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the answer is an error, and ok must then be false.
    EXPECT_EQ(answer.ok, std::string(c.answer).rfind("error: ", 0) != 0) << c.request;
}

// Several rows pin down lost precision, not exact arithmetic. 1234 times 5678 is 7,006,652, but
// the answer keeps [0,6,7] and drops the 652; amount likewise drops the 567 of 1,234,567. 1.234 at
// group 1 gives 233 in the lowest group, not 234, and getint caps three billion at 2000000000. In
// solve the last word is x, so the expression itself may contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Requests, CalcAnswers,
    ::testing::Values(
        CalcCase{"add [999,999] [1]", "[0,0,1,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"sub [1] [2]", "[0,0,0,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"mul [234,1] [678,5]", "[0,6,7,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"div [0,500,2] [500,1]", "[666,1,0,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"pct [567,234,1] 250", "[817,542,1,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"gt [0,1] [999]", "true"}, CalcCase{"lt [0,1] [999]", "false"},
        CalcCase{"ge [0,1] [0,1]", "true"}, CalcCase{"le [0,1] [0,1]", "true"},
        CalcCase{"eq [0,1] [0,1,0,0]", "true"}, CalcCase{"getint [0,0,0,3]", "2000000000"},
        CalcCase{"text [234,1]", "\"1.23 K \""}, CalcCase{"float 1.234 1", "[233,1,0,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"float 1.234 K", "[233,1,0,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"float nan 3", "[0,0,0,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"from 1234567", "[567,234,1,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"amount 1234567", "[0,234,1,0,0,0,0,0,0,0,0,0,0]"}, CalcCase{"solve 2x^3+4x+10 2", "34"},
        CalcCase{"solve 2x^3 + 4x + 10 2", "34"}, CalcCase{"solve 1x^0.5 2", "1.41421354"},
        // Blanks inside a number and around the request are fine.
        CalcCase{"  add [1, 2] [3,4]  ", "[4,6,0,0,0,0,0,0,0,0,0,0,0]"},
        CalcCase{"add [1] [2]\r", "[3,0,0,0,0,0,0,0,0,0,0,0,0]"},
        // Unreadable requests.
        CalcCase{"pow [1] [2]", "error: unknown operation 'pow'"},
        CalcCase{"add [1]", "error: add takes 2 arguments, got 1"},
        CalcCase{"text [1] [2]", "error: text takes 1 arguments, got 2"},
        CalcCase{"solve 2", "error: solve takes at least 2 arguments, got 1"},
        CalcCase{"add 5 [1]", "error: malformed number '5' (write groups lowest first: [567,234,1])"},
        CalcCase{"add [1,2 [1]", "error: malformed number '[1,2' (write groups lowest first: [567,234,1])"},
        CalcCase{"add [] [1]", "error: malformed number '[]': group '' is not an integer"},
        CalcCase{"add [1,,2] [1]", "error: malformed number '[1,,2]': group '' is not an integer"},
        CalcCase{"add [1.5] [1]", "error: malformed number '[1.5]': group '1.5' is not an integer"},
        CalcCase{"add [1,2,3,4,5,6,7,8,9,10,11,12,13,14] [1]",
                 "error: more than 13 groups in '[1,2,3,4,5,6,7,8,9,10,11,12,13,14]'"},
        CalcCase{"add [32768] [1]", "error: group 32768 of '[32768]' is outside the 16-bit range"},
        CalcCase{
            "add [1] [-99999999999999999999]",
            "error: group -99999999999999999999 of '[-99999999999999999999]' is outside the 16-bit range"},
        CalcCase{"pct [1] 2147483648", "error: not an integer in range: '2147483648'"},
        CalcCase{"from 9223372036854775808", "error: not an integer in range: '9223372036854775808'"},
        CalcCase{"float 1,5 1", "error: not a decimal number: '1,5'"},
        CalcCase{"float 1.5 13", "error: not a group index 0 to 12: '13'"},
        CalcCase{"float 1.5 X", "error: not a group index 0 to 12: 'X'"},
        CalcCase{"solve 2x abc", "error: not a decimal number: 'abc'"}));

// A failed request does not stop the loop: the line after it is still answered, and only the
// return value remembers the failure. The blank line produces no output.
TEST(CalcRun, AnswersEveryLineAndFailsAtTheEndOnAnyError) {
    std::istringstream in("add [1] [2]\n\nbogus\nmul [2] [3]\n");
    std::ostringstream out;
    EXPECT_EQ(Calc::Run(in, out), 1);
    EXPECT_EQ(out.str(), "[3,0,0,0,0,0,0,0,0,0,0,0,0]\n"
                         "error: unknown operation 'bogus'\n"
                         "[6,0,0,0,0,0,0,0,0,0,0,0,0]\n");

    std::istringstream good("from 5\n");
    std::ostringstream goodOut;
    EXPECT_EQ(Calc::Run(good, goodOut), 0);
}

TEST(CalcRun, SurvivesArbitraryBytes) {
    std::string junk;
    // The multiplier alone would repeat every 256 bytes; adding i / 13 shifts the pattern. The
    // bytes are the same on each run, so a failure can be reproduced.
    for (int i = 0; i < 4000; ++i)
        junk += static_cast<char>((i * 7919 + i / 13) % 256);
    // The prefixes carry the first line of junk past the operation name and into argument reading.
    for (const char* prefix : {"", "add ", "float ", "solve ", "text ["}) {
        std::istringstream in(prefix + junk);
        std::ostringstream out;
        Calc::Run(in, out);
        EXPECT_FALSE(out.str().empty());
    }
}

TEST(CalcGroups, RoundTrip) {
    BigNumber n;
    std::string why;
    // Both ends of the 16-bit range sit side by side to show that parsing stores groups as
    // written, with no carry from 32767 into the next one.
    ASSERT_TRUE(Calc::ParseGroups("[-32768,32767,0,0,0,0,0,0,0,0,0,0,5]", n, why));
    EXPECT_EQ(Calc::FormatGroups(n), "[-32768,32767,0,0,0,0,0,0,0,0,0,0,5]");
}

} // namespace
