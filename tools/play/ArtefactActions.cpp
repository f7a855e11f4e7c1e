/*
 * Spends ancient coins on chests and on enchanting, through the artefact window. Offers lists the
 * next chest and the next level of each usable artefact; Tend picks one of them from the driver's
 * list and gives it back to the driver to take. Take then leads to OpenChest or Enchant, which
 * click and check the player's state for the result. What these two have spent during the run is
 * kept here, because the rule in Tend weighs one sum against the other.
 */
#include "tools/play/ArtefactActions.hpp"

#include <string>

#include "game/artefacts/ArtefactManager.hpp"
#include "game/artefacts/ArtefactWindow.hpp"
#include "game/player/Player.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {

constexpr const char* TaskButton = "UI/Taskbar/buttons/artifactsBtn";
constexpr const char* Window = "UI/Windows/ArtefactWindow";
constexpr const char* Chest = "UI/Windows/BuyArtefactWindow";

BigNumber Coins(Driver& driver) {
    return driver.GetPlayer().GetCurrencyValue(CurrencyType::AncientCoin);
}

} // namespace

void ArtefactActions::Offers(Driver& driver, std::vector<Offer>& out) {
    ArtefactManager* manager = ArtefactManager::Existing();
    // The relics' button shows with their lesson, after the first expedition's reward.
    if (!manager || !driver.Host().Visible(TaskButton)) return;
    const Player& player = driver.GetPlayer();
    const auto owned = manager->OwnedArtefacts();
    const bool allOwned = static_cast<int>(owned.size()) >= manager->GetArtefactCount();
    const BigNumber chestPrice = manager->GetChestPrice();
    // Bought in Tend, by the rule above; offered for the run's record of what was in reach when.
    if (!allOwned) {
        Offer o;
        o.source = this;
        o.kind = "chest";
        // Numbered by how many would then be owned, so each chest is a purchase of its own in
        // Offer::Same: with 3 owned the next is 4.
        o.id = static_cast<int>(owned.size()) + 1;
        o.name = "Ancient Chest";
        o.price = chestPrice;
        o.currency = CurrencyType::AncientCoin;
        out.push_back(o);
    }
    for (std::int16_t id : owned) {
        const Artefact& a = manager->GetArtefactById(id);
        const BigNumber level = player.GetArtefactLevel(id);
        // Artefacts the faction cannot use and those at the top level have nothing to offer.
        if (!a.IsUsableBy(player.Data.Faction) || level >= BigNumber{Artefact::MaxLevel}) continue;
        Offer o;
        o.source = this;
        o.kind = "enchant";
        o.id = id;
        o.name = a.Name;
        o.price = a.GetEnchantValueByRarity(level);
        o.currency = CurrencyType::AncientCoin;
        o.level = static_cast<std::int64_t>(Driver::ToDouble(level)) + 1;
        out.push_back(o);
    }
}

// Waits for at least as many rows as there are owned artefacts, since Enchant looks for its
// artefact among them.
bool ArtefactActions::Open(Driver& driver) {
    auto* window = UI::Windows::ArtefactWindow::Find();
    return window && driver.OpenWindow(*window, TaskButton, [window] {
        return window->artefactItemList.size() >= ArtefactManager::Existing()->OwnedArtefacts().size();
    });
}

bool ArtefactActions::OpenChest(Driver& driver) {
    ArtefactManager* manager = ArtefactManager::Existing();
    if (!Open(driver)) return false;
    // Count and price are read before the click: the count proves that a chest was opened, and the
    // price is what this one cost, not the next.
    const std::size_t before = manager->OwnedArtefacts().size();
    const BigNumber price = manager->GetChestPrice();
    driver.Click(std::string(Window) + "/header/chestButton");
    if (!driver.AcceptQuestion() || manager->OwnedArtefacts().size() <= before) return false;
    // The prize is the player's already; the reveal plays, then the panel closes.
    const std::string close = std::string(Chest) + "/closeButton";
    // Running out of time in either wait does not undo the purchase, so the chest is counted all
    // the same.
    if (driver.WaitFor([&driver, &close] { return driver.Host().Visible(close); }, 5)) driver.Click(close);
    driver.WaitFor(
        [] {
            return !UI::Windows::ArtefactWindow::Find()->buyArtefactWindow.Get() ||
                   !UI::Windows::ArtefactWindow::Find()->buyArtefactWindow.Get()->IsShowing();
        },
        2);
    _chestCoins += Driver::ToDouble(price);
    ++_chests;
    return true;
}

