#pragma once
#include <string_view>

namespace Code::Utils {

// Reads the whole of text as a decimal number: optional sign, digits with at most one
// decimalSeparator, optional exponent (e or E). The value is the nearest float, independent of the
// process locale. False, with value untouched, when text is anything else (empty included).
bool ReadFloat(std::string_view text, char decimalSeparator, float& value);

} // namespace Code::Utils
