#include "tools/play/ActionSource.hpp"
#include "tools/play/BuildingActions.hpp"
#include "tools/play/BuyAmountActions.hpp"
#include "tools/play/SoulActions.hpp"
#include "tools/play/WelcomeBackActions.hpp"

namespace Play {

std::vector<std::unique_ptr<ActionSource>> MakeActionSources() {
    std::vector<std::unique_ptr<ActionSource>> sources;
    // Windows in the way come first: a welcome back covers the buildings.
    sources.push_back(std::make_unique<WelcomeBackActions>());
    // A soul reset ends the reign: it comes before anything is bought in it.
    sources.push_back(std::make_unique<SoulActions>());
    sources.push_back(std::make_unique<BuyAmountActions>());
    sources.push_back(std::make_unique<BuildingActions>());
    return sources;
}

} // namespace Play
