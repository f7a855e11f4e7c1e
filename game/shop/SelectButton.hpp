#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"

namespace UI::Windows {

// One option of the option window: its description and its price in gems.
class SelectButton : public Engine::Component {
public:
    using ClickAction = std::function<void(int optionIndex)>;

    Engine::Button* Button = nullptr;
    Engine::Text* ButtonText = nullptr;
    Engine::Text* PriceText = nullptr;
    Engine::Color availableText{};
    Engine::Color unavailableText{};
    int selectIdx = 0;
    ClickAction clickAction;

    void SetAvailable();
    void SetUnavailable();
    void OnButtonClick();

protected:
    void Awake() override;
};

} // namespace UI::Windows
