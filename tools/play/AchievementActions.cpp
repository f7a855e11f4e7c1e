#include "tools/play/AchievementActions.hpp"

#include <string>

#include "game/achievements/AchievementItem.hpp"
#include "game/achievements/AchievementWindow.hpp"
#include "game/player/Player.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {

constexpr const char* TaskButton = "UI/Taskbar/buttons/achievBtn";
constexpr const char* Badge = "UI/Taskbar/buttons/achievBtn/achievementNotify";
constexpr const char* Window = "UI/Windows/AchievementWindow";

std::string CollectButton(int id) {
    return std::string(Window) + "/scroll/listParent/AchievementItem[" + std::to_string(id) +
           "]/side/collectButton";
}

double Gems(Driver& driver) {
    return Driver::ToDouble(driver.GetPlayer().GetCurrencyValue(CurrencyType::Gem));
}

} // namespace

bool AchievementActions::Tend(Driver& driver, const Style& style) {
    // The badge shows what can be collected, also before the window was ever opened; the button
    // itself comes with the shop's lesson, after building 3.
    if (!style.active || !driver.Host().Visible(Badge) || !driver.Host().Visible(TaskButton)) return false;
    UI::Windows::AchievementWindow* window = driver.Scene().achievementWindow;
    if (!window ||
        !driver.OpenWindow(*window, TaskButton, [window] { return !window->achievementItemList.empty(); }))
        return false;
    const double before = Gems(driver);
    bool collected = false;
    // A flag past several tiers is collected one press at a time; the lesson may close the window
    // meanwhile (it points at the shop next), and the badge then brings the bot back.
    for (bool again = true; again && window->IsOpen();) {
        again = false;
        for (const UI::Windows::AchievementItem* row : window->achievementItemList) {
            if (!row || !row->Achievement()) continue;
            const std::string button = CollectButton(row->Achievement()->Id);
            if (!driver.Host().Visible(button) || !driver.Host().Interactable(button)) continue;
            const int tiers = row->Achievement()->CollectedTiers();
            driver.Click(button);
            if (row->Achievement()->CollectedTiers() <= tiers) continue;
            ++_tiers;
            collected = again = true;
        }
    }
    const double gems = Gems(driver) - before;
    _gems += gems;
    if (collected) driver.Event("deeds", {{"gems", gems}, {"held", Gems(driver)}});
    // Opening puts the badge away; one that stayed up would bring the bot back at once.
    return collected || !driver.Host().Visible(Badge);
}

void AchievementActions::Summarise(Driver& driver, nlohmann::ordered_json& summary) {
    if (!driver.GetStyle().active) return;
    summary["deeds"] = {{"tiers", _tiers}, {"gems", _gems}, {"gemsHeld", Gems(driver)}};
}

} // namespace Play
