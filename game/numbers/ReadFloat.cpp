/*
 * Checks the shape of the whole text by hand and only then lets the C library convert it. The
 * library alone would accept a numeric prefix, hexadecimal, "inf" or "nan".
 */
#include "game/numbers/ReadFloat.hpp"

#include <clocale>
#include <cstdlib>
#include <string>
#if defined(__GLIBC__)
#include <locale.h>
#endif

namespace Code::Utils {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

float ToFloat(const std::string& text) {
#if defined(__GLIBC__)
    // strtof follows the process locale, which a host may have changed; the "C" one reads '.'.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtof_l(text.c_str(), nullptr, c);
#else
    // The web build's C library always reads '.'.
    return std::strtof(text.c_str(), nullptr);
#endif
}

} // namespace

bool ReadFloat(std::string_view text, char decimalSeparator, float& value) {
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    // Counts digits on both sides of the separator, so ",5" and "5," pass with a comma separator
    // but "," alone does not.
    size_t digits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    if (i != n) return false;
    // The copy supplies the terminating null that a string_view need not have, and lets the
    // separator become the '.' that ToFloat expects.
    std::string plain(text);
    for (char& c : plain)
        if (c == decimalSeparator) c = '.';
    // A well-formed number beyond float's range still succeeds: 1e99 yields infinity.
    value = ToFloat(plain);
    return true;
}

} // namespace Code::Utils
