#include "tools/play/BuyAmountActions.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/buildings/BuyCountWindow.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {
constexpr const char* TaskButton = "UI/Taskbar/buttons/buyCountBtn";
constexpr const char* CloseButton = "UI/Windows/BuyCountWindow/closeButton";

std::string SizeButton(int index) {
    return "UI/Windows/BuyCountWindow/listParent/BuyCountButton[" + std::to_string(index) + "]";
}
} // namespace

bool BuyAmountActions::Tend(Driver& driver, const Style& /*style*/) {
    if (driver.Purchases() == _failedAt) return false;
    // The choice follows the levels alone, so it changes only after a purchase: production boosts
    // and prices never make it go back and forth.
    if (driver.Purchases() == _checked) return false;
    _checked = driver.Purchases();
    UI::Windows::BuyCountWindow* window = driver.Scene().buyCountWindow;
    GameManager* gm = GameManager::Existing();
    Faction* faction = FactionManager::FindPlayerFaction();
    if (!window || !gm || !faction || window->availableBuyCountList.empty()) return false;
    const double current = gm->BuyMax ? -1 : Driver::ToDouble(gm->BuyCount);
    // A batch is worth it once it is a small part of the levels the buildings have: the median of
    // those that are built, so that a building just built does not send every batch back to one
    // level. Its first level is bought on its own (see BuildingActions::Take).
    std::vector<double> built;
    for (const Building& b : faction->Buildings()) {
        const double level = Driver::ToDouble(PlayerBuildings::GetBuildingLevel(b.Id));
        if (level > 0) built.push_back(level);
    }
    if (built.empty()) return false;
    std::sort(built.begin(), built.end());
    const double levels = built[(built.size() - 1) / 2];
    const auto& sizes = window->availableBuyCountList;
    int wanted = -1;
    double size = 0;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
        // Max buys whatever the gold affords, which is no batch a payback can be put on.
        if (i == window->maxBuyCountPosition) continue;
        const double s = Driver::ToDouble(sizes[static_cast<std::size_t>(i)].GetMoney());
        if ((wanted < 0 || s * LevelsPerBatch <= levels) && s > size) {
            wanted = i;
            size = s;
        }
    }
    if (wanted < 0) return false;
    const bool up = size > current;
    // Down only when the batch is twice too large (a reset, a lost building), so it does not
    // flicker; after a single level of a new building it goes back up at once.
    const bool down = size < current && current * LevelsPerBatch > 2 * levels;
    if (!up && !down) return false;
    if (!Choose(driver, wanted)) {
        _failedAt = driver.Purchases();
        return false;
    }
    return true;
}

int BuyAmountActions::SingleIndex(Driver& driver) {
    UI::Windows::BuyCountWindow* window = driver.Scene().buyCountWindow;
    if (!window) return -1;
    const auto& sizes = window->availableBuyCountList;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i)
        if (i != window->maxBuyCountPosition &&
            sizes[static_cast<std::size_t>(i)].GetMoney() == BigNumber::one)
            return i;
    return -1;
}

bool BuyAmountActions::Choose(Driver& driver, int index) {
    UI::Windows::BuyCountWindow* window = driver.Scene().buyCountWindow;
    if (!window || index < 0 || index >= static_cast<int>(window->availableBuyCountList.size())) return false;
    auto open = [window] { return window->IsOpen() && !window->buyCountButtonList.empty(); };
    if (!open() && !(driver.Click(TaskButton) && driver.WaitFor(open, 5))) return false;
    GameManager* gm = GameManager::Existing();
    const BigNumber wanted = window->availableBuyCountList[static_cast<std::size_t>(index)].GetMoney();
    if (!driver.Click(SizeButton(index)) || gm->BuyCount != wanted || gm->BuyMax) return false;
    driver.Event("buyAmount", {{"amount", Driver::ToDouble(wanted)}});
    driver.Click(CloseButton);
    return driver.WaitFor([window] { return !window->Object().ActiveSelf(); }, 5);
}

} // namespace Play
