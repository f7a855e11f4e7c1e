#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Standard Base64 with padding and no line breaks, for the crypto services of every host.
std::string Base64Encode(std::string_view bytes);
// Strict: nullopt for a wrong length, a character outside the alphabet, misplaced padding or
// non-zero spare bits, so one byte string has one text.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace Engine
