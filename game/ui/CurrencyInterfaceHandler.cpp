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
    if (index >= CurrencyCount) return;
    if (Engine::GameObject* row = currencyRows[index])
        row->SetActive(type == CurrencyType::NormalCoin || value > BigNumber::zero);
    const auto& texts = currencyContenerList[index].currencyTextList;
    if (texts.empty()) return;
    FormatCurrency(_buffer, value, type);
    for (Engine::Text* text : texts) {
        if (!text) continue;
        if (text->GetText() != _buffer) _changed[index] = true;
        text->SetText(_buffer);
    }
}

void CurrencyInterfaceHandler::Update() {
    _sinceAnnounced += GetRuntime().UnscaledDeltaTime();
    if (!announcer || _sinceAnnounced < AnnounceEvery) return;
    std::string line;
    for (std::size_t i = 0; i < CurrencyCount; ++i) {
        if (!_changed[i] || currencyContenerList[i].currencyTextList.empty()) continue;
        _changed[i] = false;
        const Engine::Text* shown = currencyContenerList[i].currencyTextList.front();
        if (!line.empty()) line += ", ";
        line += currencyContenerList[i].name + " " + (shown ? shown->GetText() : std::string());
        // The money text's trailing blank is not read.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
    }
    if (line.empty()) return;
    _sinceAnnounced = 0;
    announcer->SetText(line);
}

void CurrencyInterfaceHandler::RefreshCurrenciesValues() {
    Player* player = Player::Instance();
    if (!player) return;
    for (std::size_t i = 0; i < CurrencyCount; ++i)
        SetCurrencyValue(player->GetCurrencyValue(static_cast<CurrencyType>(i)),
                         static_cast<CurrencyType>(i));
}

} // namespace UI
