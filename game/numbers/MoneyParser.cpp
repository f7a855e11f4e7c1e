#include "game/numbers/MoneyParser.hpp"

#include <cstring>

#include <array>

namespace {

// "000" to "999": the digits of every group value, so writing a group takes no division.
constexpr auto kThreeDigits = [] {
    std::array<char, 3000> t{};
    for (int v = 0; v < 1000; ++v) {
        t[static_cast<size_t>(v * 3)] = static_cast<char>('0' + v / 100);
        t[static_cast<size_t>(v * 3 + 1)] = static_cast<char>('0' + v / 10 % 10);
        t[static_cast<size_t>(v * 3 + 2)] = static_cast<char>('0' + v % 10);
    }
    return t;
}();

// Decimal digits of v, with '-' for negatives, and at least minDigits (1 to 3) digits. Returns the
// length written; 7 characters always suffice for a 16-bit value.
size_t WriteInt(char* out, int v, int minDigits) {
    if (v >= 0 && v < 1000) {
        const int digits = v >= 100 ? 3 : (v >= 10 ? 2 : 1);
        const int n = digits > minDigits ? digits : minDigits;
        const char* src = kThreeDigits.data() + v * 3 + (3 - n);
        for (int i = 0; i < n; ++i)
            out[i] = src[i];
        return static_cast<size_t>(n);
    }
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

// Writes the text into out, which must hold 18 characters plus both texts. Returns the length.
size_t Format(char* out, int16_t preValue, int16_t postValue, bool plain, std::string_view postfix,
              std::string_view dollar) {
    size_t len = WriteInt(out, preValue, 1);
    if (!plain) {
        out[len++] = '.';
        len += WriteInt(out + len, Tenths(postValue), 2);
    }
    out[len++] = ' ';
    if (!plain) {
        std::memcpy(out + len, postfix.data(), postfix.size());
        len += postfix.size();
        out[len++] = ' ';
    }
    if (!dollar.empty()) std::memcpy(out + len, dollar.data(), dollar.size());
    return len + dollar.size();
}

constexpr size_t kNumberRoom = 18;
constexpr size_t kBuffer = 64;

template <typename Sink>
void Emit(Sink sink, int16_t preValue, int16_t postValue, bool plain, std::string_view postfix,
          std::string_view dollar) {
    if (kNumberRoom + postfix.size() + dollar.size() <= kBuffer) {
        char buffer[kBuffer];
        sink(buffer, Format(buffer, preValue, postValue, plain, postfix, dollar));
    } else {
        std::string buffer(kNumberRoom + postfix.size() + dollar.size(), '\0');
        sink(buffer.data(), Format(buffer.data(), preValue, postValue, plain, postfix, dollar));
    }
}

bool IsPlain(int16_t postValue, std::string_view postfix) {
    return postValue == 0 && postfix == "none";
}

// The text of a number whose shown groups are in normal form, without the unit text ("1.23 K " or
// "7 "), written into out (at least 16 characters). Returns 0 when a shown group is out of normal
// form; the general route writes those.
constexpr auto kLeftDigits = [] {
    // The digits of 0..999, left-aligned in four characters, and their count in the fourth.
    std::array<char, 4000> t{};
    for (int v = 0; v < 1000; ++v) {
        const int digits = v >= 100 ? 3 : (v >= 10 ? 2 : 1);
        for (int i = 0; i < digits; ++i)
            t[static_cast<size_t>(v * 4 + i)] = kThreeDigits[static_cast<size_t>(v * 3 + 3 - digits + i)];
        t[static_cast<size_t>(v * 4 + 3)] = static_cast<char>(digits);
    }
    return t;
}();

constexpr char kSuffixLetter[] = " KMBTQSONDGVE";

inline size_t WriteNormal(char* out, int16_t pre, int16_t post, int p) {
    if (static_cast<uint16_t>(pre) > 999 || static_cast<uint16_t>(post) > 999) return 0;
    const char* digits = kLeftDigits.data() + pre * 4;
    std::memcpy(out, digits, 4);
    const size_t len = static_cast<size_t>(digits[3]);
    if (p == 0) {
        // Group 0: no lower group, so no decimals and no suffix.
        out[len] = ' ';
        return len + 1;
    }
    const char* tenths = kThreeDigits.data() + post / 10 * 3;
    out[len] = '.';
    out[len + 1] = tenths[1];
    out[len + 2] = tenths[2];
    out[len + 3] = ' ';
    out[len + 4] = kSuffixLetter[p];
    out[len + 5] = ' ';
    return len + 6;
}

MoneyNotation gNotation = MoneyNotation::Suffix;

// Writes an amount of 1,000 or more from its two top groups (pre in group p) as three truncated
// significant digits and a power of ten ("1.23e4 "), with engineering's exponent a multiple of three
// ("12.3e3 "). Returns 0 for groups it cannot read as a value (negative), which the suffix form
// then writes as they are.
size_t WriteExponent(char* out, int pre, int post, int p, bool engineering) {
    if (p <= 0 || pre <= 0 || post < 0) return 0;
    std::int64_t m = std::int64_t{pre} * 1000 + post;
    int digits = 0;
    for (std::int64_t v = m; v > 0; v /= 10)
        ++digits;
    while (m >= 1000)
        m /= 10;
    const int exponent = 3 * (p - 1) + digits - 1;
    const char d[3] = {static_cast<char>('0' + m / 100), static_cast<char>('0' + m / 10 % 10),
                       static_cast<char>('0' + m % 10)};
    const int whole = engineering ? exponent % 3 + 1 : 1;
    size_t len = 0;
    for (int i = 0; i < 3; ++i) {
        if (i == whole) out[len++] = '.';
        out[len++] = d[i];
    }
    out[len++] = 'e';
    len += WriteInt(out + len, engineering ? exponent - exponent % 3 : exponent, 1);
    out[len++] = ' ';
    return len;
}

// The text of an amount in the notation in force, without the unit text; 0 when the suffix form
// (WriteNormal or the general route) writes it.
size_t WriteInNotation(char* out, int16_t pre, int16_t post, int p) {
    if (gNotation == MoneyNotation::Suffix) return 0;
    return WriteExponent(out, pre, post, p, gNotation == MoneyNotation::Engineering);
}

} // namespace

void MoneyParser::SetNotation(MoneyNotation notation) {
    gNotation = notation;
}

MoneyNotation MoneyParser::GetNotation() {
    return gNotation;
}

void MoneyParser::AppendTo(std::string& out, int16_t preValue, int16_t postValue, std::string_view postfix,
                           std::string_view dollar) {
    Emit([&out](const char* text, size_t len) { out.append(text, len); }, preValue, postValue,
         IsPlain(postValue, postfix), postfix, dollar);
}

namespace {

struct Parts {
    int16_t pre;
    int16_t post;
    BigNumberPostfix postfix;
};

Parts Split(const BigNumber& bigNumber) {
    const BigNumberPostfix p = MoneyParser::GetBigNumberPostfix(bigNumber);
    const int index = static_cast<int>(p);
    const int16_t pre = bigNumber.Get(p);
    const int16_t post = index > 0 ? bigNumber.Get(static_cast<BigNumberPostfix>(index - 1)) : int16_t{0};
    return {pre, post, p};
}

} // namespace

void MoneyParser::AppendTo(std::string& out, const BigNumber& bigNumber, std::string_view postFix) {
    const Parts parts = Split(bigNumber);
    char buffer[24];
    size_t len = WriteInNotation(buffer, parts.pre, parts.post, static_cast<int>(parts.postfix));
    if (len == 0) len = WriteNormal(buffer, parts.pre, parts.post, static_cast<int>(parts.postfix));
    if (len != 0) {
        out.append(buffer, len);
        out.append(postFix);
        return;
    }
    // The suffix name is "none" exactly at group 0.
    const bool plain = parts.post == 0 && parts.postfix == BigNumberPostfix::none;
    Emit([&out](const char* text, size_t n) { out.append(text, n); }, parts.pre, parts.post, plain,
         BigNumberPostfixName(parts.postfix), postFix);
}

std::string MoneyParser::Parse(const BigNumber& bigNumber, std::string_view postFix) {
    const Parts parts = Split(bigNumber);
    char buffer[32];
    size_t len = WriteInNotation(buffer, parts.pre, parts.post, static_cast<int>(parts.postfix));
    if (len == 0) len = WriteNormal(buffer, parts.pre, parts.post, static_cast<int>(parts.postfix));
    if (len != 0 && len + postFix.size() <= sizeof buffer) {
        if (!postFix.empty()) std::memcpy(buffer + len, postFix.data(), postFix.size());
        return std::string(buffer, len + postFix.size());
    }
    const bool plain = parts.post == 0 && parts.postfix == BigNumberPostfix::none;
    std::string s;
    Emit([&s](const char* text, size_t n) { s.assign(text, n); }, parts.pre, parts.post, plain,
         BigNumberPostfixName(parts.postfix), postFix);
    return s;
}

std::string MoneyParser::Parse(int16_t preValue, int16_t postValue, std::string_view postfix,
                               std::string_view dollar) {
    std::string s;
    Emit([&s](const char* text, size_t len) { s.assign(text, len); }, preValue, postValue,
         IsPlain(postValue, postfix), postfix, dollar);
    return s;
}
