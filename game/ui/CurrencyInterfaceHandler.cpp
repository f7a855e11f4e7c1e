/*
 * Turns currency amounts into text and writes them to the labels and top-bar chips bound to each
 * currency. RefreshCurrenciesValues reads each amount from the player and passes it to
 * SetCurrencyValue, which formats it once into a shared buffer and hands the result to each label.
 */
#include "game/ui/CurrencyInterfaceHandler.hpp"

#include <charconv>

#include "game/numbers/MoneyParser.hpp"
#include "game/player/Player.hpp"

namespace UI {

void CurrencyInterfaceHandler::FormatCurrency(std::string& out, const BigNumber& value, CurrencyType type) {
    out.clear();
    if (type == CurrencyType::Gem) {
        char digits[16];
        auto end = std::to_chars(digits, digits + sizeof digits, BigNumber::GetInt(value)).ptr;
        out.append(digits, end);
        return;
    }
    MoneyParser::AppendTo(out, value, "");
    if (BigNumber::GetBiggestPostfix(value) == BigNumberPostfix::none && !out.empty() && out.back() == ' ')
        out.pop_back();
}

void CurrencyInterfaceHandler::SetCurrencyValue(const BigNumber& value, CurrencyType type) {
    const auto index = static_cast<std::size_t>(type);
    // Max is rejected here, and so is a negative value, which the cast to an unsigned type would
    // make huge.
    if (index >= CurrencyCount) return;
    // The chip is switched before the check for texts, so a currency without labels still shows or
    // hides its row.
    if (Engine::GameObject* row = currencyRows[index])
        row->SetActive(type == CurrencyType::NormalCoin || value > BigNumber::zero);
    const auto& texts = currencyContenerList[index].currencyTextList;
    if (texts.empty()) return;
    FormatCurrency(_buffer, value, type);
    for (Engine::Text* text : texts)
        if (text) text->SetText(_buffer);
}

void CurrencyInterfaceHandler::RefreshCurrenciesValues() {
    Player* player = Player::Instance();
    if (!player) return;
    for (std::size_t i = 0; i < CurrencyCount; ++i)
        SetCurrencyValue(player->GetCurrencyValue(static_cast<CurrencyType>(i)),
                         static_cast<CurrencyType>(i));
}

} // namespace UI
