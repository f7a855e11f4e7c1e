#pragma once
#include <string_view>

namespace Engine {

// The unqualified name of a type, as written in its declaration ("GameManager"), taken from the
// compiler's function signature so no class has to repeat its own name.
template <class T> constexpr std::string_view TypeName() {
    std::string_view s = __PRETTY_FUNCTION__;
    // g++: "... [with T = UI::GameManager; std::string_view = ...]"; clang: "... [T = UI::GameManager]"
    auto start = s.find("T = ");
    if (start == std::string_view::npos) return "Unknown";
    start += 4;
    auto end = s.find_first_of(";]", start);
    std::string_view full = s.substr(start, end - start);
    // Drop template arguments before looking for the last scope.
    auto angle = full.find('<');
    std::string_view head = angle == std::string_view::npos ? full : full.substr(0, angle);
    auto scope = head.rfind("::");
    if (scope != std::string_view::npos) full.remove_prefix(scope + 2);
    return full;
}

} // namespace Engine