// Raises one artefact by a level. The path needs its position in the window's list, so the row is
// searched by id, passing over empty entries.
bool ArtefactActions::Enchant(Driver& driver, int artefactId) {
    auto* window = UI::Windows::ArtefactWindow::Find();
    if (!Open(driver)) return false;
    int row = -1;
    for (std::size_t i = 0; i < window->artefactItemList.size(); ++i)
        if (window->artefactItemList[i] && window->artefactItemList[i]->myArtefactId == artefactId)
            row = static_cast<int>(i);
    if (row < 0) return false;
    const auto id = static_cast<std::int16_t>(artefactId);
    const BigNumber before = driver.GetPlayer().GetArtefactLevel(id);
    // The price belongs to the level before the click; read later, it would be that of the
    // following level.
    const BigNumber price = ArtefactManager::Existing()->GetArtefactById(id).GetEnchantValueByRarity(before);
    // The item opens its details, whose button enchants.
    if (!window->artefactTooltip || !window->artefactTooltip->IsShowing() ||
        window->artefactTooltip->myArtefactId != artefactId)
        driver.Click(std::string(Window) + "/scrollObject/contentList/ArtefactSmallItem[" +
                     std::to_string(row) + "]");
    const std::string button = std::string(Window) + "/artefactTooltip/activeObj/enchantButton";
    if (!driver.Host().Interactable(button)) return false;
    driver.Click(button);
    // Only a higher level counts as enchanted, so a click without effect adds nothing to the sums.
    if (!(driver.GetPlayer().GetArtefactLevel(id) > before)) return false;
    _enchantCoins += Driver::ToDouble(price);
    ++_enchants;
    return true;
}

bool ArtefactActions::Take(Driver& driver, const Offer& offer) {
    return offer.kind == "chest" ? OpenChest(driver) : Enchant(driver, offer.id);
}

bool ArtefactActions::Tend(Driver& driver, const Style& /*style*/) {
    ArtefactManager* manager = ArtefactManager::Existing();
    if (!manager || Coins(driver) <= BigNumber::zero || !driver.Host().Visible(TaskButton)) return false;
    const Offer* chest = nullptr;
    const Offer* cheapest = nullptr;
    // Read from the driver rather than from Offers, because priceValue is filled in by the driver.
    for (const Offer& o : driver.Offers()) {
        if (o.source != this) continue;
        if (o.kind == "chest") chest = &o;
        if (o.kind == "enchant" && (!cheapest || o.priceValue < cheapest->priceValue)) cheapest = &o;
    }
    const BigNumber coins = Coins(driver);
    // A chest within reach ends the choice here, even if the driver fails to take it; enchanting
    // is not tried instead.
    if (chest && coins >= chest->price) return driver.Take(*chest);
    if (!cheapest || coins < cheapest->price) return false;
    // With 1000 spent on chests, 300 on enchanting and the next chest at 1500, a level for 100
    // passes: 400 is within 500, and 1000 within 1500. One for 160 fails the second test, 1600
    // against 1500. Until the run has opened its first chest the share is 0, so no level with a
    // price passes while a chest is on offer.
    const bool spare = !chest || (_enchantCoins + cheapest->priceValue <= EnchantShare * _chestCoins &&
                                  cheapest->priceValue * ChestPerEnchant <= chest->priceValue);
    return spare && driver.Take(*cheapest);
}

void ArtefactActions::Summarise(Driver& driver, nlohmann::ordered_json& summary) {
    ArtefactManager* manager = ArtefactManager::Existing();
    nlohmann::ordered_json a;
    a["owned"] = manager ? static_cast<int>(manager->OwnedArtefacts().size()) : 0;
    a["chests"] = _chests;
    a["enchants"] = _enchants;
    a["chestCoins"] = _chestCoins;
    a["enchantCoins"] = _enchantCoins;
    a["coinsLeft"] = Driver::ToDouble(Coins(driver));
    summary["artefacts"] = std::move(a);
}

} // namespace Play
