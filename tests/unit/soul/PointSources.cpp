#include "tests/unit/soul/PointSources.hpp"

namespace Testing {

const std::vector<PointSource>& PointSources() {
    static const std::vector<PointSource> sources = {
        {"the Elves' mana",
         {},
         {},
         [](const Player& player, PointSource::Shares& shares) {
             if (player.Data.Faction != FactionType::Elf) return;
             shares[static_cast<std::size_t>(PointType::MaxMana)] += 10;
             shares[static_cast<std::size_t>(PointType::Mana)] += 10;
         }},
        // Talents (ReloadFactionPointUpgrades), artefacts (restoreArtefactBonuses) and bought shop
        // boosts (ReturnBoughtBoosts) join here with their features.
    };
    return sources;
}

} // namespace Testing
