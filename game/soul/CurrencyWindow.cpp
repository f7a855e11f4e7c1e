/*
 * Shows and carries out the exchange of faction coins for goddess coins. The buy amount is read
 * afresh from the GameManager, and _shownAmount keeps the one last written to the text, so Update
 * redraws only when the two differ. CanExchange decides both the button's look and whether
 * ExchangeCoins goes on.
 */
#include "game/soul/CurrencyWindow.hpp"

#include <string>

#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/UserInterface.hpp"

namespace UI::Windows {

namespace {

BigNumber BuyAmount() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->BuyCount : BigNumber::one;
}

} // namespace

void CurrencyWindow::OnAwake() {
    OnWindowOpen.Add([this] { SetExchangeText(); });
    OnWindowOpen.Add([this] { RefreshExchangeButton(); });
    if (UserInterface* ui = UserInterface::Existing())
        ui->RegisterRefresh(RefreshRoute::ExchangeButton, Object(), [this] { RefreshExchangeButton(); });
}

void CurrencyWindow::Update() {
    if (BuyAmount() == _shownAmount) return;
    SetExchangeText();
    RefreshExchangeButton();
}

void CurrencyWindow::SetExchangeText() {
    // Stored here, not in Update, so that opening the window also counts as showing the amount.
    _shownAmount = BuyAmount();
    const std::string n = _shownAmount.ToString();
    if (exchangeText)
        exchangeText->SetText("Exchange " + n + " of each faction coin for " + n + " Goddess Coin.");
}

bool CurrencyWindow::CanExchange() const {
    Player* player = Player::Instance();
    const auto& factions = FactionCatalogue::Get().Records();
    // An empty catalogue must be refused: the loop below would find nothing missing and the prize
    // would cost nothing.
    if (!player || factions.empty()) return false;
    const BigNumber n = BuyAmount();
    for (const FactionRecord& faction : factions)
        if (!player->HasEnoughCurrency(n, faction.coin)) return false;
    return true;
}

void CurrencyWindow::RefreshExchangeButton() {
    if (Player* player = Player::Instance())
        for (auto& [coin, text] : coinTexts)
            if (text) text->SetText(player->GetCurrencyValue(coin).ToString());
    const bool available = CanExchange();
    if (exchangeButton) exchangeButton->SetInteractable(available);
    if (exchangeButtonText) exchangeButtonText->SetColor(available ? availableText : unavailableText);
}

void CurrencyWindow::ExchangeCoins() {
    if (!CanExchange()) return;
    GameManager* gm = GameManager::Instance();
    // Tested before any coin is removed, so a missing manager cannot take coins without paying the
    // prize.
    if (!gm) return;
    const BigNumber n = BuyAmount();
    // Every coin was there a moment ago, so each removal succeeds and the prize is whole.
    for (const FactionRecord& faction : FactionCatalogue::Get().Records())
        gm->RemoveCurrency(n, faction.coin);
    gm->AddCurrency(n, CurrencyType::GoddessCoin);
}

} // namespace UI::Windows
