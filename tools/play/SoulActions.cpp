/*
 * Exchanges coins for goddess coins, resets the soul by travel or abandonment, and chooses the
 * faction of the next reign. Tend tries the exchange first and looks at a reset only when there is
 * nothing to exchange; Take makes the travel a strategy has saved for. Both go through Reset,
 * which notes the current faction in _left before the click, and then ChooseNext, which picks the
 * one after it. While the player has no faction, Tend and Offers do nothing.
 */
#include "tools/play/SoulActions.hpp"

#include <string>

#include "game/army/Expeditions.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"
#include "game/soul/CurrencyWindow.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/soul/SoulWindow.hpp"
#include "game/ui/AskWindow.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {
constexpr const char* SoulButton = "UI/Taskbar/buttons/soulBtn";
constexpr const char* TravelButton = "UI/Windows/SoulWindow/travel/soulTravelButton";
constexpr const char* AbandonButton = "UI/Windows/SoulWindow/abandon/soulAbandonButton";
constexpr const char* ExchangeOpen = "UI/Windows/SoulWindow/currencyButton";
constexpr const char* ExchangeButton = "UI/Windows/CurrencyWindow/exchangeButton";
constexpr const char* FactionWindow = "UI/Windows/FactionSelectWindow";
constexpr const char* AskAccept = "UI/Windows/AskWindow/acceptButton";
// A reset drops the expedition under way: an army this close to home is waited for and collected.
constexpr int HoldSeconds = 60;

// Finished counts as nearly back because the army still has to be collected. While it runs, 60
// seconds left still hold the reset and 61 do not.
bool ArmyNearlyBack(const Player& player) {
    switch (Expeditions::GetState()) {
    case Expeditions::State::Finished:
        return true;
    case Expeditions::State::Running:
        return player.GetAffectLeftDuration(AffectType::Expedition) <= HoldSeconds;
    case Expeditions::State::Idle:
        return false;
    }
    return false;
}

// The gold for the next soul travel is held.
bool TravelPaid(const Player& player, const SoulData& data) {
    return player.HasEnoughCurrency(data.GetTravelCost(player.GetSoulLevel()), CurrencyType::NormalCoin);
}
} // namespace

bool SoulActions::OpenSoul(Driver& driver) {
    UI::Windows::SoulWindow* soul = driver.Scene().soulWindow;
    if (!soul) return false;
    if (soul->IsOpen()) return true;
    using State = UI::UIWindow::State;
    // The button is clicked only from Closed, so a closing window is given time to finish first.
    // In any other state there is no click, only the wait below.
    if (soul->GetState() == State::Closing &&
        !driver.WaitFor([soul] { return soul->GetState() == State::Closed; }, 2))
        return false;
    if (soul->GetState() == State::Closed && !driver.Click(SoulButton)) return false;
    return driver.WaitFor([soul] { return soul->IsOpen(); }, 2);
}

bool SoulActions::ChooseNext(Driver& driver) {
    UI::Windows::FactionSelectWindow* choice = driver.Scene().factionSelectWindow;
    if (!driver.WaitFor([choice] { return choice->IsOpen(); }, 5)) return false;
    // The faction after the one just left, in the catalogue's order.
    const auto& records = FactionCatalogue::Get().Records();
    // Stays at the first record if _left is not in the catalogue. The remainder wraps the end:
    // with 5 records, index 4 leads back to 0.
    std::size_t next = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].type == _left) next = (i + 1) % records.size();
    const FactionType faction = records[next].type;
    const std::string button = std::string(FactionWindow) + "/factions/FactionButton[" +
                               std::to_string(static_cast<int>(faction)) + "]";
    UI::Windows::AskWindow* ask = driver.Scene().ui.askWindow;
    // The faction button only brings up a question; the choice is made by accepting it.
    if (!driver.Click(button) || !driver.WaitFor([ask] { return ask->IsOpen(); }, 5) ||
        !driver.Click(AskAccept))
        return false;
    const Player& player = driver.GetPlayer();
    // The faction alone is not enough: the reload must be over and the choice window gone before
    // the new reign is announced to the driver.
    if (!driver.WaitFor(
            [&] {
                return player.Data.Faction == faction && !choice->IsReloading() &&
                       !choice->Object().ActiveSelf();
            },
            30))
        return false;
    driver.Event("faction", {{"faction", FactionManager::GetFactionName(faction)}});
    driver.NewReign();
    return true;
}

