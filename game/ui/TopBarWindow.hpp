#pragma once
#include "engine/Component.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/BigNumber.hpp"

namespace UI {

// The top bar's production line.
class TopBarWindow : public Engine::Component {
public:
    static constexpr const char* UnknownTotal = "Total: 0/s";

    Engine::Text* totalValue = nullptr;

    // "Total: " + the value's money text + "/s", e.g. "Total: 1.50 K /s".
    void SetTotalValue(const BigNumber& value);
    // When the production cannot be read.
    void SetTotalUnknown();

private:
    std::string _buffer;
};

} // namespace UI
