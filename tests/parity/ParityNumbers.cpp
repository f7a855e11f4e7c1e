// Prints one line per number case, "request => answer", for the native and the web build to be
// compared: both must give the same groups, texts and formula values to the last digit.
#include "engine/Log.hpp"
#include "tools/calc/Calc.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Fixed cases: the figures the rest of the game relies on, and inputs where single precision shows.
const char* const kFixed[] = {
    "float 1.5 1",
    "float 2.5 2",
    "float 0.25 1",
    "float 1.05 0",
    "float 1.234 1",
    "float 12.3456 1",
    "float 999.999 1",
    "float 0.7 1",
    "float 2.3 1",
    "float 3.3 12",
    "float 0.1 1",
    "float 1500 0",
    "float 2000000 0",
    "float 40000000 0",
    "float 1234.5 12",
    "float 32768 12",
    "float 3.4028235e38 0",
    "float 1e-30 5",
    "float nan 3",
    "float -inf 3",
    "float 999.9999 12",
    "float 0.001 1",
    "float 65.535 3",
    "add [999] [1]",
    "add [999,999] [1]",
    "add [999,999,999] [999,999,999]",
    "add [0,2000] [1]",
    "add [0,0,0,0,0,0,0,0,0,0,0,0,32767] [0,0,0,0,0,0,0,0,0,0,0,0,1]",
    "sub [0,1] [1]",
    "sub [0,0,1] [1]",
    "sub [1] [2]",
    "div [0,5] [2]",
    "div [7] [2]",
    "div [500,1] [0,1]",
    "div [10] [3]",
    "div [0,0,1] [3]",
    "div [0,500,2] [500,1]",
    "div [567,234,1] [0,1]",
    "div [999] [0,1]",
    "div [5] [0]",
    "mul [999] [999]",
    "mul [500,1] [500,1]",
    "mul [500,2] [4]",
    "mul [234,1] [678,5]",
    "mul [1,1] [1,1]",
    "mul [678,345,12] [1]",
    "mul [567,234,1] [2]",
    "mul [0,0,0,0,0,0,0,0,0,0,0,0,1] [0,1]",
    "mul [999,999,999] [999,999,999]",
    "pct [200] 50",
    "pct [500] 100",
    "pct [999] 1",
    "pct [999] 1000",
    "pct [0,1] 1000",
    "pct [500,1] 100",
    "pct [0,5] 100",
    "pct [567,234,1] 250",
    "pct [0] 100",
    "pct [123,456,789] 33",
    "pct [777] 333",
    "getint [500,1]",
    "getint [567,234,1]",
    "getint [0,0,0,3]",
    "from 1234567",
    "from 9223372036854775807",
    "amount 1234567",
    "amount 123456789",
    "amount 1e15",
    "amount 3.4028235e38",
    "amount 0.5",
    "amount 999999.94",
    "text [0]",
    "text [7]",
    "text [234,1]",
    "text [999,999]",
    "text [678,345,12]",
    "text [0,0,0,0,0,0,0,0,0,0,0,0,5]",
    "solve 2x^3+4x+10 2",
    "solve 2,5x^2+0.5 2",
    "solve 1x^0,5 2",
    "solve 1,7x^2,3+0,01x^7+-3x 1.37",
    "solve 3x^-1,5 7",
    "solve 0,1x^12+1e3 1.05",
    "solve x^2 3",
};

// A small generator of our own: the standard distributions differ between the two libraries.
struct Lcg {
    uint64_t state;
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    uint32_t Below(uint32_t n) { return Next() % n; }
};

std::string RandomNumber(Lcg& rng) {
    const uint32_t top = rng.Below(13);
    std::string s = "[";
    for (uint32_t i = 0; i <= top; ++i) {
        if (i) s += ',';
        // Mostly normal form, sometimes zeros, now and then a large or negative group.
        const uint32_t kind = rng.Below(20);
        int v = static_cast<int>(rng.Below(1000));
        if (kind == 0) v = 0;
        if (kind == 1) v = static_cast<int>(rng.Below(65536)) - 32768;
        if (i == top && v <= 0 && kind != 1) v = 1 + static_cast<int>(rng.Below(999));
        s += std::to_string(v);
    }
    return s + "]";
}

// A decimal with up to six digits on each side, built from integers so both builds read the same text.
std::string RandomDecimal(Lcg& rng) {
    const uint32_t range = rng.Below(2) ? 1000u : 100000000u;
    std::string s = std::to_string(rng.Below(range));
    const uint32_t fraction = rng.Below(7);
    if (fraction) {
        s += '.';
        for (uint32_t i = 0; i < fraction; ++i)
            s += static_cast<char>('0' + rng.Below(10));
    }
    if (rng.Below(8) == 0) {
        const int exponent = static_cast<int>(rng.Below(60)) - 20;
        s += "e" + std::to_string(exponent);
    }
    return s;
}

std::vector<std::string> GeneratedCases() {
    std::vector<std::string> cases;
    Lcg rng{20240611};
    const char* const binary[] = {"add", "sub", "mul", "div", "gt", "eq"};
    // One draw per statement: the order in which operands of + are evaluated differs between compilers.
    for (int i = 0; i < 6000; ++i) {
        const uint32_t kind = rng.Below(6);
        if (kind <= 1) {
            const std::string value = RandomDecimal(rng);
            const uint32_t postfix = rng.Below(13);
            cases.push_back("float " + value + " " + std::to_string(postfix));
        } else if (kind == 2) {
            const std::string op = binary[rng.Below(6)];
            const std::string lhs = RandomNumber(rng);
            const std::string rhs = RandomNumber(rng);
            cases.push_back(op + " " + lhs + " " + rhs);
        } else if (kind == 3) {
            const std::string value = RandomNumber(rng);
            const int percentage = static_cast<int>(rng.Below(5000)) - 500;
            cases.push_back("pct " + value + " " + std::to_string(percentage));
        } else if (kind == 4) {
            cases.push_back("amount " + RandomDecimal(rng));
        } else {
            cases.push_back("text " + RandomNumber(rng));
        }
    }
    return cases;
}

} // namespace

int main() {
    std::vector<std::string> cases(std::begin(kFixed), std::end(kFixed));
    for (auto& c : GeneratedCases())
        cases.push_back(std::move(c));
    // Log lines are part of the result (a formula reports the terms it skips).
    Engine::CaptureLog log;
    for (const auto& c : cases) {
        std::string line = c + " => " + Tools::Calc::Evaluate(c).text;
        for (const auto& entry : log.Entries())
            line += " | " + std::string(Engine::LogLevelName(entry.level)) + ": " + entry.message;
        log.Clear();
        std::printf("%s\n", line.c_str());
    }
    std::printf("cases: %zu\n", cases.size());
    return 0;
}
