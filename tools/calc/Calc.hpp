#pragma once
#include "game/numbers/BigNumber.hpp"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Tools {

// The figures the game computes, one request per line ("mul [500,1] [3]"), one answer line each.
// Numbers are written as their groups, lowest first: [567,234,1] is 1,234,567.
class Calc {
public:
    struct Answer {
        std::string text;
        bool ok = true;
    };

    // The answer to one request; a request that cannot be read answers "error: <reason>".
    static Answer Evaluate(std::string_view line);
    // Answers every non-blank line of in. Returns 0, or 1 when any line was an error.
    static int Run(std::istream& in, std::ostream& out);

    // All 13 groups, no spaces: [567,234,1,0,0,0,0,0,0,0,0,0,0].
    static std::string FormatGroups(const BigNumber& number);
    // 1 to 13 groups in brackets, each in the 16-bit range; error says why not.
    static bool ParseGroups(std::string_view text, BigNumber& number, std::string& error);
};

} // namespace Tools
