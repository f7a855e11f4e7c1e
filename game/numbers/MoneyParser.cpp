#include "game/numbers/MoneyParser.hpp"

#include <cstring>

namespace {

// Decimal digits of v, with '-' for negatives, and at least minDigits digits (leading zeros).
// Returns the length written; 7 characters always suffice for a 16-bit value.
size_t WriteInt(char* out, int v, int minDigits) {
    char digits[8];
    int n = 0;
    const bool negative = v < 0;
    unsigned u = negative ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    while (n < minDigits)
        digits[n++] = '0';
    size_t len = 0;
    if (negative) out[len++] = '-';
    while (n > 0)
        out[len++] = digits[--n];
    return len;
}

// postValue / 10 rounded down. Equal to floor(postValue / 10.0f) in float for every 16-bit value: a
// tenth is never close enough to an integer for the float quotient to round onto it.
int Tenths(int postValue) {
    return postValue >= 0 ? postValue / 10 : -((-postValue + 9) / 10);
}

} // namespace

void MoneyParser::AppendTo(std::string& out, int16_t preValue, int16_t postValue, std::string_view postfix,
                           std::string_view dollar) {
    char number[24];
    size_t len = WriteInt(number, preValue, 1);
    const bool plain = postValue == 0 && postfix == "none";
    if (!plain) {
        number[len++] = '.';
        len += WriteInt(number + len, Tenths(postValue), 2);
    }
    number[len++] = ' ';
    const size_t start = out.size();
    const size_t total = len + (plain ? 0 : postfix.size() + 1) + dollar.size();
    out.resize(start + total);
    char* p = out.data() + start;
    std::memcpy(p, number, len);
    p += len;
    if (!plain) {
        std::memcpy(p, postfix.data(), postfix.size());
        p += postfix.size();
        *p++ = ' ';
    }
    if (!dollar.empty()) std::memcpy(p, dollar.data(), dollar.size());
}

void MoneyParser::AppendTo(std::string& out, const BigNumber& bigNumber, std::string_view postFix) {
    const BigNumberPostfix p = GetBigNumberPostfix(bigNumber);
    const int index = static_cast<int>(p);
    const int16_t pre = bigNumber.Get(p);
    const int16_t post = index > 0 ? bigNumber.Get(static_cast<BigNumberPostfix>(index - 1)) : int16_t{0};
    AppendTo(out, pre, post, BigNumberPostfixName(p), postFix);
}

std::string MoneyParser::Parse(const BigNumber& bigNumber, std::string_view postFix) {
    std::string s;
    AppendTo(s, bigNumber, postFix);
    return s;
}

std::string MoneyParser::Parse(int16_t preValue, int16_t postValue, std::string_view postfix,
                               std::string_view dollar) {
    std::string s;
    AppendTo(s, preValue, postValue, postfix, dollar);
    return s;
}
