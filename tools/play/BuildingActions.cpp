/*
 * Offers every building of the player's faction at the current buy amount and buys through the
 * button in its row. Offers are kept in _known between calls and worked out again only when
 * something they depend on has changed. Take may first have to switch the buy amount through
 * BuyAmountActions, and does so before it opens the buildings window.
 */
#include "tools/play/BuildingActions.hpp"

#include <string>

#include "game/buildings/BuildingsWindow.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "tools/play/BuyAmountActions.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Gains.hpp"

namespace Play {

namespace {
constexpr const char* TaskButton = "UI/Taskbar/buttons/buildingBtn";

// The row is addressed by the building's id.
std::string BuyButton(int id) {
    return "UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[" + std::to_string(id) +
           "]/buyButton";
}
} // namespace

void BuildingActions::Offers(Driver& /*driver*/, std::vector<Offer>& out) {
    Faction* faction = FactionManager::FindPlayerFaction();
    GameManager* gm = GameManager::Existing();
    if (!faction || !gm || faction->IsLoading()) return;
    const BigNumber amount = gm->BuyCount;
    const auto& buildings = faction->Buildings();
    // Entries are kept by position in the faction's list; those of another faction are caught by
    // the id and name below.
    _known.resize(buildings.size());
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const Building& building = buildings[i];
        const BigNumber level = PlayerBuildings::GetBuildingLevel(building.Id);
        // A building not built yet is offered one level at a time: Take switches the amount to 1
        // for it, as a player does to build something new without paying for a batch.
        const BigNumber count = level > BigNumber::zero ? amount : BigNumber::one;
        // The production a level adds follows every bonus.
        const double perLevel = Gains::PerLevel(building);
        Known& k = _known[i];
        // A new entry has no source yet, so it fails the first test and gets filled. The price is
        // worked out only in here, so whatever else may change it must be added to this test.
        if (k.offer.source != this || k.offer.id != building.Id || k.offer.name != building.Name ||
            k.level != level || k.count != count || k.perLevel != perLevel) {
            Offer& o = k.offer;
            o.source = this;
            o.kind = "building";
            o.id = building.Id;
            o.name = building.Name;
            o.price = building.GetBuildingPrice(level, count);
            // The gain covers the whole batch: 12 a second per level and a count of 10 give 120.
            o.gainValue = perLevel * Driver::ToDouble(count);
            o.level = static_cast<std::int64_t>(Driver::ToDouble(level + count));
            k.level = level;
            k.count = count;
            k.perLevel = perLevel;
        }
        out.push_back(k.offer);
    }
}

bool BuildingActions::OpenWindow(Driver& driver) {
    UI::Windows::BuildingsWindow* window = driver.Scene().buildingsWindow;
    // Waits for the rows, which hold the buttons Take clicks.
    return driver.OpenWindow(*window, TaskButton, [window] { return !window->buildingItemList.empty(); });
}

bool BuildingActions::Take(Driver& driver, const Offer& offer) {
    GameManager* gm = GameManager::Existing();
    if (!gm) return false;
    // The first level must be bought singly to match its offer. If no single amount is listed,
    // SingleIndex gives -1, Choose refuses it and nothing is bought.
    if (PlayerBuildings::GetBuildingLevel(offer.id) == BigNumber::zero &&
        (gm->BuyCount != BigNumber::one || gm->BuyMax) &&
        !BuyAmountActions::Choose(driver, BuyAmountActions::SingleIndex(driver)))
        return false;
    if (!OpenWindow(driver)) return false;
    const std::string button = BuyButton(offer.id);
    // The button is there and takes clicks exactly when the gold covers the price.
    if (!driver.Host().Interactable(button)) return false;
    // The rise from this level, not the click, decides whether something was bought.
    const BigNumber before = PlayerBuildings::GetBuildingLevel(offer.id);
    driver.Click(button);
    return PlayerBuildings::GetBuildingLevel(offer.id) > before;
}

} // namespace Play
