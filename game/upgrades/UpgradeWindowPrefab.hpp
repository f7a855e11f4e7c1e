#pragma once
#include "engine/GameObject.hpp"
#include "game/upgrades/UpgradeCatalogue.hpp"
#include "game/upgrades/UpgradeWindow.hpp"

namespace UI::Prefabs {

// The talent tree's layout, in tree units: the tree is 1000 units wide and the shell scales them
// with its width, so a tree keeps its shape (and its arrows their angles) on any phone.
struct TalentTreeLayout {
    static constexpr float Width = 1000;
    static constexpr float ColumnPitch = 330;
    static constexpr float CardWidth = 310;
    static constexpr float CardHeight = 600;
    static constexpr float RowPitch = 690;
    static constexpr float HeaderHeight = 110;
    static constexpr float ArrowThickness = 14;
    // The centre of a card (y up from the bottom of its section).
    static Engine::Vec2 CardCentre(int row, int column, float sectionHeight);
    static float SectionHeight(int rows);
};

// The upgrade window, inactive, under parent (call inside a BuildScope), with its badge on
// taskButton (upgradeNotify) and its popup under popupLayer (popupNotify).
Windows::UpgradeWindow& BuildUpgradeWindow(Engine::GameObject& parent, Engine::GameObject* taskButton,
                                           Engine::GameObject* popupLayer);
// One row of the normal section, named UpgradeItem (the section names it after its upgrade).
Engine::GameObject& BuildUpgradeItem(Engine::GameObject& parent);
// The tree of every talent of the catalogue: a section per slot (the player's faction first, then
// the faction-free talents, then the other factions), its cards at their places and an arrow from
// each prerequisite.
Engine::GameObject& BuildTalentTree(Engine::GameObject& parent, const UpgradeCatalogue& catalogue,
                                    FactionType first);

} // namespace UI::Prefabs
