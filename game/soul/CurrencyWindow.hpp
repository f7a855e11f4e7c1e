#pragma once
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include <utility>
#include <vector>

#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The goddess-coin exchange: n coins of every faction of the catalogue for n goddess coins, n the
// buy amount. Goddess coins therefore need coins earned while playing every faction.
class CurrencyWindow : public UIWindow {
public:
    Engine::Button* exchangeButton = nullptr;
    Engine::Text* exchangeButtonText = nullptr;
    Engine::Text* exchangeText = nullptr;
    // The amount held of each faction's coin, shown beside the offer.
    std::vector<std::pair<CurrencyType, Engine::Text*>> coinTexts;
    Engine::Color unavailableText{150, 140, 125, 255};
    Engine::Color availableText{255, 236, 180, 255};

    // "Exchange n of each faction coin for n Goddess Coin."
    void SetExchangeText();
    void RefreshExchangeButton();
    bool CanExchange() const;
    // Bound to the exchange button; tests CanExchange again at the click.
    void ExchangeCoins();

protected:
    void OnAwake() override;
    // The buy amount changes while the window shows: its text and button follow.
    void Update() override;
    // Only a click changes the buy amount, and a skipped frame has none.
    int QuietFrames(float, int limit) const override { return limit; }

private:
    BigNumber _shownAmount;
};

} // namespace UI::Windows
