#include "tools/play/UpgradeActions.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"
#include "game/upgrades/ImprovedBuilding.hpp"
#include "game/upgrades/ImprovedBuildingTiers.hpp"
#include "game/upgrades/PointUpgrade.hpp"
#include "game/upgrades/TapProduction.hpp"
#include "game/upgrades/UpgradeHandler.hpp"
#include "game/upgrades/UpgradeWindow.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Gains.hpp"

namespace Play {

namespace {

constexpr const char* TaskButton = "UI/Taskbar/buttons/upgradeBtn";
constexpr const char* Window = "UI/Windows/UpgradeWindow";

std::string Slot(FactionType faction) {
    return std::string(FactionManager::GetFactionName(faction));
}

std::string RowButton(const Offer& o) {
    return std::string(Window) + "/normalUpgradeSection/notPurchasedListParent/UpgradeItem[" + o.slot + "." +
           std::to_string(o.id) + "]/buyButton";
}

std::string CardButton(const Offer& o) {
    return std::string(Window) + "/factionUpgradeSection/scrollRect/FactionUpgradeTree/FactionSection[" +
           o.slot + "]/FactionUpgradeItem[" + o.slot + "." + std::to_string(o.id) + "]/buyButton";
}

// The gold a second the upgrade adds now, through the game's production and tap rules.
double Gain(Driver& driver, const Upgrades::Upgrade& u) {
    using namespace Upgrades;
    if (const auto* p = dynamic_cast<const PointUpgrade*>(&u))
        return Gains::Point(driver, p->pointType, p->Value);
    if (const auto* b = dynamic_cast<const ImprovedBuilding*>(&u))
        return Gains::OnBuilding(b->BuildingId, b->TapProductionPercentageIncrease);
    if (const auto* t = dynamic_cast<const ImprovedBuildingTiers*>(&u)) {
        double sum = 0;
        for (int id : t->BuildingIds)
            sum += Gains::OnBuilding(id, t->TapProductionPercentageIncrease);
        return sum;
    }
    if (const auto* t = dynamic_cast<const TapProduction*>(&u))
        return Gains::Point(driver,
                            t->IsPercentage ? PointType::TapProductionOfTotalPct : PointType::TapProduction,
                            t->TapProductionIncrease);
    return 0;
}

Offer MakeOffer(ActionSource* source, const Upgrades::Upgrade& u) {
    Offer o;
    o.source = source;
    o.kind = u.IsFactionUpgrade ? "talent" : "upgrade";
    o.slot = Slot(u.Faction);
    o.id = u.Id;
    o.name = u.GetName();
    o.price = u.Price.GetMoney();
    o.currency = u.PriceCurrency();
    return o;
}

const Upgrades::Upgrade* Find(const Offer& o) {
    UpgradeHandler* handler = UpgradeHandler::Existing();
    if (!handler) return nullptr;
    const auto& list = o.kind == "talent" ? handler->factionUpgradeList : handler->upgradeList;
    for (const Upgrades::Upgrade* u : list)
        if (u && u->Id == o.id && Slot(u->Faction) == o.slot) return u;
    return nullptr;
}

} // namespace

bool UpgradeActions::TalentsShown(const UI::Windows::UpgradeWindow& window) {
    // The tabs show once the soul lesson has reached them: before that no player can reach a talent.
    return window.upgradeCategories && window.upgradeCategories->ActiveSelf();
}

void UpgradeActions::Add(Driver& driver, const Upgrades::Upgrade& u, std::vector<Offer>& out) {
    // Names and prices stay; the gain follows the production.
    auto [it, added] = _made.try_emplace(&u);
    if (added) it->second = MakeOffer(this, u);
    Offer& o = it->second;
    o.gainValue = Gain(driver, u);
    // Keys, mana, chance, time away: worth having once cheap.
    o.side = !(o.gainValue > 0);
    out.push_back(o);
}

void UpgradeActions::Offers(Driver& driver, std::vector<Offer>& out) {
    UI::Windows::UpgradeWindow* window = driver.Scene().upgradeWindow;
    UpgradeHandler* handler = UpgradeHandler::Existing();
    if (!window || !handler || !window->normalUpgradeSection) return;
    // What the normal section offers: its rows, made by the periodic check.
    for (const UI::Windows::UpgradeItem* row : window->normalUpgradeSection->upgradeList)
        if (row && row->myUpgrade && row->myUpgrade->CanObtain()) Add(driver, *row->myUpgrade, out);
    const FactionType faction = driver.GetPlayer().Data.Faction;
    if (faction == FactionType::None || !TalentsShown(*window)) return;
    // The talents the tree lets the player learn now (their buttons wait only for the coins).
    for (const Upgrades::Upgrade* u : handler->factionUpgradeList)
        if (u && (u->Faction == faction || u->Faction == FactionType::None) && u->CanObtain())
            Add(driver, *u, out);
}

std::uint64_t UpgradeActions::Version(Driver& driver) {
    UI::Windows::UpgradeWindow* window = driver.Scene().upgradeWindow;
    if (!window || !window->normalUpgradeSection) return 0;
    return window->normalUpgradeSection->upgradeList.size() +
           1000 * window->normalUpgradeSection->purchasedUpgradeItemList.size() +
           (TalentsShown(*window) ? 1'000'000 : 0);
}

bool UpgradeActions::Show(Driver& driver, bool talents) {
    UI::Windows::UpgradeWindow* window = driver.Scene().upgradeWindow;
    if (!driver.OpenWindow(*window, TaskButton)) return false;
    if (talents ? window->IsFactionSection() : window->IsNormalSection()) return true;
    driver.Click(std::string(Window) +
                 (talents ? "/upgradeCategories/talentsTab" : "/upgradeCategories/normalTab"));
    return talents ? window->IsFactionSection() : window->IsNormalSection();
}

bool UpgradeActions::Take(Driver& driver, const Offer& offer) {
    const Upgrades::Upgrade* u = Find(offer);
    const bool talent = offer.kind == "talent";
    if (!u || !Show(driver, talent)) return false;
    const std::string button = talent ? CardButton(offer) : RowButton(offer);
    // The button takes clicks exactly when the upgrade can be bought and paid; back from the other
    // section, the rows show the gold of when they last showed until the gold next changes.
    if (!driver.ReadyToClick(button, driver.GetPlayer().GetCurrencyValue(offer.currency) >= offer.price))
        return false;
    driver.Click(button);
    if (!u->IsUpgradeObtained()) return false;
    if (talent && u->Faction == driver.GetPlayer().Data.Faction) {
        if (static_cast<int>(_talentTimes.size()) <= u->Id)
            _talentTimes.resize(static_cast<std::size_t>(u->Id) + 1);
        _talentTimes[static_cast<std::size_t>(u->Id)] = driver.Clock();
    }
    return true;
}

void UpgradeActions::Summarise(Driver& driver, nlohmann::ordered_json& summary) {
    // When the whole tree of the faction played was learned, and how much of it.
    UpgradeHandler* handler = UpgradeHandler::Existing();
    const FactionType faction = driver.GetPlayer().Data.Faction;
    int total = 0, learned = 0;
    bool timed = true;
    double last = 0;
    if (handler)
        for (const Upgrades::Upgrade* u : handler->factionUpgradeList) {
            if (!u || u->Faction != faction) continue;
            ++total;
            if (!u->IsUpgradeObtained()) continue;
            ++learned;
            const auto id = static_cast<std::size_t>(u->Id);
            if (id < _talentTimes.size() && _talentTimes[id])
                last = std::max(last, *_talentTimes[id]);
            else
                timed = false; // learned before the run
        }
    summary["talents"] = {{"learned", learned}, {"of", total}};
    summary["talentTree"] = total > 0 && learned == total && timed
                                ? nlohmann::ordered_json(std::round(last * 100) / 100)
                                : nlohmann::ordered_json(nullptr);
}

} // namespace Play
