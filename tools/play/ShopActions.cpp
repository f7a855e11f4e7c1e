/*
 * Puts the next tier of each obtainable boost on offer for gems and buys it by clicking through
 * the game's own shop window. Offers stores the boost's key and tier id in the offer; Take finds
 * the boost again by that key and gives up if the current tier has another id. A purchase counts
 * only when the number of owned tiers rises, and only then do the gem total and the tally by name
 * change, which Summarise reports.
 */
#include "tools/play/ShopActions.hpp"

#include <string>

#include "game/player/Player.hpp"
#include "game/shop/ShopBoost.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopWindow.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Gains.hpp"

namespace Play {

namespace {

constexpr const char* TaskButton = "UI/Taskbar/buttons/itemshopBtn";
constexpr const char* Window = "UI/Windows/ShopWindow";
// The pages that hold boosts, in tab order.
constexpr ShopCategories BoostPages[] = {ShopCategories::Boosts, ShopCategories::Packages};
// Indexed by the numeric value of ShopCategories, which Find returns as the page, so the order
// here must follow that enum.
constexpr const char* TabNames[] = {"Consumables", "Boosts", "Packages"};

std::string BuyButton(const std::string& key) {
    return std::string(Window) + "/itemShopSection/listParent/ShopItemUI[" + key + "]/side/BuyButton";
}

// Relics come only from ancient coins, and ancient coins only from expeditions: for a player who
// sends the army, its speed comes before any gold.
constexpr int ArmyFirst = 1;

// Looks at the given tier alone, so one boost can have priority for one tier and not for the next.
bool SpeedsArmy(const ShopBoostTierProto& tier) {
    for (const ShopBoostPointProto& p : tier.BoostPoints)
        if (p.pointType == PointType::ExpeditionRapidity) return true;
    return false;
}

// Decides both which points count into an offer's gain and, through AddsGold, which boosts are
// side offers.
bool PaysGold(PointType point) {
    return point == PointType::TotalProduction || point == PointType::TapProduction ||
           point == PointType::TapProductionOfTotalPct;
}

// The boost and its page, by its key.
ShopBoost* Find(const std::string& key, int& page) {
    ShopManager* manager = ShopManager::Existing();
    if (!manager) return nullptr;
    for (ShopCategories category : BoostPages)
        for (ShopItem* item : manager->ShopItemHolder().GetShopItemInCategory(category))
            if (item && item->Key == key) {
                // The page is written only on a key match. An item with the key that is not a
                // boost still ends the search, with null.
                page = static_cast<int>(category);
                return dynamic_cast<ShopBoost*>(item);
            }
    return nullptr;
}

BigNumber Gems(Driver& driver) {
    return driver.GetPlayer().GetCurrencyValue(CurrencyType::Gem);
}

} // namespace

// Looks through every tier, not just the current one: a boost whose current tier adds no gold
// stays a main offer if another of its tiers does.
bool ShopActions::AddsGold(const ShopBoost& boost) {
    for (const ShopBoostTierProto& tier : boost.TierProto)
        for (const ShopBoostPointProto& p : tier.BoostPoints)
            if (PaysGold(p.pointType)) return true;
    return false;
}

void ShopActions::Offers(Driver& driver, std::vector<Offer>& out) {
    ShopManager* manager = ShopManager::Existing();
    if (!driver.GetStyle().active || !manager || !driver.Host().Visible(TaskButton)) return;
    for (ShopCategories category : BoostPages)
        for (ShopItem* item : manager->ShopItemHolder().GetShopItemInCategory(category)) {
            const auto* boost = dynamic_cast<const ShopBoost*>(item);
            if (!boost || !boost->CanObtain()) continue;
            const ShopBoostTierProto& tier = boost->GetCurrentTier();
            Offer o;
            o.source = this;
            o.kind = "boost";
            o.slot = boost->Key;
            o.id = tier.Id;
            o.name = boost->GetName();
            o.price = BigNumber::From(boost->GetPrice());
            o.currency = CurrencyType::Gem;
            // The tier index counts from zero, so index 0 is offered as level 1.
            o.level = boost->GetCurrentTierIndex() + 1;
            for (const ShopBoostPointProto& p : tier.BoostPoints)
                if (PaysGold(p.pointType)) o.gainValue += Gains::Point(driver, p.pointType, p.Value);
            o.side = !AddsGold(*boost);
            // Independent of side: a boost with expedition speed and no gold points is a side
            // offer with priority 1.
            if (SpeedsArmy(tier)) o.priority = ArmyFirst;
            out.push_back(o);
        }
}

// Follows the style and the button only; a tier bought leaves it at 1.
std::uint64_t ShopActions::Version(Driver& driver) {
    return driver.GetStyle().active && driver.Host().Visible(TaskButton) ? 1 : 0;
}

bool ShopActions::Show(Driver& driver, int page) {
    UI::Windows::ShopWindow* window = UI::Windows::ShopWindow::Find();
    if (!window || !driver.OpenWindow(*window, TaskButton)) return false;
    // The tab is clicked only when another page is showing, and the page is read again afterwards,
    // so a click that changed nothing gives false.
    if (window->currentPage != page)
        driver.Click(std::string(Window) + "/tabs/tab" + TabNames[static_cast<std::size_t>(page)]);
    return window->currentPage == page;
}

bool ShopActions::Take(Driver& driver, const Offer& offer) {
    int page = 0;
    const ShopBoost* boost = Find(offer.slot, page);
    // A tier bought since the offer was read is no offer any more.
    if (!boost || !boost->CanObtain() || boost->GetCurrentTier().Id != offer.id || !Show(driver, page))
        return false;
    const std::string button = BuyButton(offer.slot);
    // Tiers and gems are read before the click, as the marks the result is measured against.
    const int owned = boost->OwnedTiers();
    const BigNumber before = Gems(driver);
    if (!driver.ReadyToClick(button, before >= offer.price)) return false;
    // The row asks before it buys; the purchase is tested again at the answer.
    if (!driver.Click(button) || !driver.AcceptQuestion() || boost->OwnedTiers() <= owned) return false;
    // Adds what really left the purse, not the offer's price: 500 gems before and 380 after add
    // 120.
    _gemsSpent += Driver::ToDouble(before - Gems(driver));
    bool counted = false;
    for (auto& [name, tiers] : _bought)
        if (name == offer.name) {
            ++tiers;
            counted = true;
        }
    if (!counted) _bought.emplace_back(offer.name, 1);
    return true;
}

void ShopActions::Summarise(Driver& driver, nlohmann::ordered_json& summary) {
    // In any other style the summary gets no shop entry at all.
    if (!driver.GetStyle().active) return;
    nlohmann::ordered_json bought = nlohmann::ordered_json::object();
    for (const auto& [name, tiers] : _bought)
        bought[name] = tiers;
    summary["shop"] = {{"gemsSpent", _gemsSpent},
                       {"gemsLeft", Driver::ToDouble(Gems(driver))},
                       {"bought", std::move(bought)}};
}

} // namespace Play
