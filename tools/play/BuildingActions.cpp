#include "tools/play/BuildingActions.hpp"

#include <string>

#include "game/buildings/BuildingsWindow.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {
constexpr const char* TaskButton = "UI/Taskbar/buttons/buildingBtn";

std::string BuyButton(int id) {
    return "UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[" + std::to_string(id) +
           "]/buyButton";
}
} // namespace

void BuildingActions::Offers(Driver& /*driver*/, std::vector<Offer>& out) {
    Faction* faction = FactionManager::FindPlayerFaction();
    GameManager* gm = GameManager::Existing();
    if (!faction || !gm || faction->IsLoading()) return;
    const BigNumber count = gm->BuyCount;
    const auto& buildings = faction->Buildings();
    _known.resize(buildings.size());
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const Building& building = buildings[i];
        const BigNumber level = PlayerBuildings::GetBuildingLevel(building.Id);
        // The production after the purchase follows the level, the amount and every bonus.
        const BigNumber after = building.GetEfficiencyOnLevel(level + count);
        Known& k = _known[i];
        if (k.offer.source != this || k.offer.id != building.Id || k.offer.name != building.Name ||
            k.level != level || k.count != count || k.after != after) {
            const BigNumber now =
                level > BigNumber::zero ? building.GetEfficiencyOnLevel(level) : BigNumber::zero;
            Offer& o = k.offer;
            o.source = this;
            o.kind = "building";
            o.id = building.Id;
            o.name = building.Name;
            o.price = building.GetBuildingPrice();
            o.gain = after - now;
            o.level = static_cast<std::int64_t>(Driver::ToDouble(level + count));
            k.level = level;
            k.count = count;
            k.after = after;
        }
        out.push_back(k.offer);
    }
}

bool BuildingActions::OpenWindow(Driver& driver) {
    UI::Windows::BuildingsWindow* window = driver.Scene().buildingsWindow;
    auto ready = [window] { return window->IsOpen() && !window->buildingItemList.empty(); };
    if (ready()) return true;
    using State = UI::UIWindow::State;
    // Another window that opened may be closing this one: it can be opened again once closed.
    if (window->GetState() == State::Closing &&
        !driver.WaitFor([window] { return window->GetState() == State::Closed; }, 2))
        return false;
    if (window->GetState() == State::Closed && !driver.Click(TaskButton)) return false;
    // The rows are made a moment after the window first opens.
    return driver.WaitFor(ready, 5);
}

bool BuildingActions::Take(Driver& driver, const Offer& offer) {
    if (!OpenWindow(driver)) return false;
    const std::string button = BuyButton(offer.id);
    // The button is there and takes clicks exactly when the gold covers the price.
    if (!driver.Host().Interactable(button)) return false;
    const BigNumber before = PlayerBuildings::GetBuildingLevel(offer.id);
    driver.Click(button);
    return PlayerBuildings::GetBuildingLevel(offer.id) > before;
}

} // namespace Play
