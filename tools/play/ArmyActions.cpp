/*
 * Runs the army: collects finished expeditions, recruits units and sends the army out again, by
 * clicks in the unit window. Tend is the way in and goes by the expedition state: a finished one
 * goes to Collect, an idle army to Visit when its time has come, a running one is left alone.
 * Visit recruits first and sends afterwards, so the difficulty is picked with the army as it
 * stands after recruiting. Recruit does not click by itself: it hands the driver one of the offers
 * that Offers listed. Counters are raised only after a click has shown its effect in the player's
 * state, and Summarise reports them.
 */
#include "tools/play/ArmyActions.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/army/Army.hpp"
#include "game/army/ExpeditionRules.hpp"
#include "game/army/Expeditions.hpp"
#include "game/army/UnitManager.hpp"
#include "game/army/UnitSection.hpp"
#include "game/army/UnitWindow.hpp"
#include "game/buildings/BuyCountWindow.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "tools/play/BuyAmountActions.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {

constexpr const char* TaskButton = "UI/Taskbar/buttons/unitsBtn";
constexpr const char* Window = "UI/Windows/UnitWindow";

// The row is the unit's position in the faction's list, not its id.
std::string UnitButton(int row) {
    return std::string(Window) + "/unitSection/scroll/listParent/UnitItem[" + std::to_string(row) +
           "]/buyButton";
}

// Here the index in the path is the difficulty itself, counted from 0.
std::string SendButton(int difficulty) {
    return std::string(Window) + "/expeditionSection/sendArmySection/ExpeditionBar[" +
           std::to_string(difficulty) + "]/sendButton";
}

constexpr const char* RewardButton =
    "UI/Windows/UnitWindow/expeditionSection/inProgressSection/getRewardButton";
constexpr const char* ContinueButton = "UI/Windows/UnitWindow/expeditionSection/doneSection/continueButton";

double Held(Driver& driver, CurrencyType currency) {
    return Driver::ToDouble(driver.GetPlayer().GetCurrencyValue(currency));
}

} // namespace

// Gold the units may still cost. Spending on units is part of SpentGold, so it is taken out before
// the share is applied. With 11000 spent, 500 of it on units, this gives 0.1 * 10500 - 500 = 550.
// The result is negative once units have cost more than their share, and then no batch with a
// price fits.
double ArmyActions::Budget(Driver& driver) const {
    return ArmyShare * (driver.SpentGold() - driver.Spent("unit")) - driver.Spent("unit");
}

void ArmyActions::Offers(Driver& driver, std::vector<Offer>& out) {
    // Recruited in Tend, at the army's visits; offered while the army is home, for the run's record.
    if (!driver.GetStyle().active || Expeditions::GetState() != Expeditions::State::Idle ||
        !driver.Host().Visible(TaskButton))
        return;
    const Player& player = driver.GetPlayer();
    for (const Unit& unit : UnitManager::For(player.Data.Faction).UnitList) {
        const BigNumber level = Army::GetUnitLevel(player, unit);
        Offer o;
        o.source = this;
        o.kind = "unit";
        o.id = unit.Id;
        o.name = unit.Name;
        o.price = unit.GetUnitPrice(level);
        // The level reached counts the whole batch: from level 20 with a buy amount of 10 it is
        // 30.
        o.level = static_cast<std::int64_t>(Driver::ToDouble(level + GameManager::Existing()->BuyCount));
        out.push_back(o);
    }
}

std::uint64_t ArmyActions::Version(Driver& driver) {
    // Units are offered only while the army is home, and once its lesson shows the army's button.
    return static_cast<std::uint64_t>(Expeditions::GetState()) + (driver.Host().Visible(TaskButton) ? 8 : 0);
}

// Brings up the unit window on the wanted tab. The answer is read from the section itself after
// the click, with no wait, so false means the tab has not switched and the caller must not click
// in it.
bool ArmyActions::ShowTab(Driver& driver, bool expeditions) {
    UI::Windows::UnitWindow* window = driver.Scene().unitWindow;
    if (!window || !driver.OpenWindow(*window, TaskButton)) return false;
    auto showing = [window, expeditions] {
        // The two sections have different types, so both are cast to their common base for the
        // choice to compile.
        auto* section = expeditions ? static_cast<Engine::Component*>(window->expeditionSection)
                                    : static_cast<Engine::Component*>(window->unitSection);
        return section && section->Object().ActiveInHierarchy();
    };
    if (showing()) return true;
    driver.Click(std::string(Window) + (expeditions ? "/tabs/expeditionTab" : "/tabs/unitTab"));
    return showing();
}

