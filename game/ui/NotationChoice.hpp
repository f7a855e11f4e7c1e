#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/UI/Button.hpp"
#include "game/numbers/MoneyParser.hpp"

namespace UI {

// The settings' choice of notation: one button per notation, each showing 12,300 as it would be
// written; the one in force is marked. Choosing one stores it and rewrites every amount on screen.
class NotationChoice : public Engine::Component {
public:
    static constexpr MoneyNotation Order[] = {MoneyNotation::Suffix, MoneyNotation::Scientific,
                                              MoneyNotation::Engineering};
    std::array<Engine::Button*, std::size(Order)> buttons{};

    void Choose(MoneyNotation notation);
    // Marks the button of the notation in force.
    void RefreshButtons();

protected:
    void OnEnable() override;
};

} // namespace UI
