#include "tools/play/AchievementActions.hpp"
#include "tools/play/ActionSource.hpp"
#include "tools/play/ArmyActions.hpp"
#include "tools/play/ArtefactActions.hpp"
#include "tools/play/BuildingActions.hpp"
#include "tools/play/BuyAmountActions.hpp"
#include "tools/play/ShopActions.hpp"
#include "tools/play/SkillActions.hpp"
#include "tools/play/SoulActions.hpp"
#include "tools/play/UpgradeActions.hpp"
#include "tools/play/WelcomeBackActions.hpp"

namespace Play {

std::vector<std::unique_ptr<ActionSource>> MakeActionSources() {
    std::vector<std::unique_ptr<ActionSource>> sources;
    // Windows in the way come first: a welcome back covers the buildings.
    sources.push_back(std::make_unique<WelcomeBackActions>());
    // A soul reset ends the reign: it comes before anything is bought in it.
    sources.push_back(std::make_unique<SoulActions>());
    sources.push_back(std::make_unique<BuyAmountActions>());
    // What is ready comes before what is bought: a finished expedition, a spell off its cooldown.
    sources.push_back(std::make_unique<ArmyActions>());
    sources.push_back(std::make_unique<SkillActions>());
    sources.push_back(std::make_unique<ArtefactActions>());
    sources.push_back(std::make_unique<BuildingActions>());
    sources.push_back(std::make_unique<UpgradeActions>());
    // Gems: collected from the deeds, spent in the shop.
    sources.push_back(std::make_unique<AchievementActions>());
    sources.push_back(std::make_unique<ShopActions>());
    return sources;
}

} // namespace Play