bool SoulActions::Tend(Driver& driver, const Style& /*style*/) {
    UI::Windows::SoulWindow* soul = driver.Scene().soulWindow;
    if (!soul) return false;
    const Player& player = driver.GetPlayer();
    // No faction means a reset has happened and the next one is not chosen yet.
    if (player.Data.Faction == FactionType::None) return false;
    const BigNumber level = player.GetSoulLevel();
    const SoulData& data = soul->Data();

    // Goddess coins first: one of every faction's coins each.
    UI::Windows::CurrencyWindow* exchange = driver.Scene().currencyWindow;
    if (exchange && exchange->CanExchange()) {
        if (!OpenSoul(driver) || !driver.Click(ExchangeOpen) ||
            !driver.WaitFor([exchange] { return exchange->IsOpen(); }, 2))
            return false;
        const BigNumber before = player.GetCurrencyValue(CurrencyType::GoddessCoin);
        // The button is looked at again after each click, so one pass exchanges for as long as the
        // game allows it.
        while (driver.Host().Interactable(ExchangeButton))
            driver.Click(ExchangeButton);
        exchange->CloseWindow();
        const BigNumber gained = player.GetCurrencyValue(CurrencyType::GoddessCoin) - before;
        driver.Event("exchange", {{"goddessCoins", Driver::ToDouble(gained)}});
        // Returns here either way, so a reset is weighed in a later pass, where the new goddess
        // coins count towards the abandonment.
        return gained > BigNumber::zero;
    }
    const bool abandon = player.HasEnoughCurrency(data.GetAbandonCost(level), CurrencyType::GoddessCoin);
    const bool travel = TravelPaid(player, data);
    if (!abandon && !travel) return false;
    // Waits until the expedition is no longer running, for at most 60 + 2 seconds. An army already
    // finished meets that condition from the start.
    if (ArmyNearlyBack(player)) {
        // The army's source, after this one, collects it; the reset comes after.
        driver.WaitFor([] { return Expeditions::GetState() != Expeditions::State::Running; },
                       HoldSeconds + 2);
        return false;
    }
    // With both paid for, the abandonment wins; if abandon is false here, the travel is paid, or
    // the test above would have returned.
    return Reset(driver, abandon);
}

void SoulActions::Offers(Driver& driver, std::vector<Offer>& out) {
    UI::Windows::SoulWindow* soul = driver.Scene().soulWindow;
    if (!soul || driver.GetPlayer().Data.Faction == FactionType::None || Held(driver)) return;
    // No slot or id is set: there is just one travel, and Take knows it by its kind.
    Offer o;
    o.source = this;
    o.kind = "soulTravel";
    o.name = "Soul travel";
    o.price = soul->Data().GetTravelCost(driver.GetPlayer().GetSoulLevel());
    o.gain = o.price;
    out.push_back(o);
}

bool SoulActions::Held(Driver& driver) {
    // Tend waits for the army: bought as an offer (the gold came in while another source played on)
    // the travel would drop the expedition.
    const Player& player = driver.GetPlayer();
    UI::Windows::SoulWindow* soul = driver.Scene().soulWindow;
    // Both must hold. While the gold is still short, an army near home does not take the offer
    // away, so saving for it goes on.
    return soul && ArmyNearlyBack(player) && TravelPaid(player, soul->Data());
}

// Changes exactly when Held does, since that adds or removes the offer.
std::uint64_t SoulActions::Version(Driver& driver) {
    return Held(driver) ? 1 : 0;
}

bool SoulActions::Take(Driver& driver, const Offer& offer) {
    // Only the travel is bought as an offer; abandonment comes from Tend alone.
    return offer.kind == "soulTravel" && Reset(driver, false);
}

bool SoulActions::Reset(Driver& driver, bool abandon) {
    const Player& player = driver.GetPlayer();
    // Level, faction and gold are read before the click, because the event describes the reign
    // being left.
    const BigNumber level = player.GetSoulLevel();
    if (!OpenSoul(driver)) return false;
    const char* button = abandon ? AbandonButton : TravelButton;
    if (!driver.Host().Interactable(button)) return false;
    _left = player.Data.Faction;
    const double gold = driver.Gold();
    driver.Click(button);
    // A reset that worked leaves the player without a faction; if one is still set, nothing is
    // reported and no choice is awaited.
    if (player.Data.Faction != FactionType::None) return false;
    driver.Event(abandon ? "soulAbandon" : "soulTravel", {{"level", Driver::ToDouble(level)},
                                                          {"from", FactionManager::GetFactionName(_left)},
                                                          {"gold", gold}});
    return ChooseNext(driver);
}

} // namespace Play
