#pragma once
#include <functional>

// The steps of the faction reload that belong to managers joining the game in their own time. A
// manager sets its slot when it registers; an empty slot does nothing, and the reload keeps its
// wait either way.
struct FactionReloadSteps {
    // Skills of the chosen faction.
    std::function<void()> reloadSkillList;
    // The upgrade lists of the chosen faction.
    std::function<void()> reloadUpgrades;
    // Obtained faction upgrades that give points put their points back.
    std::function<void()> reloadFactionPointUpgrades;
    // Bought shop boosts put their points back.
    std::function<void()> returnBoughtBoosts;
    // Every owned artefact adds its bonus, in list order (those of another faction add nothing).
    std::function<void()> restoreArtefactBonuses;
};
