#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/player/PlayerData.hpp"
#include "game/upgrades/UpgradeItem.hpp"

namespace UI::Windows {

// One talent in the tree: the row's parts on a card, the coin of its price, and the arrows that
// lead into it from its prerequisites.
class FactionUpgradeItem : public UpgradeItem {
public:
    // The talent it shows.
    int upgradeId = 0;
    FactionType upgradeFaction = FactionType::None;
    Engine::Image* itemBackground = nullptr;
    Engine::Image* currencyIcon = nullptr;
    // The whole card: tapping a talent that cannot be learned says why.
    Engine::Button* infoButton = nullptr;
    std::vector<Engine::Image*> arrowsToActivate;
    // The arrows' looks: lit once the talent is learned.
    Engine::Color deactiveArrow{110, 100, 120, 255};
    Engine::Color activeArrow{240, 200, 90, 255};
    // The card of a talent not learned yet; white once it is.
    Engine::Color notLearnedBackground{150, 140, 160, 255};
    // The coin of the price, by faction value (the goddess's for None).
    std::array<std::string, PlayerData::FactionCount> currencyIconsByFactionType;

    // Available when affordable and obtainable now (prerequisites, requirement, faction).
    void RefreshFactionUpgradeItem();
    void SetCurrencyIcon(FactionType faction);
    void SetPurchasedFaction();
    void MarkArrows(bool active);
};

} // namespace UI::Windows
