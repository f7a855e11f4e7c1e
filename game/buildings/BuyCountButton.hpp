#pragma once
#include <functional>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/BigNumber.hpp"

namespace UI::Windows {

// One batch size of the buy-amount window.
class BuyCountButton : public Engine::Component {
public:
    using BuyCountAction = std::function<void(int idx)>;

    Engine::Text* countText = nullptr;
    Engine::Button* button = nullptr;
    Engine::Color availableColor{255, 255, 255, 255};
    Engine::Color unavailableColor{140, 140, 140, 255};
    int idx = 0;
    BuyCountAction clickAction;

    // Can be chosen: text in availableColor, button interactable.
    void SetAvailable();
    // Greyed: text in unavailableColor, button not interactable.
    void SetUnavailable();
    // Marked as the current choice (or not), and still interactable: choosing it again just
    // closes the window. Greyed would read as "cannot be chosen".
    void SetSelected(bool selected);
    // "Buy " followed by the number's text.
    void SetText(const BigNumber& number);
    void SetText(std::string_view text);
    void RegisterEvent(BuyCountAction action) { clickAction = std::move(action); }
    // Bound to the button.
    void OnButtonClick();
};

} // namespace UI::Windows
