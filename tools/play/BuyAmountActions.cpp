#include "tools/play/BuyAmountActions.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "game/buildings/BuyCountWindow.hpp"
#include "game/flow/GameManager.hpp"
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
    // The choice follows the offers alone.
    const std::uint64_t version = driver.OffersVersion();
    if (version == _checked) return false;
    _checked = version;
    UI::Windows::BuyCountWindow* window = driver.Scene().buyCountWindow;
    GameManager* gm = GameManager::Existing();
    if (!window || !gm || window->availableBuyCountList.empty()) return false;
    const double current = Driver::ToDouble(gm->BuyCount);
    // A batch is worth it once it is a small part of the levels every building has; a building not
    // built yet is bought one level at a time.
    double levels = std::numeric_limits<double>::infinity();
    for (const Offer& o : driver.Offers())
        if (o.kind == "building") levels = std::min(levels, static_cast<double>(o.level) - current);
    if (!(levels < std::numeric_limits<double>::infinity())) return false;
    const auto& sizes = window->availableBuyCountList;
    int wanted = 0;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i)
        if (Driver::ToDouble(sizes[static_cast<std::size_t>(i)].GetMoney()) * LevelsPerBatch <= levels)
            wanted = i;
    const double size = Driver::ToDouble(sizes[static_cast<std::size_t>(wanted)].GetMoney());
    const bool up = size > current;
    // Down only when the batch is twice too large (a reset, a lost bonus), so it does not flicker.
    const bool down = size < current && current * LevelsPerBatch > 2 * levels;
    if (!up && !down) return false;
    if (!Choose(driver, wanted)) {
        _failedAt = driver.Purchases();
        return false;
    }
    return true;
}

bool BuyAmountActions::Choose(Driver& driver, int index) {
    UI::Windows::BuyCountWindow* window = driver.Scene().buyCountWindow;
    auto open = [window] { return window->IsOpen() && !window->buyCountButtonList.empty(); };
    if (!open() && !(driver.Click(TaskButton) && driver.WaitFor(open, 5))) return false;
    GameManager* gm = GameManager::Existing();
    const BigNumber wanted = window->availableBuyCountList[static_cast<std::size_t>(index)].GetMoney();
    if (!driver.Click(SizeButton(index)) || gm->BuyCount != wanted) return false;
    driver.Event("buyAmount", {{"amount", Driver::ToDouble(wanted)}});
    driver.Click(CloseButton);
    return driver.WaitFor([window] { return !window->Object().ActiveSelf(); }, 5);
}

} // namespace Play