bool ArmyActions::Take(Driver& driver, const Offer& offer) {
    const Player& player = driver.GetPlayer();
    const auto& units = UnitManager::For(player.Data.Faction).UnitList;
    // Offers carry the unit's id while the button needs its row, so the row is looked up; -1 means
    // the faction played has no such unit.
    int row = -1;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].Id == offer.id) row = static_cast<int>(i);
    if (row < 0 || !ShowTab(driver, false)) return false;
    const std::string button = UnitButton(row);
    if (!driver.Host().Interactable(button)) return false;
    // A click alone proves nothing: the purchase counts only if the level has risen from this one.
    const BigNumber before = Army::GetUnitLevel(player, units[static_cast<std::size_t>(row)]);
    driver.Click(button);
    return Army::GetUnitLevel(player, units[static_cast<std::size_t>(row)]) > before;
}

// Takes the reward of a finished expedition and records it. The amounts are differences between
// the purse before and after the click, so every "before" value has to be read first.
bool ArmyActions::Collect(Driver& driver) {
    if (!ShowTab(driver, true)) return false;
    const CurrencyType coin = FactionManager::GetFactionCurrency(driver.GetPlayer().Data.Faction);
    const double ancientBefore = Held(driver, CurrencyType::AncientCoin);
    const double coinsBefore = Held(driver, coin);
    const double successBefore = Driver::ToDouble(driver.GetPlayer().GetFlag("expeditionSuccessCount"));
    const int difficulty = Expeditions::Difficulty();
    if (!driver.Host().Interactable(RewardButton)) return false;
    driver.Click(RewardButton);
    // A state other than Idle means the reward was not taken, so nothing is counted.
    if (Expeditions::GetState() != Expeditions::State::Idle) return false;
    // A failed expedition is collected too; only the player's success counter tells the two apart.
    const bool success =
        Driver::ToDouble(driver.GetPlayer().GetFlag("expeditionSuccessCount")) > successBefore;
    const double ancient = Held(driver, CurrencyType::AncientCoin) - ancientBefore;
    const double coins = Held(driver, coin) - coinsBefore;
    (success ? succeeded : failed) += 1;
    ancientCoins += ancient;
    factionCoins += coins;
    // The index is the whole hour of the clock: 7250 s falls in entry 2. Hours without a reward
    // are filled with 0 by the resize, and each entry holds what came in during that hour, not a
    // running total.
    const auto hour = static_cast<std::size_t>(driver.Clock() / 3600);
    if (ancientByHour.size() <= hour) ancientByHour.resize(hour + 1, 0);
    ancientByHour[hour] += ancient;
    driver.Event("collect", {{"difficulty", difficulty},
                             {"success", success},
                             {"ancientCoins", ancient},
                             {"factionCoins", coins},
                             {"army", Driver::ToDouble(driver.GetPlayer().ArmyTotalCount)}});
    // Back to the difficulties for the next one.
    driver.Click(ContinueButton);
    return true;
}

// Works in two steps: it sets the largest batch size that fits the limit, then buys with that size
// until the limit, the offers or the number of clicks run out.
bool ArmyActions::Recruit(Driver& driver) {
    const Player& player = driver.GetPlayer();
    const auto& units = UnitManager::For(player.Data.Faction).UnitList;
    UI::Windows::BuyCountWindow* amounts = driver.Scene().buyCountWindow;
    GameManager* gm = GameManager::Existing();
    if (units.empty() || !amounts || !gm) return false;
    const int reduce = player.GetPoint(PointType::UnitCostReduce);
    // The cheapest unit for a batch of that size now.
    auto cheapest = [&](const BigNumber& size, BigNumber& price) {
        const Unit* best = nullptr;
        for (const Unit& u : units) {
            const BigNumber p = u.GetUnitPrice(Army::GetUnitLevel(player, u), size, reduce);
            // The strict comparison keeps the earlier unit in the list when prices are equal.
            if (!best || p < price) {
                best = &u;
                price = p;
            }
        }
        return best;
    };
    // A function rather than a value, because each purchase lowers both the gold and the budget.
    // The smaller of the two binds.
    auto limit = [&] { return std::min(Budget(driver), driver.Gold()); };
    // The largest batch that fits, as a player would set it before tapping.
    const auto& sizes = amounts->availableBuyCountList;
    int wanted = -1;
    // A later size that fits replaces an earlier one, so the pick is the largest as long as the
    // list runs from small to large. With a limit of 500 and cheapest batches of 20 for 1 unit,
    // 300 for 10 and 9000 for 100, it is 10.
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
        // Max buys what the gold affords, past the budget.
        if (i == amounts->maxBuyCountPosition) continue;
        BigNumber price;
        if (cheapest(sizes[static_cast<std::size_t>(i)].GetMoney(), price) &&
            Driver::ToDouble(price) <= limit())
            wanted = i;
    }
    if (wanted < 0) return false;
    if (gm->BuyCount != sizes[static_cast<std::size_t>(wanted)].GetMoney() &&
        !BuyAmountActions::Choose(driver, wanted))
        return false;
    bool bought = false;
    // The cheapest unit is worked out again for every batch, as a purchase raises the level its
    // price depends on; the buying can move from one unit to another.
    for (int batch = 0; batch < BatchesPerVisit; ++batch) {
        BigNumber price;
        const Unit* unit = cheapest(gm->BuyCount, price);
        if (!unit || Driver::ToDouble(price) > limit()) break;
        // The driver takes its own offers, so the chosen unit is matched to one by source and id;
        // without a match the recruiting ends.
        const Offer* offer = nullptr;
        for (const Offer& o : driver.Offers())
            if (o.source == this && o.id == unit->Id) offer = &o;
        if (!offer || !driver.Take(*offer)) break;
        bought = true;
    }
    return bought;
}

