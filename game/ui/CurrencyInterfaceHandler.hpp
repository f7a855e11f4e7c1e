#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"

namespace UI {

// The texts that all show one currency.
struct CurrencyTextContener {
    std::string name;
    std::vector<Engine::Text*> currencyTextList;
};

// Writes each currency's amount into every text that shows it.
class CurrencyInterfaceHandler : public Engine::Component {
public:
    static constexpr std::size_t CurrencyCount = static_cast<std::size_t>(CurrencyType::Max);

    // Indexed by currency value.
    std::array<CurrencyTextContener, CurrencyCount> currencyContenerList{};
    // The top bar's chip of each currency, when it has one: shown for gold always and for the
    // others while the player holds some, so the row stays short.
    std::array<Engine::GameObject*, CurrencyCount> currencyRows{};

    // Gems as a plain integer ("1500"); the others as money text, without the trailing blank
    // below 1,000 ("999", "1.50 K ").
    void SetCurrencyValue(const BigNumber& value, CurrencyType type);
    // Every currency from the player's current amounts.
    void RefreshCurrenciesValues();

    static void FormatCurrency(std::string& out, const BigNumber& value, CurrencyType type);

private:
    std::string _buffer;
};

} // namespace UI
