#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace UI {

// A catalogue text with its places filled: "{0}", "{1}", ... become the arguments in that order. A
// place without an argument stays as written, so a designer sees what is missing.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace UI
