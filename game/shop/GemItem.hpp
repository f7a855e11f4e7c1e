#pragma once
#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace UI::Windows {

// One gem pack: "<n> Gems", its description, and the buy button with the store's price.
class GemItem : public Engine::Component {
public:
    Engine::Image* icon = nullptr;
    Engine::Text* packName = nullptr;
    Engine::Text* realPriceValue = nullptr;
    Engine::Text* description = nullptr;
    Engine::Button* buyButton = nullptr;

    void SetName(int gems);
    // The store's price; without one the pack shows "—" and cannot be bought.
    void SetPrice(const std::string& price);
    void SetDescription(const std::string& text);
    void SetIcon(const std::string& sprite);
    void SetBuyButtonEvent(std::function<void()> action);
};

} // namespace UI::Windows