bool ArmyActions::Visit(Driver& driver) {
    // Set before anything is tried, so a visit that achieves nothing also waits its 300 s of play
    // instead of being repeated at once. Played 1000 s gives a next visit at 1300 s.
    _nextVisit = driver.Played() + VisitSeconds;
    driver.WakeAt(_nextVisit);
    const bool recruited = Recruit(driver);
    // Send stands first because || stops at the first true: the other way round, a visit that
    // recruited would never send.
    return Send(driver) || recruited;
}

bool ArmyActions::Send(Driver& driver) {
    const Player& player = driver.GetPlayer();
    if (player.GetCurrencyValue(CurrencyType::ExpeditionKey) < BigNumber::one) return false;
    int difficulty = -1;
    // Goes from the hardest down and stops at the first that fits. With chances of 80, 55 and 30
    // for difficulties 0, 1 and 2, it picks 1. Difficulty 0 is taken whatever its chance, so a
    // weak army still goes out.
    for (int d = ExpeditionRules::DifficultyCount - 1; d >= 0 && difficulty < 0; --d)
        if (Expeditions::CanSend(d) == Expeditions::SendResult::Sent &&
            (d == 0 || ExpeditionRules::GetExpeditionChance(d) >= EvenChance))
            difficulty = d;
    if (difficulty < 0 || !ShowTab(driver, true)) return false;
    const std::string button = SendButton(difficulty);
    if (!driver.Host().Interactable(button)) return false;
    const double keys = Held(driver, CurrencyType::ExpeditionKey);
    driver.Click(button);
    // Sent when the key is paid; with the rapidity spell running it may be back at once.
    if (!driver.AcceptQuestion() || Held(driver, CurrencyType::ExpeditionKey) >= keys) return false;
    ++sent;
    ++sentByDifficulty[difficulty];
    driver.Event("send", {{"difficulty", difficulty},
                          {"chance", ExpeditionRules::GetExpeditionChance(difficulty)},
                          {"seconds", std::max(0, player.GetAffectLeftDuration(AffectType::Expedition))},
                          {"army", Driver::ToDouble(player.ArmyTotalCount)},
                          {"keys", Held(driver, CurrencyType::ExpeditionKey)}});
    return true;
}

bool ArmyActions::Tend(Driver& driver, const Style& style) {
    switch (Expeditions::GetState()) {
    case Expeditions::State::Finished:
        // Collecting does not depend on the style; only the visit that follows does, and it does
        // not wait for _nextVisit.
        if (!Collect(driver)) return false;
        if (style.active) Visit(driver);
        return true;
    case Expeditions::State::Idle:
        // Without keys the army has nothing to do.
        if (!style.active || driver.Played() < _nextVisit || !driver.Host().Visible(TaskButton) ||
            driver.GetPlayer().GetCurrencyValue(CurrencyType::ExpeditionKey) < BigNumber::one)
            return false;
        Visit(driver);
        return true;
    case Expeditions::State::Running:
        return false;
    }
    return false;
}

void ArmyActions::Summarise(Driver& driver, nlohmann::ordered_json& summary) {
    nlohmann::ordered_json e;
    e["sent"] = sent;
    e["byDifficulty"] = {sentByDifficulty[0], sentByDifficulty[1], sentByDifficulty[2]};
    e["succeeded"] = succeeded;
    e["failed"] = failed;
    e["ancientCoins"] = ancientCoins;
    e["factionCoins"] = factionCoins;
    e["ancientByHour"] = ancientByHour;
    e["army"] = Driver::ToDouble(driver.GetPlayer().ArmyTotalCount);
    e["keysLeft"] = Held(driver, CurrencyType::ExpeditionKey);
    summary["expeditions"] = std::move(e);
}

} // namespace Play
