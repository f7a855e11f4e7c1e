/*
 * Builds a Greedy for each known name, differing only in its arguments; a name added to
 * MakeStrategy must also go into StrategyNames, since the two lists are kept by hand.
 */
#include "tools/play/Strategy.hpp"

#include <limits>

#include "tools/play/Greedy.hpp"

namespace Play {

namespace {
constexpr double Always = std::numeric_limits<double>::infinity();
}

std::unique_ptr<Strategy> MakeStrategy(std::string_view name) {
    if (name == "greedy") return std::make_unique<Greedy>("greedy", 60, Style{});
    if (name == "idle") return std::make_unique<Greedy>("idle", 10, Style{});
    if (name == "active") return std::make_unique<Greedy>("active", Always, Style{true});
    return nullptr;
}

std::vector<std::string> StrategyNames() {
    return {"greedy", "idle", "active"};
}

} // namespace Play
