#include "game/welcome/WelcomeAgainWindow.hpp"

#include "engine/Log.hpp"
#include "engine/Trackable.hpp"
#include "game/flow/Currency.hpp"
#include "game/flow/GameManager.hpp"
#include "game/ui/AdRequestWindow.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

void WelcomeAgainWindow::SetWindow(bool itemshop) {
    ++_showing;
    for (Engine::GameObject* o : advertObjects)
        if (o) o->SetActive(!itemshop);
    if (acceptButton) acceptButton->SetActive(itemshop);
    if (earnMoneyText) earnMoneyText->SetText("");
    earnCurrency.clear();
}

void WelcomeAgainWindow::ShowPayout(bool itemshop, const std::vector<CurrencyProto>& paid) {
    SetWindow(itemshop);
    for (const CurrencyProto& amount : paid)
        AddCurrency(amount);
    OpenWindow();
}

void WelcomeAgainWindow::AddCurrency(CurrencyProto currency) {
    if (currency.Value < BigNumber::one) return;
    if (earnMoneyText)
        earnMoneyText->SetText(earnMoneyText->GetText() + "+ " + currency.Value.ToString() + " " +
                               std::string(Currency::GetCurrencyName(currency.Type)) + "\n");
    earnCurrency.push_back(std::move(currency));
}

void WelcomeAgainWindow::WatchAnAd() {
    AdRequestWindow* panel = RequestWindow();
    if (!panel) {
        Engine::Log::Error("WelcomeAgainWindow: no advert request panel");
        return;
    }
    Engine::Weak<WelcomeAgainWindow> self(this);
    const std::uint64_t showing = _showing;
    panel->StartRequesting([self, showing] {
        WelcomeAgainWindow* window = self.Get();
        if (!window || window->_showing != showing) return;
        window->CloseWindow();
        if (GameManager* gm = GameManager::Instance())
            for (const CurrencyProto& c : window->earnCurrency)
                gm->AddCurrency(c.Value, c.Type);
        window->earnCurrency.clear();
    });
}

AdRequestWindow* WelcomeAgainWindow::RequestWindow() {
    if (requestWindow) return requestWindow;
    UserInterface* ui = UserInterface::Existing();
    if (ui && ui->wndMgr && ui->wndMgr->adRequestWnd)
        requestWindow = ui->wndMgr->adRequestWnd->GetComponent<AdRequestWindow>();
    return requestWindow;
}

} // namespace UI::Windows
