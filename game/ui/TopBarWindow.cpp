/*
 * Writes the top bar's production line, building a known total in a reused buffer; without a text
 * element nothing happens.
 */
#include "game/ui/TopBarWindow.hpp"

#include "game/numbers/MoneyParser.hpp"

namespace UI {

void TopBarWindow::SetTotalValue(const BigNumber& value) {
    if (!totalValue) return;
    _buffer.assign("Total: ");
    MoneyParser::AppendTo(_buffer, value, "");
    _buffer.append("/s");
    totalValue->SetText(_buffer);
}

void TopBarWindow::SetTotalUnknown() {
    if (totalValue) totalValue->SetText(UnknownTotal);
}

} // namespace UI
