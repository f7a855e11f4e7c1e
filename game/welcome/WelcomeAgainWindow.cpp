/*
 * Fills the welcome-back window with a payout and offers to pay it a second time for an advert.
 * ShowPayout resets the window through SetWindow, lists the amounts through AddCurrency, picks the
 * controls by whether anything was listed, and opens it. WatchAnAd later pays from that same list,
 * earnCurrency, and the showing number ties its callback to the payout it was asked for.
 */
#include "game/welcome/WelcomeAgainWindow.hpp"

#include "engine/Log.hpp"
#include "engine/Trackable.hpp"
#include "game/flow/Currency.hpp"
#include "game/flow/GameManager.hpp"
#include "game/numbers/MoneyText.hpp"
#include "game/ui/AdRequestWindow.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

// Raising the number first cuts off an advert still running for the previous showing: its callback
// finds another number and pays nothing.
void WelcomeAgainWindow::SetWindow(bool itemshop) {
    ++_showing;
    for (Engine::GameObject* o : advertObjects)
        if (o) o->SetActive(!itemshop);
    if (acceptButton) acceptButton->SetActive(itemshop);
    if (earnMoneyText) earnMoneyText->SetText("");
    earnCurrency.clear();
}

void WelcomeAgainWindow::ShowPayout(const OfflineReward& reward) {
    SetWindow(reward.itemshop);
    for (const CurrencyProto& amount : reward.paid)
        AddCurrency(amount);
    // Decided by the list, not by reward.paid: AddCurrency drops amounts below 1, so a payout of
    // 0.4 alone counts as nothing earned.
    const bool earned = !earnCurrency.empty();
    if (!earned) {
        // Nothing to double: the advert offer would pay nothing.
        for (Engine::GameObject* o : advertObjects)
            if (o) o->SetActive(false);
        if (acceptButton) acceptButton->SetActive(true);
    }
    if (earnedHint) earnedHint->SetActive(earned);
    if (earnMoneyText) earnMoneyText->Object().SetActive(earned);
    if (awayText) awayText->SetText(AwayLine(reward));
    if (rateText) rateText->SetText(RateLine(reward));
    // The payout rings as a reward instead of the plain opening.
    openSound = earned ? std::string(Sounds::Reward) : std::string(Sounds::WindowOpen);
    OpenWindow();
}

std::string WelcomeAgainWindow::AwayLine(const OfflineReward& reward) {
    if (reward.itemshop) return "You bought " + MoneyText::Duration(reward.paidSeconds) + " of production.";
    if (reward.capped)
        return "You were away for " + MoneyText::Duration(reward.awaySeconds) +
               ". Time away pays for 24 h at most.";
    return "You were away for " + MoneyText::Duration(reward.awaySeconds) + ".";
}

std::string WelcomeAgainWindow::RateLine(const OfflineReward& reward) {
    const std::string production = MoneyText::Short(reward.production) + " gold/s";
    // The tenth is counted in whole gold: below 10 a second it is nothing at all.
    if (reward.goldPerSecond == BigNumber::zero)
        return "Away, buildings make a tenth of your " + production +
               " in whole gold, which is nothing. From 10 gold/s on, they earn while you are away.";
    std::string line = "Paid " + MoneyText::Short(reward.goldPerSecond) + " gold/s for " +
                       MoneyText::Duration(reward.paidSeconds) + ": a tenth of your " + production;
    // Any rate other than an exact tenth is put down to the bonus. With a production of 200, a
    // rate of 20 adds nothing to the line and 25 adds the remark.
    if (reward.goldPerSecond != reward.production / BigNumber{10}) line += ", raised by your offline bonus";
    line += reward.itemshop ? "." : ". The first 2 minutes away do not count.";
    return line;
}

void WelcomeAgainWindow::AddCurrency(CurrencyProto currency) {
    if (currency.Value < BigNumber::one) return;
    if (earnMoneyText)
        earnMoneyText->SetText(earnMoneyText->GetText() + "+ " + currency.Value.ToString() + " " +
                               std::string(Currency::GetCurrencyName(currency.Type)) + "\n");
    // Listed even when there is no text to show it, since WatchAnAd pays from this list.
    earnCurrency.push_back(std::move(currency));
}

void WelcomeAgainWindow::WatchAnAd() {
    AdRequestWindow* panel = RequestWindow();
    if (!panel) {
        Engine::Log::Error("WelcomeAgainWindow: no advert request panel");
        return;
    }
    // The window may be gone before the advert ends, so the callback holds a weak handle and asks
    // for the window again.
    Engine::Weak<WelcomeAgainWindow> self(this);
    const std::uint64_t showing = _showing;
    panel->StartRequesting([self, showing] {
        WelcomeAgainWindow* window = self.Get();
        if (!window || window->_showing != showing) return;
        window->CloseWindow();
        if (GameManager* gm = GameManager::Instance())
            for (const CurrencyProto& c : window->earnCurrency)
                gm->AddCurrency(c.Value, c.Type);
        if (!window->earnCurrency.empty()) Sounds::Play(Sounds::Reward);
        // Emptied after paying, so a second call of the same callback would find nothing to pay.
        window->earnCurrency.clear();
    });
}

// The panel is looked up until it is found and then kept. Null means a link on the way is missing,
// and the next call searches again.
AdRequestWindow* WelcomeAgainWindow::RequestWindow() {
    if (requestWindow) return requestWindow;
    UserInterface* ui = UserInterface::Existing();
    if (ui && ui->wndMgr && ui->wndMgr->adRequestWnd)
        requestWindow = ui->wndMgr->adRequestWnd->GetComponent<AdRequestWindow>();
    return requestWindow;
}

} // namespace UI::Windows
